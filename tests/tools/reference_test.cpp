// The reference against the DLL's registered rows, both ways: every property, event and
// method the plugin registers has its row in the Markdown document and in the HTML page,
// and no row there names something the DLL lacks. Checked on pages made here and, when
// CLASSIC_REFERENCE_DIR names the folder the main command wrote, on those files. The same
// both ways for the notes on every member, and every name the examples use.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "class_reference.h"
#include "harness/declarations.h"
#include "harness/emulated_host.h"
#include "reference_pages.h"
#include "registry/class_notes.h"
#include "registry/member_notes.h"
#include "tools/common/html_text.h"

namespace {

// Turns what the plugin registers and what the documentation says into sets of strings in one
// spelling, such as "BevelButton property Bevel", and compares the sets in both directions.
// RegisteredRows reads the plugin's class records through an emulated host and is the yardstick;
// MarkdownRows and HtmlRows parse the pages back into the same form, and the member notes are put
// into it directly. The examples take another path: RegisteredNames collects each class's names,
// ReadExample goes through an example line by line and reports each use that does not fit them. A
// change to the layout of the pages has to be matched in the parsers here.
typedef std::set<std::string> Rows;  // "Class property Name", "Class event Declaration", ...

using reference::DeclaredName;

// The rows the DLL registers; events and methods by their whole declaration, or by name.
Rows RegisteredRows(bool byName) {
    harness::HostOptions options;
    // Only the registration is wanted, so no window is made.
    options.createWindow = false;
    harness::EmulatedHost host(options);
    Rows rows;
    for (const ControlDefinition* d : host.Registered()) {
        const std::string c = d->name;
        for (uint32_t i = 0; i < d->propertyCount; ++i) rows.insert(c + " property " + d->properties[i].name);
        for (uint32_t i = 0; i < d->eventCount; ++i) {
            const std::string e = d->events[i].declaration;
            rows.insert(c + " event " + (byName ? DeclaredName(e) : e));
        }
        for (uint32_t i = 0; i < d->methodCount; ++i) {
            const std::string m = d->methods[i].declaration;
            rows.insert(c + " method " + (byName ? DeclaredName(m) : m));
        }
    }
    // The rows are strings of their own, so they stay valid once the host is destroyed on return.
    return rows;
}

// The table cells of a Markdown row, with escaped bars put back.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    // Starts after the opening bar and stores a cell at each later bar, so text after the last bar
    // is dropped. "| `A` | x \| y |" gives "`A`" and "x | y".
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') cell += line[++i];
        else if (line[i] == '|') {
            // Takes off the one space of padding on each side; a cell of fewer than two characters
            // has no such pair and is kept whole.
            cells.push_back(cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : cell);
            cell.clear();
        } else cell += line[i];
    }
    return cells;
}

// Gives the text between backticks, or an empty string for a cell that is not code. That is how
// header and separator rows drop out of MarkdownRows. The length test keeps a lone backtick from
// passing as both the opening and the closing one.
std::string Code(const std::string& cell) {
    return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`' ? cell.substr(1, cell.size() - 2) : "";
}

// The rows of the Markdown document: a code cell in the named column of each section's table.
Rows MarkdownRows(const std::string& markdown) {
    Rows rows;
    std::istringstream in(markdown);
    std::string line, className, kind;
    while (std::getline(in, line)) {
        // A "### " line does not match here, as its third character is not a space. A new class
        // clears the kind, so table rows before its first known subsection are ignored.
        if (line.compare(0, 3, "## ") == 0) className = line.substr(3), kind.clear();
        else if (line == "### Properties") kind = "property";
        else if (line == "### Events") kind = "event";
        else if (line == "### Methods") kind = "method";
        else if (line.compare(0, 4, "### ") == 0) kind.clear();
        else if (!kind.empty() && line.compare(0, 2, "| ") == 0) {
            const std::vector<std::string> cells = Cells(line);
            // Property tables have the name in their second column; event and method tables start
            // with the declaration.
            const size_t column = kind == "property" ? 1 : 0;
            const std::string name = cells.size() > column ? Code(cells[column]) : "";
            if (!name.empty()) rows.insert(className + " " + kind + " " + name);
        }
    }
    return rows;
}

// The rows of the HTML page: the identifiers of its table rows, "Class-kind-Name".
Rows HtmlRows(const std::string& html) {
    Rows rows;
    // The identifiers carry bare names, not declarations, so these rows compare with
    // RegisteredRows(true). A name with anything but letters would not match and would show up as
    // missing.
    const std::regex id("<tr id=\"([A-Za-z]+)-(property|event|method)-([A-Za-z]+)\"");
    // The default-constructed iterator marks the end of the matches.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
        rows.insert((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    return rows;
}

// The rows of a that b lacks, in sorted order, as a list so that a failed comparison prints the
// names themselves.
std::vector<std::string> Minus(const Rows& a, const Rows& b) {
    std::vector<std::string> out;
    for (const std::string& r : a)
        if (!b.count(r)) out.push_back(r);
    return out;
}

void ExpectSameRows(const Rows& registered, const Rows& written) {
    EXPECT_EQ(std::vector<std::string>(), Minus(registered, written)) << "registered, missing from the reference";
    EXPECT_EQ(std::vector<std::string>(), Minus(written, registered)) << "in the reference, not registered";
    // Two empty sets would agree with each other; this catches a parser that no longer finds any
    // row.
    EXPECT_FALSE(written.empty());
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, which the caller asserts against.
    // Binary mode keeps the bytes as written, and MarkdownRows compares whole heading lines, so it
    // relies on plain line feeds.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReferenceAgreement, PagesMadeFromTheDllListEveryRegisteredRowAndNoOther) {
    const std::vector<reference::ClassReference> classes = reference::ReadReference();
    // Markdown is compared by whole declaration, so a changed parameter shows up here; the HTML
    // identifiers can only prove the names.
    ExpectSameRows(RegisteredRows(false), MarkdownRows(reference::MarkdownReference(classes)));
    ExpectSameRows(RegisteredRows(true), HtmlRows(reference::HtmlReference(classes)));
}

TEST(ReferenceAgreement, PagesTheMainCommandWroteListEveryRegisteredRowAndNoOther) {
    const char* folder = getenv("CLASSIC_REFERENCE_DIR");
    // An unset variable skips the test, but a folder that is named and lacks the pages fails it.
    if (!folder) GTEST_SKIP() << "CLASSIC_REFERENCE_DIR is not set";
    const std::string markdown = ReadFile(std::string(folder) + "\\REFERENCE.md");
    const std::string html = ReadFile(std::string(folder) + "\\index.html");
    ASSERT_FALSE(markdown.empty()) << folder;
    ASSERT_FALSE(html.empty()) << folder;
    ExpectSameRows(RegisteredRows(false), MarkdownRows(markdown));
    ExpectSameRows(RegisteredRows(true), HtmlRows(html));
}

// Each class section shows every gallery cell of its class in both looks.
TEST(ReferenceAgreement, EachClassShowsItsGalleryCellsInBothLooks) {
    const std::vector<reference::ClassReference> classes = reference::ReadReference();
    // A fixed count, to be changed when a class is added or removed. Without it, an empty list
    // would pass the loop below unchecked.
    ASSERT_EQ(10u, classes.size());
    const std::string html = reference::HtmlReference(classes);
    for (const reference::ClassReference& c : classes) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.cells.empty());
        // The closing quote is part of the text searched for, so the whole image name has to match
        // and not just its beginning.
        for (const reference::CellReference& cell : c.cells)
            for (const char* look : {"classic", "themed"})
                EXPECT_NE(std::string::npos, html.find("<img src=\"" + reference::CellImage(look, cell) + "\""));
    }
}


// The words must be those RegisteredRows uses, since the note rows are compared with its rows as
// text.
const char* KindName(member_notes::Kind kind) {
    switch (kind) {
        case member_notes::Kind::Property: return "property";
        case member_notes::Kind::Event: return "event";
        case member_notes::Kind::Method: return "method";
    }
    // Reached only by a value that is none of the three kinds.
    return "";
}

TEST(MemberNotes, EveryRegisteredMemberHasOneNoteAndEveryNoteNamesARegisteredMember) {
    Rows noted, classes;
    for (const member_notes::ClassMembers& c : member_notes::kClassMembers) {
        // insert reports false for a name already in the set, so a class listed twice fails here,
        // as a member noted twice does below.
        EXPECT_TRUE(classes.insert(c.className).second) << c.className;
        for (size_t i = 0; i < c.count; ++i) {
            const member_notes::MemberNote& note = c.notes[i];
            const std::string row = std::string(c.className) + " " + KindName(note.kind) + " " + note.name;
            EXPECT_TRUE(noted.insert(row).second) << "two notes on " << row;
            // At least 21 characters, so that an empty or one-word note does not count as one.
            EXPECT_GT(strlen(note.text), 20u) << row;
        }
    }
    ExpectSameRows(RegisteredRows(true), noted);
    Rows registeredClasses;
    for (const reference::ClassReference& c : reference::ReadReference()) registeredClasses.insert(c.name);
    // Compared separately because a class without members adds no rows, and its absence from the
    // notes would go unseen in the row sets.
    EXPECT_EQ(registeredClasses, classes);
}

// The pages carry each member's note, in the users' part and in the types' one spelling.
TEST(MemberNotes, ThePagesShowEveryNoteAndNoPluginInternalsBeforeTheDevelopersSection) {
    const std::vector<reference::ClassReference> classes = reference::ReadReference();
    const std::string markdown = reference::MarkdownReference(classes);
    const std::string html = reference::HtmlReference(classes);
    // The line feed in front ties the match to a heading at the start of a line.
    const size_t markdownUsers = markdown.find("\n## For plugin developers");
    const size_t htmlUsers = html.find("<h2 id=\"developers\">");
    ASSERT_NE(std::string::npos, markdownUsers);
    ASSERT_NE(std::string::npos, htmlUsers);
    for (const member_notes::ClassMembers& c : member_notes::kClassMembers)
        for (size_t i = 0; i < c.count; ++i) {
            // find gives npos, the largest size_t, for a note that is absent, so this one
            // comparison fails both for a missing note and for one that first appears in the
            // developers' part.
            EXPECT_LT(markdown.find(c.notes[i].text), markdownUsers) << c.className << " " << c.notes[i].name;
            // The page holds the escaped text, so a note with a character such as & or < is found
            // only in its escaped form.
            EXPECT_LT(html.find(tools::HtmlEscape(c.notes[i].text)), htmlUsers) << c.className << " " << c.notes[i].name;
        }
    // The parts up to the developers' heading, Markdown first; the type check below reads that
    // first one.
    const std::string users[] = {markdown.substr(0, markdownUsers), html.substr(0, htmlUsers)};
    for (const std::string& part : users)
        for (const char* internal : {"class flags", " bytes", "palette icon", "direct /", "/ direct", "setter", "getter",
                                     "host redraws", "definition record", "emulated host", "instance data"})
            EXPECT_EQ(std::string::npos, part.find(internal)) << internal;
    // Every property's type in the users' tables is one of the four spellings.
    const std::regex typeCell("\\| `[A-Za-z]+` \\| ([A-Za-z]+) \\|");
    int properties = 0;
    // Walks the users' Markdown for a code cell followed by a one-word cell. The iterator points
    // into users[0], which therefore has to outlive the loop.
    for (auto it = std::sregex_iterator(users[0].begin(), users[0].end(), typeCell); it != std::sregex_iterator(); ++it, ++properties) {
        const std::string type = (*it)[1].str();
        EXPECT_TRUE(type == "String" || type == "Integer" || type == "Boolean" || type == "Picture") << type;
    }
    // Guards against a changed table layout in which the pattern matches nothing and the loop
    // checks no type at all.
    EXPECT_GT(properties, 20);
}

// ---- The examples ------------------------------------------------------------------------

// One class's registered names: property names, method declarations by name, event
// declarations as a handler spells them ("Action" -> "Action()").
struct ClassNames {
    std::set<std::string> properties;
    // Number of parameters by method name; were a name declared twice, the later count would
    // replace the earlier.
    std::map<std::string, size_t> methodParameters;
    // Compared as whole text with what follows Sub or Function, so parameter names, types and
    // spacing must all agree.
    std::set<std::string> handlers;
};

size_t ParameterCount(const char* declaration) { return harness::ParseDeclaration(declaration).parameterTypes.size(); }

std::map<std::string, ClassNames> RegisteredNames() {
    harness::HostOptions options;
    options.createWindow = false;
    harness::EmulatedHost host(options);
    std::map<std::string, ClassNames> names;
    for (const ControlDefinition* d : host.Registered()) {
        // Makes the entry even for a class with no members, so the examples test finds it and sees
        // empty sets.
        ClassNames& n = names[d->name];
        for (uint32_t i = 0; i < d->propertyCount; ++i) n.properties.insert(d->properties[i].name);
        for (uint32_t i = 0; i < d->methodCount; ++i)
            n.methodParameters[DeclaredName(d->methods[i].declaration)] = ParameterCount(d->methods[i].declaration);
        for (uint32_t i = 0; i < d->eventCount; ++i) {
            const std::string e = d->events[i].declaration;
            n.handlers.insert(e.find('(') == std::string::npos ? e + "()" : e);
        }
    }
    return names;
}

// The arguments of a call starting at `open` (the opening parenthesis): how many, counting
// commas outside texts and inner parentheses; npos when the parenthesis is not closed.
size_t ArgumentCount(const std::string& line, size_t open) {
    int depth = 0;
    bool text = false, any = false;
    // Starts at 1 because there is one argument more than there are commas; `any` tells "()" with
    // 0 arguments from "(a)" with 1.
    size_t count = 1;
    for (size_t i = open; i < line.size(); ++i) {
        const char c = line[i];
        // The quote flips the state before the test below, so a comma inside a text is never
        // counted: in (BevelButton1.MenuValue, "x, y") only the first comma counts, giving 2. A
        // doubled quote flips twice and leaves the text open.
        if (c == '"') text = !text;
        if (text) {
            any = true;
            continue;
        }
        // The opening parenthesis itself raises depth to 1, the level at which commas count. An
        // inner closing one that brings depth back to 1 also marks an argument as present, so
        // "((a))" gives 1.
        if (c == '(') ++depth;
        else if (c == ')' && --depth == 0) return any ? count : 0;
        else if (c == ',' && depth == 1) ++count;
        else if (c != ' ' && depth == 1) any = true;
    }
    return std::string::npos;
}

// What an example does with its control: which names it uses, and whether it sets a
// property, calls a method, handles an event.
struct ExampleUse {
    // Complaints in the order they are found; the test of this reader compares them in that order.
    std::vector<std::string> unknown;
    bool setsProperty = false, callsMethod = false, handlesEvent = false;
};

ExampleUse ReadExample(const std::string& className, const ClassNames& names, const std::string& example) {
    ExampleUse use;
    // An example names its control after the class with a 1 behind it, such as BevelButton1.
    const std::string control = className + "1";
    // Only names that end in 1 before the dot are taken for controls; other dotted names go
    // unchecked.
    const std::regex member("\\b([A-Za-z]+1)\\.([A-Za-z]+)");
    std::istringstream in(example);
    // open holds the keyword of the handler being read, "Sub " or "Function " with its space, and
    // is empty between handlers.
    std::string line, open;
    while (std::getline(in, line)) {
        // Drops the indentation. A line of nothing but spaces starts at its own size and becomes
        // empty, since substr with npos would throw.
        const std::string code = line.substr(line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' '));
        // Skips blank lines and lines that are wholly a comment, so names mentioned in those are
        // not checked.
        if (code.empty() || code[0] == '\'') continue;
        for (const char* keyword : {"Sub ", "Function "}) {
            if (code.compare(0, strlen(keyword), keyword) != 0) continue;
            const std::string header = code.substr(strlen(keyword));
            if (!names.handlers.count(header)) use.unknown.push_back("handler " + header);
            // Reported when the earlier handler has not ended yet; reading goes on with the new
            // one.
            if (!open.empty()) use.unknown.push_back("handler inside " + open);
            open = keyword;
            use.handlesEvent = true;
        }
        if (code == "End Sub" || code == "End Function") {
            if (open != (code == "End Sub" ? "Sub " : "Function ")) use.unknown.push_back(code + " without its start");
            // Cleared even after a wrong ending. A Sub closed by End Function and then by End Sub
            // therefore gives two complaints, one for each ending.
            open.clear();
        }
        for (auto it = std::sregex_iterator(code.begin(), code.end(), member); it != std::sregex_iterator(); ++it) {
            const std::string object = (*it)[1].str(), name = (*it)[2].str();
            // Index of the character just behind the member name, where " = " or "(" is looked
            // for.
            const size_t after = static_cast<size_t>(it->position(0) + it->length(0));
            if (object != control) {
                use.unknown.push_back("control " + object);
                continue;
            }
            const auto method = names.methodParameters.find(name);
            if (names.properties.count(name)) {
                // Counts as setting only when the line begins with the property and " = " follows
                // directly. In "BevelButton1.Bevel = 4" the name ends at 18 and the assignment
                // counts; the same text after an If does not.
                if (code.compare(0, after, (*it)[0].str()) == 0 && code.compare(after, 3, " = ") == 0) use.setsProperty = true;
            } else if (method != names.methodParameters.end()) {
                // A method without a parenthesis behind it has 0 arguments. An unclosed one gives
                // npos, which matches no parameter count and so is reported.
                const size_t arguments = after < code.size() && code[after] == '(' ? ArgumentCount(code, after) : 0;
                if (arguments != method->second)
                    use.unknown.push_back(name + " with " + std::to_string(arguments) + " arguments");
                use.callsMethod = true;
            } else {
                use.unknown.push_back("member " + name);
            }
        }
    }
    // A handler still open when the text ends would otherwise go unnoticed.
    if (!open.empty()) use.unknown.push_back("handler not ended: " + open);
    return use;
}

TEST(ClassExamples, EveryNameAnExampleUsesIsRegisteredAndEachShowsWhatItsClassHas) {
    const std::map<std::string, ClassNames> registered = RegisteredNames();
    std::set<std::string> seen;
    for (const class_notes::ClassNote& note : class_notes::kClassNotes) {
        SCOPED_TRACE(note.className);
        const auto names = registered.find(note.className);
        // An ASSERT, because the iterator is dereferenced below.
        ASSERT_NE(registered.end(), names);
        seen.insert(note.className);
        // The example places the control under its name.
        EXPECT_NE(std::string::npos, std::string(note.example).find(std::string(note.className) + "1"));
        const ExampleUse use = ReadExample(note.className, names->second, note.example);
        EXPECT_EQ(std::vector<std::string>(), use.unknown);
        // Holds in both directions: a class with properties must have one set in its example. The
        // next two lines ask the same of methods and events, so the first event added to a class
        // calls for a handler in its example.
        EXPECT_EQ(!names->second.properties.empty(), use.setsProperty);
        EXPECT_EQ(!names->second.methodParameters.empty(), use.callsMethod);
        EXPECT_EQ(!names->second.handlers.empty(), use.handlesEvent);
    }
    // Each class seen was found among the registered ones, so equal sizes mean that no registered
    // class lacks an example.
    EXPECT_EQ(registered.size(), seen.size());
}

// The reader's check of the check: a wrong name, a wrong handler and a wrong count are seen.
TEST(ClassExamples, TheExampleReaderFindsWhatIsNotRegistered) {
    const std::map<std::string, ClassNames> registered = RegisteredNames();
    const ClassNames& bevel = registered.at("BevelButton");
    // One complaint for each wrong line, in order. The comma in "a, b" lies inside a text, so
    // InsertRow is seen with 1 argument, and the Sub ended by End Function leaves End Sub without
    // a start.
    EXPECT_EQ(std::vector<std::string>({"member Colour", "InsertRow with 1 arguments", "control Placard1",
                                        "handler MouseDrag(X As Integer, Y As Integer)", "End Function without its start",
                                        "End Sub without its start"}),
              ReadExample("BevelButton", bevel,
                          "BevelButton1.Colour = 3\nBevelButton1.InsertRow(\"a, b\")\nPlacard1.Value = True\n"
                          "Sub MouseDrag(X As Integer, Y As Integer)\nEnd Function\nEnd Sub")
                  .unknown);
    // The counterpart without complaints: the unknown name stands in a comment line, and InsertRow
    // gets 2 arguments, one of them a member of the same control.
    EXPECT_EQ(std::vector<std::string>(),
              ReadExample("BevelButton", bevel, "' BevelButton1.Nothing\nBevelButton1.InsertRow(BevelButton1.MenuValue, \"x, y\")")
                  .unknown);
}

}  // namespace

// The reference against the DLL's registered rows, both ways: every property, event and
// method the plugin registers has its row in the Markdown document and in the HTML page,
// and no row there names something the DLL lacks. Checked on pages made here and, when
// CLASSIC_REFERENCE_DIR names the folder the main command wrote, on those files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "class_reference.h"
#include "harness/emulated_host.h"
#include "reference_pages.h"

namespace {

typedef std::set<std::string> Rows;  // "Class property Name", "Class event Declaration", ...

std::string DeclaredName(const std::string& declaration) { return declaration.substr(0, declaration.find_first_of("( ")); }

// The rows the DLL registers; events and methods by their whole declaration, or by name.
Rows RegisteredRows(bool byName) {
    harness::HostOptions options;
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
    return rows;
}

// The table cells of a Markdown row, with escaped bars put back.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') cell += line[++i];
        else if (line[i] == '|') {
            cells.push_back(cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : cell);
            cell.clear();
        } else cell += line[i];
    }
    return cells;
}

std::string Code(const std::string& cell) {
    return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`' ? cell.substr(1, cell.size() - 2) : "";
}

// The rows of the Markdown document: a code cell in the named column of each section's table.
Rows MarkdownRows(const std::string& markdown) {
    Rows rows;
    std::istringstream in(markdown);
    std::string line, className, kind;
    while (std::getline(in, line)) {
        if (line.compare(0, 3, "## ") == 0) className = line.substr(3), kind.clear();
        else if (line == "### Properties") kind = "property";
        else if (line == "### Events") kind = "event";
        else if (line == "### Methods") kind = "method";
        else if (line.compare(0, 4, "### ") == 0) kind.clear();
        else if (!kind.empty() && line.compare(0, 2, "| ") == 0) {
            const std::vector<std::string> cells = Cells(line);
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
    const std::regex id("<tr id=\"([A-Za-z]+)-(property|event|method)-([A-Za-z]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
        rows.insert((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    return rows;
}

std::vector<std::string> Minus(const Rows& a, const Rows& b) {
    std::vector<std::string> out;
    for (const std::string& r : a)
        if (!b.count(r)) out.push_back(r);
    return out;
}

void ExpectSameRows(const Rows& registered, const Rows& written) {
    EXPECT_EQ(std::vector<std::string>(), Minus(registered, written)) << "registered, missing from the reference";
    EXPECT_EQ(std::vector<std::string>(), Minus(written, registered)) << "in the reference, not registered";
    EXPECT_FALSE(written.empty());
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReferenceAgreement, PagesMadeFromTheDllListEveryRegisteredRowAndNoOther) {
    const std::vector<reference::ClassReference> classes = reference::ReadReference();
    ExpectSameRows(RegisteredRows(false), MarkdownRows(reference::MarkdownReference(classes)));
    ExpectSameRows(RegisteredRows(true), HtmlRows(reference::HtmlReference(classes)));
}

TEST(ReferenceAgreement, PagesTheMainCommandWroteListEveryRegisteredRowAndNoOther) {
    const char* folder = getenv("CLASSIC_REFERENCE_DIR");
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
    ASSERT_EQ(10u, classes.size());
    const std::string html = reference::HtmlReference(classes);
    for (const reference::ClassReference& c : classes) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.cells.empty());
        for (const reference::CellReference& cell : c.cells)
            for (const char* look : {"classic", "themed"})
                EXPECT_NE(std::string::npos, html.find("<img src=\"" + reference::CellImage(look, cell) + "\""));
    }
}

}  // namespace

/*
 * Gathers a description of each control class registered with an emulated host. The facts come
 * from the registration tables, the wording from the note tables matched by class and member name,
 * and the pictured states from the gallery's cells. Defaults are not in those tables: each class
 * is placed once as a live control and its properties are read back. One host serves all classes,
 * and each control is removed before the next is placed.
 */
#include "class_reference.h"

#include <string.h>

#include "gallery_cell.h"
#include "harness/declarations.h"
#include "harness/emulated_host.h"
#include "harness/placed_control.h"
#include "harness/value_types.h"
#include "registry/class_notes.h"
#include "registry/member_notes.h"

namespace reference {
namespace {

// The default as the getter reports it, in the host language's spelling.
std::string ReadDefault(harness::EmulatedHost& host, harness::PlacedControl& control, const PropertyReference& p) {
    const harness::ValueType type = harness::TypeOf(p.type.c_str());
    if (type == harness::ValueType::Integer) return std::to_string(control.GetInteger(p.name));
    if (type == harness::ValueType::Boolean) return control.GetBoolean(p.name) ? "True" : "False";
    if (type == harness::ValueType::String) {
        // The string is a reference to give back. Its bytes are copied into text before the
        // release, since they are read through it. A null string shows as (none), an empty one as
        // a pair of quotes.
        HostString s = control.GetString(p.name);
        if (!s) return "(none)";
        const std::string text = "\"" + host.Bytes(s) + "\"";
        host.Release(s);
        return text;
    }
    // Types other than integer, boolean and string end here and are read as objects; only whether
    // one is set is reported.
    HostObject o = control.GetObject(p.name);
    if (!o) return "Nil";
    host.ReleaseObject(o);
    return "(set)";
}

// What the class's table of member notes says of one member; empty when it says nothing.
std::string NoteOf(const std::string& className, member_notes::Kind kind, const std::string& name) {
    // A std::string must not be built from a null pointer, so a missing note becomes an empty one.
    const char* note = member_notes::NoteOf(className.c_str(), kind, name.c_str());
    return note ? note : "";
}

PropertyReference PropertyOf(const char* className, const PropertyEntry& row) {
    PropertyReference p;
    p.group = row.group ? row.group : "";
    p.name = row.name ? row.name : "";
    p.type = row.type ? row.type : "";
    const char* typeName = harness::TypeName(harness::TypeOf(row.type));
    // A type without a name in the harness keeps its declared spelling.
    p.typeName = typeName ? typeName : p.type;
    p.description = NoteOf(className, member_notes::Kind::Property, p.name);
    p.hostRedraws = (row.flags & 1) != 0;
    p.readByFunction = row.getter != DIRECT_ACCESS;
    p.writtenByFunction = row.setter != DIRECT_ACCESS;
    p.enumCount = row.enumEntries ? row.enumCount : 0;
    // Class and property must both match, as two classes may share a property name. The values
    // keep their table order.
    for (const named_values::NamedValue& v : named_values::kNamedValues)
        if (strcmp(v.className, className) == 0 && p.name == v.property) p.values.push_back(v);
    return p;
}

void AddNotes(ClassReference& c) {
    // The loop runs on after a match, so the last note for a class would win; a class without one
    // keeps its fields as they were.
    for (const class_notes::ClassNote& note : class_notes::kClassNotes) {
        if (c.name != note.className) continue;
        c.purpose = note.purpose;
        c.behaviour = note.behaviour;
        c.example = note.example;
    }
}

void AddCells(ClassReference& c, const std::vector<gallery::Cell>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (c.name != cells[i].className) continue;
        std::string state = cells[i].state;
        if (cells[i].group) state = std::string(cells[i].group) + ": " + state;
        // i is the place in the full table, not within the class, and is the same index that names
        // a cell's crop file.
        c.cells.push_back({i, state});
    }
}

}  // namespace

std::vector<ClassReference> ReadReference() {
    std::vector<ClassReference> classes;
    harness::HostOptions options;
    // Nothing is drawn here, only tables and property values are read, so the host goes without a
    // window.
    options.createWindow = false;
    harness::EmulatedHost host(options);
    const std::vector<gallery::Cell> cells = gallery::AllCells();
    for (ControlDefinition* d : host.Registered()) {
        ClassReference c;
        c.name = d->name ? d->name : "";
        c.flags = d->flags;
        c.dataSize = d->dataSize;
        c.defaultWidth = d->defaultWidth;
        c.defaultHeight = d->defaultHeight;
        c.paletteIcon1 = d->paletteIcon1;
        c.paletteIcon2 = d->paletteIcon2;
        c.interfaces = d->interfaces ? d->interfaces : "";
        for (uint32_t i = 0; i < d->propertyCount; ++i) c.properties.push_back(PropertyOf(d->name, d->properties[i]));
        for (uint32_t i = 0; i < d->eventCount; ++i) {
            // Notes are keyed by the bare member name, so it is first parsed out of the whole
            // declaration.
            const std::string e = d->events[i].declaration;
            c.events.push_back({e, NoteOf(c.name, member_notes::Kind::Event, DeclaredName(e))});
        }
        for (uint32_t i = 0; i < d->methodCount; ++i) {
            const std::string m = d->methods[i].declaration;
            c.methods.push_back({m, NoteOf(c.name, member_notes::Kind::Method, DeclaredName(m))});
        }
        for (uint32_t i = 0; i < d->attributeCount; ++i)
            c.attributes.push_back({d->attributes[i].name ? d->attributes[i].name : "",
                                    d->attributes[i].value ? d->attributes[i].value : ""});

        // The bounds take the height before the width: a class of 76 x 24 gives {0, 0, 24, 76}.
        // Both sizes must fit in 16 bits.
        harness::PlacedControl& control =
            host.Place(c.name, {0, 0, static_cast<int16_t>(d->defaultHeight), static_cast<int16_t>(d->defaultWidth)});
        // Needs the names and types filled in above, and the control still placed, so it stands
        // between Place and Remove.
        for (PropertyReference& p : c.properties) p.defaultValue = ReadDefault(host, control, p);
        host.Remove(control);

        AddNotes(c);
        AddCells(c, cells);
        classes.push_back(c);
    }
    return classes;
}

std::string DeclaredName(const std::string& declaration) { return harness::ParseDeclaration(declaration.c_str()).name; }

// The result points into the property's own list, so it lasts only as long as that list is alive
// and unchanged. Null means the value has no name.
const named_values::NamedValue* NamedValueOf(const PropertyReference& property, int32_t value) {
    for (const named_values::NamedValue& v : property.values)
        if (v.value == value) return &v;
    return nullptr;
}

}  // namespace reference

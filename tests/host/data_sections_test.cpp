// Which of the loaded plugin's bytes the process may write. The definition records (the
// host writes each one's instance-data offset, and its method table for an old host) and
// the event tables (the host writes its identifiers) are writable, as is the plugin's own
// state; every other table and every text the host reads lies in read-only pages, so that
// a stray store faults instead of changing what the host reads. The page protections are
// the loader's, asked of the system.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "harness/emulated_host.h"

namespace {

const DWORD kWritable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// The sections of a loaded module, read from its headers in memory.
std::vector<IMAGE_SECTION_HEADER> Sections(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* first = IMAGE_FIRST_SECTION(nt);
    return std::vector<IMAGE_SECTION_HEADER>(first, first + nt->FileHeader.NumberOfSections);
}

std::string NameOf(const IMAGE_SECTION_HEADER& s) {
    return std::string(reinterpret_cast<const char*>(s.Name), strnlen(reinterpret_cast<const char*>(s.Name), 8));
}

// Where an address of the plugin lies: its section's name and whether the loader left its
// page writable. "outside" for an address that is not the plugin's.
struct Place {
    std::string section;
    bool writable;
};

Place PlaceOf(HMODULE module, const void* address) {
    const uintptr_t rva = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(module);
    for (const IMAGE_SECTION_HEADER& s : Sections(module))
        if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.Misc.VirtualSize) {
            MEMORY_BASIC_INFORMATION page = {};
            if (!VirtualQuery(address, &page, sizeof page)) return {NameOf(s) + " (not queried)", true};
            return {NameOf(s), (page.Protect & kWritable) != 0};
        }
    return {"outside", true};
}

// The writable sections together, as the loader maps them: the records the host writes
// into and the library's state (.data), the import addresses the loader writes (.idata) and
// the version resource.
TEST(DataSections, WritableSectionsTogetherHoldAtMost16KiB) {
    harness::EmulatedHost host;
    ASSERT_NE(nullptr, host.Plugin());
    DWORD writable = 0;
    std::string names;
    for (const IMAGE_SECTION_HEADER& s : Sections(host.Plugin()))
        if (s.Characteristics & IMAGE_SCN_MEM_WRITE) {
            writable += s.Misc.VirtualSize;
            names += " " + NameOf(s);
        }
    EXPECT_LE(writable, 16u * 1024u) << "writable:" << names;
    EXPECT_GT(writable, 0u);
}

// Every address the host reads through the registered records, with whether it may be
// written: the records and event tables yes, everything else no.
struct Reached {
    std::string what;
    const void* address;
    bool written;  // the host writes there
};

void AddText(std::vector<Reached>& out, const std::string& what, const char* text) {
    if (text) out.push_back({what, text, false});
}

std::vector<Reached> WhatTheHostReads(const harness::EmulatedHost& host) {
    std::vector<Reached> out;
    for (const ControlDefinition* d : host.Registered()) {
        const std::string c = d->name;
        out.push_back({c + " definition", d, true});
        AddText(out, c + " name", d->name);
        out.push_back({c + " behaviour table", d->behaviour, false});
        for (uint32_t i = 0; i < d->propertyCount; ++i) {
            const PropertyEntry& row = d->properties[i];
            const std::string p = c + "." + row.name;
            out.push_back({p + " row", &row, false});
            AddText(out, p + " group", row.group);
            AddText(out, p + " name", row.name);
            AddText(out, p + " type", row.type);
            if (row.enumEntries) out.push_back({p + " enumeration entries", row.enumEntries, false});
            for (uint32_t k = 0; k < row.enumCount; ++k) AddText(out, p + " entry " + std::to_string(k), row.enumEntries[k]);
        }
        for (uint32_t i = 0; i < d->methodCount; ++i) {
            const void* row;
            const char* declaration;
            if (host.LegacyMethodRows()) {
                row = &reinterpret_cast<const LegacyMethodEntry*>(d->methods)[i];
                declaration = reinterpret_cast<const LegacyMethodEntry*>(d->methods)[i].declaration;
            } else {
                row = &d->methods[i];
                declaration = d->methods[i].declaration;
            }
            out.push_back({c + " method row " + std::to_string(i), row, false});
            AddText(out, c + " method declaration", declaration);
        }
        for (uint32_t i = 0; i < d->eventCount; ++i) {
            out.push_back({c + " event row " + std::to_string(i), &d->events[i], true});
            AddText(out, c + " event declaration", d->events[i].declaration);
        }
        AddText(out, c + " interfaces", d->interfaces);
        for (uint32_t i = 0; i < d->attributeCount; ++i) {
            out.push_back({c + " attribute row", &d->attributes[i], false});
            AddText(out, c + " attribute name", d->attributes[i].name);
            AddText(out, c + " attribute value", d->attributes[i].value);
            AddText(out, c + " attribute extra", d->attributes[i].extra);
        }
    }
    return out;
}

TEST(DataSections, OnlyTheRecordsAndEventTablesTheHostWritesAreWritable) {
    for (double version : {2019.0, 5.5}) {
        SCOPED_TRACE(version < 5.9 ? "a host older than 5.9: three-word method rows" : "a current host");
        harness::HostOptions options;
        options.version = version;
        harness::EmulatedHost host(options);
        ASSERT_EQ(10u, host.Registered().size());
        ASSERT_EQ(version < 5.9, host.LegacyMethodRows());
        const std::vector<Reached> reached = WhatTheHostReads(host);
        int methodRows = 0;
        for (const Reached& r : reached) {
            const Place place = PlaceOf(host.Plugin(), r.address);
            EXPECT_NE("outside", place.section) << r.what;
            EXPECT_EQ(r.written, place.writable) << r.what << " in " << place.section;
            if (r.what.find("method row") != std::string::npos) ++methodRows;
        }
        EXPECT_EQ(8, methodRows) << "the bevel button's";
    }
}

}  // namespace

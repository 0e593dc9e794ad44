// The gallery: renders the contact sheet of one look, or writes the index page.
//   gallery --out <folder> --look classic|themed   writes <folder>\<look>.png
//           [--crops <folder>]                     and each cell as <folder>\<look>-<n>.png
//   gallery --out <folder> --index                 writes <folder>\index.html
// Prints the path of every file written; reports cells that misuse the host on stderr.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "cell_crops.h"
#include "contact_sheet.h"
#include "gallery_cell.h"
#include "html_index.h"
#include "looks.h"
#include "png_file.h"
#include "tools/common/visual_styles.h"
#include "classic_version.h"

namespace {

int Usage() {
    fprintf(stderr, "usage: gallery --out <folder> (--look classic|themed [--crops <folder>] | --index)\n");
    return 2;
}

// Replaces each wide character from 0x80 up with a question mark, so the result is plain ASCII for
// stderr and for the look lookup. A look name with such a character cannot match an entry of
// kLooks.
std::string Narrow(const std::wstring& wide) {
    std::string ascii;
    for (wchar_t c : wide) ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

void PrintPath(const std::wstring& path) {
    // Flushing puts the path out at once, ahead of the status lines that follow on stderr.
    fwprintf(stdout, L"%ls\n", path.c_str());
    fflush(stdout);
}

// Returns the process exit code: 1 when the sheet or its crops cannot be written, otherwise 0.
int RenderLook(const gallery::Look& look, const std::wstring& folder, const std::wstring& cropFolder) {
    // A mismatch only warns. The renderer is given the look's title but not its themed flag, so
    // the sheet shows whatever the session has, under the name of the look asked for.
    if (tools::VisualStylesActive() != look.themed)
        fprintf(stderr, "gallery: warning: the %s look is asked for, but visual styles are %s in this session\n",
                look.name, look.themed ? "off" : "on");
    gallery::SheetReport report;
    // RenderSheet takes the report by reference, and both the crops and the summary below read it,
    // so it has to run first.
    std::unique_ptr<harness::Surface> sheet = gallery::RenderSheet(gallery::AllCells(), look.title, report);
    // Widens the name one char at a time, which holds for ASCII names such as those in kLooks:
    // "classic" gives <folder>\classic.png.
    const std::wstring path = folder + L"\\" + std::wstring(look.name, look.name + strlen(look.name)) + L".png";
    if (!gallery::WritePng(*sheet, path)) {
        fprintf(stderr, "gallery: cannot write %s\n", Narrow(path).c_str());
        return 1;
    }
    PrintPath(path);
    if (!cropFolder.empty()) {
        if (!gallery::WriteCellCrops(*sheet, report, look.name, cropFolder)) {
            fprintf(stderr, "gallery: cannot write the cells into %s\n", Narrow(cropFolder).c_str());
            return 1;
        }
    }
    fprintf(stderr, "gallery: ClassicControls %s, %s: %d cells, %d drawn", CLASSIC_VERSION_TEXT, look.name,
            report.cells, report.drawn);
    if (!report.notDrawn.empty()) {
        fprintf(stderr, "; not drawn yet:");
        for (const std::string& c : report.notDrawn) fprintf(stderr, " %s", c.c_str());
    }
    fprintf(stderr, "\n");
    // Problems are listed but leave the exit code at 0.
    for (const std::string& p : report.problems) fprintf(stderr, "gallery: %s: %s\n", look.name, p.c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring folder, lookName, cropFolder;
    bool index = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        // An option that is the last argument has no value, fails the bounds test and falls
        // through to Usage. When an option is repeated, the last value wins.
        if (arg == L"--out" && i + 1 < argc) folder = argv[++i];
        else if (arg == L"--look" && i + 1 < argc) lookName = argv[++i];
        else if (arg == L"--crops" && i + 1 < argc) cropFolder = argv[++i];
        else if (arg == L"--index") index = true;
        else return Usage();
    }
    // Exactly one of --index and --look must be given. With both, the comparison is true == true;
    // with neither, it is false == false; each ends in Usage. Crops need a look, so they are
    // refused together with --index.
    if (folder.empty() || (index == !lookName.empty()) || (index && !cropFolder.empty())) return Usage();
    while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    // The result is not checked, since the call also fails when the folder already exists. A
    // folder that could not be made shows up as a failed write later. Only the last path component
    // is created.
    CreateDirectoryW(folder.c_str(), nullptr);

    if (index) {
        const std::wstring path = folder + L"\\index.html";
        // The page links just the sheets already in the folder, so the looks have to be rendered
        // before the index.
        if (!gallery::WriteIndex(folder, gallery::AllCells())) {
            fprintf(stderr, "gallery: cannot write %s\n", Narrow(path).c_str());
            return 1;
        }
        PrintPath(path);
        return 0;
    }
    const gallery::Look* look = gallery::FindLook(Narrow(lookName).c_str());
    if (!look) return Usage();
    return RenderLook(*look, folder, cropFolder);
}

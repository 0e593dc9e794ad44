// The reference: registers the plugin with the emulated host and writes what its
// definition records say about each class.
//   reference --out <folder>   writes <folder>\index.html and <folder>\REFERENCE.md
// The cell images come from the gallery (gallery --look <look> --crops <folder>\cells).
#include <windows.h>

#include <stdio.h>

#include <string>

#include "class_reference.h"
#include "file_output.h"
#include "reference_pages.h"

namespace {

bool Write(const std::wstring& path, const std::string& text) {
    if (!gallery::WriteWholeFile(path, text.data(), text.size())) {
        fwprintf(stderr, L"reference: cannot write %ls\n", path.c_str());
        return false;
    }
    fwprintf(stdout, L"%ls\n", path.c_str());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 || std::wstring(argv[1]) != L"--out") {
        fprintf(stderr, "usage: reference --out <folder>\n");
        return 2;
    }
    std::wstring folder = argv[2];
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::vector<reference::ClassReference> classes = reference::ReadReference();
    if (classes.empty()) {
        fprintf(stderr, "reference: the plugin registered no class\n");
        return 1;
    }
    const bool html = Write(folder + L"\\index.html", reference::HtmlReference(classes));
    const bool markdown = Write(folder + L"\\REFERENCE.md", reference::MarkdownReference(classes));
    return html && markdown ? 0 : 1;
}

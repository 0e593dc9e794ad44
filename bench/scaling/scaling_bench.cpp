// How the plugin's costs grow with the work: for each kind of work the time per item at
// growing sizes, the fitted growth exponent k, and the heap the plugin holds per item, as
// one table in Markdown (scripts/run-bench.sh writes it to bench/RESULTS.md).
#include <windows.h>

#include <stdio.h>

#include "harness/bare_host.h"
#include "scaling/plugin_heap.h"
#include "scaling/scaling_cases.h"

int main() {
    setvbuf(stdout, nullptr, _IONBF, 0);
    harness::BareHost timed;
    bool heapWatched = false;
    harness::BareHost watched([&heapWatched](HMODULE plugin) { heapWatched = scaling::WatchHeap(plugin); });
    for (const harness::BareHost* host : {&timed, &watched})
        if (!host->Problem().empty()) {
            printf("bare host: %s\n", host->Problem().c_str());
            return 1;
        }

    scaling::ScalingTable table;
    scaling::PluginCases(timed, watched, heapWatched, table);
    const bool textWatched = scaling::WatchHeap(GetModuleHandleA(nullptr));
    scaling::TextCases(textWatched, table);

    printf("<!-- markdown -->\n");
    printf("Time per item is the best round at each size (time of the whole work over its items); k fits\n"
           "time ~ n^k over the sizes shown (1: each item costs the same at any size; a fixed cost per call\n"
           "pulls k below 1 where the first sizes are small). The heap is the plugin's at the largest size,\n"
           "per item, beyond what it held before the work: held while the work's results live (the rows or\n"
           "receivers of the button; the N controls placed, drawn and clicked; the caption set and drawn;\n"
           "one more conversion's result once the timed ones are done), and after they are let go (the\n"
           "button or the controls removed; a one-character caption set; the result released). Lists and\n"
           "controls run on the bare host, one copy of the plugin timed and a second one's heap counted; the\n"
           "text code runs linked into the benchmark, starting each case holding nothing.\n\n");
    table.Print();
    return 0;
}

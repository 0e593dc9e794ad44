// PoolAlloc + PoolFree of caption-sized records against msvcrt's malloc + free, with a
// window of live records as drawing and menu building keep them.
#include <stdint.h>
#include <stdlib.h>

#include "bench_clock.h"
#include "text/string_pool.h"
#include "text/string_record.h"

namespace {

constexpr int kLive = 64;
constexpr int kSteps = 4096;
// Records of captions and menu rows of 3 to 40 characters: length + 22 bytes.
const uint32_t kSizes[] = {25, 30, 34, 41, 29, 52, 27, 62, 36, 45, 33, 26, 38, 57, 31, 48};

void* volatile g_sink;

template <typename Alloc, typename Free>
void Churn(Alloc alloc, Free release) {
    void* live[kLive];
    uint32_t sizes[kLive];
    for (int i = 0; i < kLive; ++i) {
        sizes[i] = kSizes[i % 16];
        live[i] = alloc(sizes[i]);
    }
    for (int step = 0; step < kSteps; ++step) {
        int slot = (step * 7) % kLive;
        release(live[slot], sizes[slot]);
        sizes[slot] = kSizes[(step + slot) % 16];
        live[slot] = alloc(sizes[slot]);
        static_cast<uint8_t*>(live[slot])[0] = static_cast<uint8_t>(step);
    }
    g_sink = live[0];
    for (int i = 0; i < kLive; ++i) release(live[i], sizes[i]);
}

}  // namespace

void PoolBench() {
    auto pool = [] { Churn([](uint32_t n) { return text::PoolAlloc(n); }, [](void* p, uint32_t n) { text::PoolFree(p, n); }); };
    auto heap = [] { Churn([](uint32_t n) { return malloc(n); }, [](void* p, uint32_t) { free(p); }); };
    textbench::Result r = textbench::SideBySide(9, 200, pool, heap);
    const double pairs = kSteps + kLive;
    printf("records, %d live, %d alloc+free pairs per repetition\n", kLive, kSteps + kLive);
    printf("  PoolAlloc + PoolFree         %8.1f ns/pair\n", r.a / pairs * 1e9);
    printf("  msvcrt malloc + free         %8.1f ns/pair\n", r.b / pairs * 1e9);
    printf("  pool is %.1fx faster (goal: at least 20x)\n\n", r.b / r.a);
}

// Side-by-side timing: two contenders run in alternating rounds and each keeps its best
// round, so that both see the same machine state; the ratio comes from one run.
#pragma once

#include <windows.h>

#include <stdio.h>

namespace textbench {

inline double Seconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Result {
    double a;  // best seconds per repetition of contender a
    double b;
};

// Runs a() and b() (each doing one repetition of its work) in `rounds` alternating rounds
// of `repetitions` each.
template <typename A, typename B>
Result SideBySide(int rounds, int repetitions, A a, B b) {
    Result best = {1e30, 1e30};
    for (int round = 0; round < rounds; ++round) {
        double start = Seconds();
        for (int i = 0; i < repetitions; ++i) a();
        double middle = Seconds();
        for (int i = 0; i < repetitions; ++i) b();
        double end = Seconds();
        double ta = (middle - start) / repetitions;
        double tb = (end - middle) / repetitions;
        if (ta < best.a) best.a = ta;
        if (tb < best.b) best.b = tb;
    }
    return best;
}

}  // namespace textbench

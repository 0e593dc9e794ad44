/*
 * Times repeated work, fits its growth and prints the collected rows as a Markdown table.
 * BestPerItem supplies the times that callers store in rows; Print formats them and calls FittedK
 * for each row's exponent. A negative time marks a failed size: it is printed as such and left out
 * of the fit.
 */
#include "scaling/scaling_table.h"

#include <math.h>
#include <stdio.h>

#include "text/bench_clock.h"

namespace scaling {
namespace {

// Sizes as 200, 10k, 64 Ki, 1 Mi: binary multiples for byte counts, decimal for the rest.
std::string SizeText(double n, bool binary) {
    char text[32];
    const double kilo = binary ? 1024 : 1000;
    const char* suffix[] = {"", binary ? " Ki" : "k", binary ? " Mi" : "M"};
    int i = 0;
    // Divides only while the number stays whole, so no digits are lost: 10000 becomes 10k, but
    // 262144 in decimal stays as it is. The limit of 2 matches the last suffix.
    while (i < 2 && n >= kilo && fmod(n, kilo) == 0) {
        n /= kilo;
        ++i;
    }
    snprintf(text, sizeof(text), "%.0f%s", n, suffix[i]);
    return text;
}

// A time in ns, with three significant digits and no exponent.
std::string Nanoseconds(double seconds) {
    char text[32];
    const double ns = seconds * 1e9;
    if (seconds < 0) return "failed";
    // 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23; below 1 there are three decimals.
    snprintf(text, sizeof(text), ns >= 100 ? "%.0f" : ns >= 10 ? "%.1f" : ns >= 1 ? "%.2f" : "%.3f", ns);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

// Blocks per item: three decimals, or two significant digits when that would show none.
std::string Blocks(double value) {
    char text[32];
    snprintf(text, sizeof(text), value != 0 && fabs(value) < 0.001 ? "%.2g" : "%.3f", value);
    return text;
}

}  // namespace

// The fastest round counts, as interruptions can only add time. An empty setup or teardown is
// skipped, but run must be set.
double BestPerItem(double items, int minRounds, int maxRounds, double budget, const std::function<void()>& setup,
                   const std::function<void()>& run, const std::function<void()>& teardown) {
    double best = 1e30;
    double timed = 0;
    for (int round = 0; round < maxRounds && (round < minRounds || timed < budget); ++round) {
        if (setup) setup();
        const double start = textbench::Seconds();
        run();
        const double seconds = textbench::Seconds() - start;
        if (teardown) teardown();
        if (seconds / items < best) best = seconds / items;
        // The budget is counted in items, not seconds.
        timed += items;
    }
    return best;
}

double FittedK(const std::vector<double>& sizes, const std::vector<double>& perItem) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // A failed or zero time has no logarithm.
        if (perItem[i] <= 0) continue;
        // The fit uses total time: 2 ns per item at both 10 and 100 items gives totals of 20 and
        // 200 and so k = 1, while 2 and 20 ns give 20 and 2000 and k = 2.
        const double x = log(sizes[i]), y = log(sizes[i] * perItem[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    // One point has no slope.
    if (n < 2) return 0;
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void ScalingTable::Print() const {
    printf("| what | item | sizes (items) | ns per item at each size | k | list steps per item |"
           " heap blocks / item: held, after | heap bytes / item: held, after |\n");
    printf("|---|---|---|---|---|---|---|---|\n");
    for (const ScalingRow& row : rows_) {
        const bool binary = row.unit == "byte";
        std::string sizes, times, steps;
        // Sizes and times are paired by index, so both vectors need the same length.
        for (size_t i = 0; i < row.sizes.size(); ++i) {
            sizes += (i ? ", " : "") + SizeText(row.sizes[i], binary);
            times += (i ? " / " : "") + Nanoseconds(row.secondsPerItem[i]);
        }
        for (size_t i = 0; i < row.stepsPerItem.size(); ++i)
            steps += (i ? " / " : "") + (row.stepsPerItem[i] < 0 ? std::string("freed") : Fixed(row.stepsPerItem[i], 2));
        if (steps.empty()) steps = "-";
        std::string blocks = "not counted", bytes = "not counted";
        if (row.heapCounted) {
            const double b = row.held.blocks / row.heldPer, ba = row.heldAfter.blocks / row.heldPer;
            blocks = Blocks(b) + " / " + Blocks(ba);
            bytes = Fixed(row.held.bytes / row.heldPer, 2) + " / " + Fixed(row.heldAfter.bytes / row.heldPer, 2);
        }
        printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", row.what.c_str(), row.unit.c_str(), sizes.c_str(),
               times.c_str(), Fixed(FittedK(row.sizes, row.secondsPerItem), 2).c_str(), steps.c_str(), blocks.c_str(),
               bytes.c_str());
    }
}

}  // namespace scaling

// The scaling table: for each kind of work, the time per item at each size, the growth
// exponent k fitted to time ~ n^k over those sizes (1: linear in total; each item costs
// the same at any size), and the plugin's heap per item at the largest size, while the
// work's results are held and after they are let go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scaling/plugin_heap.h"

namespace scaling {

// Best seconds per item over rounds of `run` (setup and teardown untimed around each
// round). `items` is what one round does; rounds go on until about `budget` items were
// timed, within [minRounds, maxRounds].
double BestPerItem(double items, int minRounds, int maxRounds, double budget, const std::function<void()>& setup,
                   const std::function<void()>& run, const std::function<void()>& teardown);

// k of time ~ n^k, least squares over log n and log(n x time per item).
double FittedK(const std::vector<double>& sizes, const std::vector<double>& perItem);

struct ScalingRow {
    std::string what;
    std::string unit;  // what an item is: "row", "control", "character", "byte"
    std::vector<double> sizes;
    std::vector<double> secondsPerItem;  // a negative time: the work failed at that size
    // For the bevel button's lists: the steps the list itself counts (rows, entries and
    // slots visited or moved) per item at each size; empty for other work.
    std::vector<double> stepsPerItem;
    // The plugin's heap at the largest size, beyond what it held before the work: while the
    // work's results are held, and once they are let go; shown per `heldPer` items.
    HeapHeld held = {0, 0};
    HeapHeld heldAfter = {0, 0};
    double heldPer = 1;
    bool heapCounted = true;
};

class ScalingTable {
public:
    void Add(const ScalingRow& row) { rows_.push_back(row); }
    // Markdown: a header and one line per row.
    void Print() const;

private:
    std::vector<ScalingRow> rows_;
};

}  // namespace scaling

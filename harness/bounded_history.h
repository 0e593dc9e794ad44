// The latest items of a sequence, oldest first, in storage of a fixed size: a full
// history drops its oldest item for each new one and hands it back.
#pragma once

#include <stddef.h>

#include <utility>
#include <vector>

namespace harness {

template <typename T>
class BoundedHistory {
public:
    explicit BoundedHistory(size_t limit) : limit_(limit) {}

    // Appends `item`; when the history was full, its oldest item goes to `*dropped` and
    // the answer is true.
    bool Push(T item, T* dropped = nullptr) {
        if (items_.size() < limit_) {
            items_.push_back(std::move(item));
            return false;
        }
        if (dropped) *dropped = std::move(items_[oldest_]);
        items_[oldest_] = std::move(item);
        oldest_ = (oldest_ + 1) % limit_;
        return true;
    }

    template <typename F>
    void ForEach(F f) const {
        for (size_t i = 0; i < items_.size(); ++i) f(items_[(oldest_ + i) % items_.size()]);
    }

    size_t Size() const { return items_.size(); }
    size_t Limit() const { return limit_; }
    void Clear() {
        items_.clear();
        oldest_ = 0;
    }

private:
    size_t limit_;
    std::vector<T> items_;
    size_t oldest_ = 0;
};

}  // namespace harness

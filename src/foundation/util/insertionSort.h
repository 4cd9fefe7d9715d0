#pragma once

/// Sorts a short range in place, keeping equal elements in their order as `std::stable_sort` does,
/// without the buffer that `std::stable_sort` takes from the heap. For the few elements that are
/// sorted every frame.

#include <iterator>
#include <utility>

template <class Range, class Less>
void insertionSort(Range&& range, Less less) {
    const auto first = std::begin(range);
    const auto last = std::end(range);
    for (auto next = first; next != last; ++next) {
        auto item = std::move(*next);
        auto place = next;
        for (; place != first && less(item, *std::prev(place)); --place) {
            *place = std::move(*std::prev(place));
        }
        *place = std::move(item);
    }
}

#pragma once

/// A list of pointers with a fixed capacity, kept in the order of the caller's compare function,
/// which answers negative, zero or positive. The items are not owned.

#include <algorithm>

#include "foundation/memory/xMemMgr.h"

template <class T>
struct st_XORDEREDARRAY {
    T** list = nullptr;
    s32 cnt = 0;
    s32 max = 0;
    s32 warnlvl = 0;  ///< A count at which the owner may want to warn that it is nearly full.

    T* operator[](s32 index) const { return list[index]; }
    T** begin() const { return list; }
    T** end() const { return list + cnt; }
};

/// The list comes from the active heap, or from temporary memory.
template <class T>
void XOrdInit(st_XORDEREDARRAY<T>* array, s32 capacity, bool temporary) {
    capacity = std::max(capacity, 1);
    const std::size_t size = capacity * sizeof(T*);
    array->list = static_cast<T**>(temporary ? xMemPushTemp(size) : xMemAlloc(gActiveHeap, size));
    array->cnt = 0;
    array->max = array->list ? capacity : 0;
    array->warnlvl = static_cast<s32>(s64{array->max} * 95 / 100);
}

template <class T>
void XOrdReset(st_XORDEREDARRAY<T>* array) {
    array->cnt = 0;
}

/// `temporary` must be what `XOrdInit` was given.
template <class T>
void XOrdDone(st_XORDEREDARRAY<T>* array, bool temporary) {
    if (temporary) {
        xMemPopTemp(array->list);
    }
    *array = {};
}

/// A full array drops the item, here and in `XOrdInsert`.
template <class T>
void XOrdAppend(st_XORDEREDARRAY<T>* array, std::type_identity_t<T*> item) {
    if (array->cnt < array->max) {
        array->list[array->cnt++] = item;
    }
}

/// Inserts behind the last entry for which compare(entry, item) is not positive.
template <class T, class Compare>
void XOrdInsert(st_XORDEREDARRAY<T>* array, std::type_identity_t<T*> item, Compare compare) {
    if (array->cnt >= array->max) {
        return;
    }
    s32 slot = array->cnt++;
    for (; slot > 0 && compare(array->list[slot - 1], item) > 0; --slot) {
        array->list[slot] = array->list[slot - 1];
    }
    array->list[slot] = item;
}

/// Removes the entry at `index` or, when there is none there, `item`. Returns it, or null.
template <class T>
T* XOrdRemove(st_XORDEREDARRAY<T>* array, std::type_identity_t<T*> item, s32 index = -1) {
    const bool indexed = index >= 0 && index < array->cnt;
    T** slot = indexed ? array->list + index : std::find(array->begin(), array->end(), item);
    if (slot == array->end()) {
        return nullptr;
    }
    T* removed = *slot;
    std::copy(slot + 1, array->end(), slot);
    array->cnt--;
    return removed;
}

/// The index of an entry for which compare(key, entry) is zero, or -1.
template <class T, class Key, class Compare>
s32 XOrdLookup(const st_XORDEREDARRAY<T>* array, const Key& key, Compare compare) {
    s32 lower = 0;
    s32 upper = array->cnt;
    while (lower < upper) {
        const s32 middle = (lower + upper) / 2;
        const auto order = compare(key, array->list[middle]);
        if (order == 0) {
            return middle;
        }
        if (order > 0) {
            lower = middle + 1;
        } else {
            upper = middle;
        }
    }
    return -1;
}

/// A Shell sort, so that equal entries end up in the same order with every standard library.
template <class T, class Compare>
void XOrdSort(st_XORDEREDARRAY<T>* array, Compare compare) {
    s32 gap = 1;
    while (gap <= array->cnt) {
        gap = 3 * gap + 1;
    }
    for (gap /= 3; gap > 0; gap /= 3) {
        for (s32 next = gap; next < array->cnt; ++next) {
            T* item = array->list[next];
            s32 slot = next;
            for (; slot >= gap && compare(item, array->list[slot - gap]) < 0; slot -= gap) {
                array->list[slot] = array->list[slot - gap];
            }
            array->list[slot] = item;
        }
    }
}

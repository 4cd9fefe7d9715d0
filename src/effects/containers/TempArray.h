#pragma once

#include <memory>

#include "foundation/memory/xMemMgr.h"

/// Default-valued working items on the temporary stack, for the length of a scope. It is empty when
/// there was no room.
template <class T>
class TempArray : public std::span<T> {
public:
    explicit TempArray(std::size_t count) : std::span<T>(take(count)) {}
    TempArray(const TempArray&) = delete;
    TempArray& operator=(const TempArray&) = delete;

    ~TempArray() {
        if (this->data()) {
            xMemPopTemp(this->data());
        }
    }

private:
    static std::span<T> take(std::size_t count) {
        T* items = count > 0 ? static_cast<T*>(xMemPushTemp(count * sizeof(T))) : nullptr;
        if (!items) {
            return {};
        }
        std::uninitialized_value_construct_n(items, count);
        return {items, count};
    }
};

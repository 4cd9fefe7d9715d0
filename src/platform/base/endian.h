#pragma once

#include <array>
#include <bit>
#include <type_traits>

#include "platform/base/Flags.h"
#include "platform/base/types.h"

/// A value as it lies in a file: in a fixed byte order and without alignment. It converts to and
/// from `T`, so a struct of such fields can be laid over loaded bytes, read and written.
///
/// `T` is a number, an enum, a `Flags`, or a record made only of 32-bit words (`xVec3`, `xBox`),
/// each of which is stored by itself.
template <class T, std::endian Order>
class Stored {
public:
    constexpr Stored() = default;
    constexpr Stored(const T& value) : bytes_(reorder(std::bit_cast<Bytes>(value))) {}

    constexpr T get() const { return std::bit_cast<T>(reorder(bytes_)); }
    constexpr operator T() const { return get(); }

    constexpr void operator+=(const T& other) { *this = static_cast<T>(get() + other); }
    constexpr void operator-=(const T& other) { *this = static_cast<T>(get() - other); }
    constexpr void operator*=(const T& other) { *this = static_cast<T>(get() * other); }

private:
    using Bytes = std::array<u8, sizeof(T)>;
    static constexpr std::size_t wordSize = std::is_scalar_v<T> || sizeof(T) < 4 ? sizeof(T) : 4;

    static constexpr Bytes reorder(const Bytes& bytes) {
        if constexpr (Order == std::endian::native || wordSize == 1) {
            return bytes;
        } else if constexpr (wordSize == 2) {
            return std::bit_cast<Bytes>(__builtin_bswap16(std::bit_cast<u16>(bytes)));
        } else if constexpr (wordSize == 8) {
            return std::bit_cast<Bytes>(__builtin_bswap64(std::bit_cast<u64>(bytes)));
        } else {
            auto words = std::bit_cast<std::array<u32, sizeof(T) / 4>>(bytes);
            for (u32& word : words) {
                word = __builtin_bswap32(word);
            }
            return std::bit_cast<Bytes>(words);
        }
    }

    Bytes bytes_{};
};

/// Stored flags are tested and changed like native ones.
template <class Bit, std::endian Order>
class Stored<Flags<Bit>, Order> {
public:
    constexpr Stored() = default;
    constexpr Stored(Flags<Bit> bits) : word_(bits.raw()) {}
    constexpr Stored(Bit bit) : Stored(Flags<Bit>(bit)) {}
    constexpr Stored(std::initializer_list<Bit> bits) : Stored(Flags<Bit>(bits)) {}

    constexpr Flags<Bit> get() const { return Flags<Bit>::fromRaw(word_); }
    constexpr operator Flags<Bit>() const { return get(); }

    constexpr bool has(Flags<Bit> bits) const { return get().has(bits); }
    constexpr bool hasAny(Flags<Bit> bits) const { return get().hasAny(bits); }
    constexpr void set(Flags<Bit> bits) { *this = get() | bits; }
    constexpr void set(Flags<Bit> bits, bool on) { on ? set(bits) : clear(bits); }
    constexpr void clear(Flags<Bit> bits) { *this = get().without(bits); }

private:
    Stored<typename Flags<Bit>::Word, Order> word_;
};

template <class T>
using be = Stored<T, std::endian::big>;

template <class T>
using le = Stored<T, std::endian::little>;

#pragma once

#include <initializer_list>
#include <type_traits>

/// A set of the bits that the enum `Bit` names. It is as large as the enum, so it can stand in an
/// asset record as `be<Flags<Bit>>`.
///
///     enum class DoorFlag : u8 { Open = 0x1, Locked = 0x2 };
///     Flags<DoorFlag> flags = {DoorFlag::Open, DoorFlag::Locked};
///     flags.clear(DoorFlag::Locked);
///     if (flags.has(DoorFlag::Open)) ...
template <class Bit>
class Flags {
public:
    using Word = std::underlying_type_t<Bit>;

    constexpr Flags() = default;
    constexpr Flags(Bit bit) : word_(static_cast<Word>(bit)) {}
    constexpr Flags(std::initializer_list<Bit> bits) {
        for (const Bit bit : bits) {
            set(bit);
        }
    }

    /// For words that come from a file or an event parameter.
    static constexpr Flags fromRaw(Word word) { return Flags(static_cast<Bit>(word)); }
    constexpr Word raw() const { return word_; }

    /// Whether all of `bits` are set.
    constexpr bool has(Flags bits) const { return (word_ & bits.word_) == bits.word_; }
    constexpr bool hasAny(Flags bits) const { return (word_ & bits.word_) != 0; }
    constexpr bool any() const { return word_ != 0; }
    constexpr bool none() const { return word_ == 0; }

    constexpr void set(Flags bits) { word_ |= bits.word_; }
    constexpr void set(Flags bits, bool on) { on ? set(bits) : clear(bits); }
    constexpr void clear(Flags bits) { word_ &= static_cast<Word>(~bits.word_); }
    constexpr void toggle(Flags bits) { word_ ^= bits.word_; }

    constexpr Flags without(Flags bits) const { return fromRaw(word_ & ~bits.word_); }
    friend constexpr Flags operator|(Flags a, Flags b) { return fromRaw(a.word_ | b.word_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return fromRaw(a.word_ & b.word_); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word word_ = 0;
};

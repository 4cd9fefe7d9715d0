#pragma once

/// Marrowdeep is a mossy hollow where small folk have built their town among the bones of something
/// very large and very long gone. These colours hold its look together.

#include "authoring/art/Color.h"

namespace sample::colors {

using authoring::rgb;

inline constexpr auto ivory = rgb(0xF3E9D2);
inline constexpr auto oldBone = rgb(0xD9C7A0);
inline constexpr auto moss = rgb(0x6FAE4F);
inline constexpr auto deepMoss = rgb(0x3E7D4C);
inline constexpr auto teal = rgb(0x2F9C95);
inline constexpr auto slate = rgb(0x56607A);
inline constexpr auto stone = rgb(0xA9A4A0);
inline constexpr auto clay = rgb(0xB9805A);
inline constexpr auto wood = rgb(0xA8744A);
inline constexpr auto darkWood = rgb(0x5E4030);
inline constexpr auto brick = rgb(0xC8553D);
inline constexpr auto amber = rgb(0xF7A83B);
inline constexpr auto gold = rgb(0xFFD34E);
inline constexpr auto plum = rgb(0x7E4E8C);
inline constexpr auto rose = rgb(0xF28FA0);
inline constexpr auto ink = rgb(0x232438);
inline constexpr auto lampLight = rgb(0xFFE9A8);

}  // namespace sample::colors

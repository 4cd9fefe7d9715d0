#pragma once

/// The resident particle systems, which any emitter may feed. All take colour and opacity from
/// their emitters.
namespace sample::particles {

inline constexpr const char* dust = "PARSYS_DUST";        ///< Puffs that slow down.
inline constexpr const char* smoke = "PARSYS_SMOKE";      ///< Puffs that rise.
inline constexpr const char* fire = "PARSYS_FIRE";        ///< Flames that rise and flicker.
inline constexpr const char* glows = "PARSYS_GLOWS";      ///< Soft lights that keep their speed.
inline constexpr const char* stars = "PARSYS_STARS";      ///< Twinkling, slowing and sinking.
inline constexpr const char* sparks = "PARSYS_SPARKS";    ///< Bright streaks that fall.
inline constexpr const char* grit = "PARSYS_GRIT";        ///< Chips that fall.
inline constexpr const char* drops = "PARSYS_DROPS";      ///< Water that falls.
inline constexpr const char* bubbles = "PARSYS_BUBBLES";  ///< Slowing, then rising.
inline constexpr const char* leaves = "PARSYS_LEAVES";    ///< Tumbling at a steady speed.
inline constexpr const char* webs = "PARSYS_WEBS";        ///< Shreds that slow down and sink.
inline constexpr const char* rain = "PARSYS_RAIN";

}  // namespace sample::particles

/// Resident emitters that only the sample's own pieces fire, and not the game by name.
namespace sample::emitters {

inline constexpr const char* fire = "PAREMIT_FIRE";
inline constexpr const char* sparks = "PAREMIT_SPARKS";

}  // namespace sample::emitters

#pragma once

/// The resident models that robots break into beside the game's own wrench.
namespace sample::scrapModel {

inline constexpr const char* cog = "frag_cog";
inline constexpr const char* bolt = "frag_bolt";

}  // namespace sample::scrapModel

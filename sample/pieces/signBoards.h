#pragma once

/// How high the boards of signs stand, which the camera of one who stands by a sign must see past.

#include <cstddef>
#include <iterator>

namespace sample {

/// How high a sign's board stands on its post.
enum class SignBoardHeight {
    /// Below the line from the usual camera to the head of one who stands by the sign.
    Low,
    /// Above the camera of a place seen from near, whose line to the knees of one who backs into
    /// the post would cross a low board.
    Overhead,
    /// Above the camera of a place seen from afar, whose line to one who backs into the post
    /// crosses a low board below his head.
    High,
};

/// How deep a board is, from its top to its bottom.
inline constexpr float signBoardDepth = 0.5f;
/// How high a low board reaches over the ground: low enough that the camera sees over it the head
/// of one who stands by the sign, from beyond it.
inline constexpr float signBoardTop = 0.95f;

/// How high a board's bottom and top stand over the ground.
struct SignBoardSpan {
    float bottom;
    float top;
};

/// How high a board's bottom stands over the ground, for each height in its order.
inline constexpr float signBoardBottoms[] = {
    // Low: its top at `signBoardTop`.
    signBoardTop - signBoardDepth,
    // Overhead: above the camera of a place seen from near, which follows one who stands by the
    // sign 1.8 over his feet.
    2.1f,
    // High: above the camera of a place seen from afar, which follows one who stands by the sign
    // 3.0 over his feet.
    3.2f,
};
static_assert(std::size(signBoardBottoms) == static_cast<size_t>(SignBoardHeight::High) + 1);

constexpr SignBoardSpan signBoardSpan(SignBoardHeight height) {
    const float bottom = signBoardBottoms[static_cast<size_t>(height)];
    return {bottom, bottom + signBoardDepth};
}

}  // namespace sample

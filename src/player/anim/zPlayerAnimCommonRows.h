#pragma once

/// Pieces of the characters' animation tables that more than one character writes alike. A table
/// joins them with its own rows where they stand in it (see `joinRows`), since order decides ties.
///
/// What differs between characters comes in as arguments: the states a piece starts from, the
/// names of the states it goes to, and priorities.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerTalk.h"
#include "render/anim/xAnimStateNames.h"

namespace playerAnimRows {

/// Into a talk animation from `standing` and back to Idle01 when the line is over.
constexpr auto talkRows(const char* standing, xAnimAction done) {
    const char* const talks[] = {animState::talk01, animState::talk02, animState::talk03,
                                 animState::talk04};
    std::array<xAnimTransitionRow, 2 * std::size(talks)> rows{};
    for (u32 talk = 0; talk < std::size(talks); ++talk) {
        rows[talk] = {standing, talks[talk], TalkCheck, nothing, 20, 0.15f, polled, talk};
        rows[std::size(talks) + talk] = {
            talks[talk], animState::idle01, TalkDoneCheck, done, 20, 0.15f, polled, talk};
    }
    return rows;
}

/// The fidgets from Idle01, played in the order given.
template <std::size_t count>
constexpr auto fidgetRows(const char* const (&fidgets)[count]) {
    std::array<xAnimTransitionRow, count> rows{};
    for (u32 index = 0; index < count; ++index) {
        rows[index] = {.from = animState::idle01,
                       .to = fidgets[index],
                       .when = InactiveCheck,
                       .then = InactiveCB,
                       .priority = 1,
                       .blend = 0.15f,
                       .userFlags = fidget(index, static_cast<u32>(count))};
    }
    return rows;
}

/// Back to Idle01 when the character stirs during a fidget that loops, or at the end of one that
/// plays once.
constexpr auto fidgetEndRows(const char* loopingFidgets) {
    return std::to_array<xAnimTransitionRow>({
        {loopingFidgets, animState::idle01, InactiveFinishedCheck, IdleCB, 0, 0.15f},
        {"Inactive#", animState::idle01, always, IdleCB, 0, 0.15f, atEnd},
    });
}

/// The golden spatula held up, and Idle01 after it.
constexpr auto spatulaRows(const char* from, u16 priority) {
    return std::to_array<xAnimTransitionRow>({
        {from, animState::spatulaGrab01, SpatulaGrabCheck, SpatulaGrabCB, priority, 0.15f},
        {animState::spatulaGrab01, animState::idle01, always, SpatulaGrabStopCB, 1, 0.15f, atEnd},
    });
}

/// A bounce once begun: up, over the top and down.
constexpr auto bounceRows() {
    return std::to_array<xAnimTransitionRow>({
        {animState::bounceStart01, animState::bounceLift01, always, nothing, 0, 0.15f, atEnd},
        {animState::bounceLift01, animState::bounceApex01, JumpApexCheck, nothing, 1, 0.15f},
        {animState::bounceApex01, animState::fall01, always, nothing, 0, 0.15f, atEnd},
    });
}

/// A ledge caught from the air and climbed.
constexpr auto ledgeRows(const char* from) {
    return std::to_array<xAnimTransitionRow>({
        {from, animState::ledgeGrab01, LedgeGrabCheck, LedgeGrabCB, 11, 0.1f},
        {animState::ledgeGrab01, animState::idle01, always, LedgeFinishCB, 0, 0.1f, atEnd},
    });
}

/// Onto a slide track by `entered`, and off it to Idle01 from `riding`.
constexpr auto slideTrackRows(const char* from, const char* entered, const char* riding) {
    return std::to_array<xAnimTransitionRow>({
        {from, entered, SlideTrackCheck, SlideTrackCB, 9, 0.15f},
        {riding, animState::idle01, NoslideTrackCheck, NoslideTrackCB, 9, 0.15f},
    });
}

/// The defeats, which play in turn, and the one in goo, which comes with its own priority.
template <std::size_t count>
constexpr auto defeatRows(const char* from, const char* const (&defeats)[count], u16 priority,
                          const char* goo, u16 gooPriority) {
    constexpr xAnimCondition checks[] = {Defeated01Check, Defeated02Check, Defeated03Check,
                                         Defeated04Check, Defeated05Check};
    static_assert(count <= std::size(checks), "a defeat without a check");
    std::array<xAnimTransitionRow, count + 1> rows{};
    for (u32 index = 0; index < count; ++index) {
        rows[index] = {from,     defeats[index], checks[index], DefeatedCB,
                       priority, 0.15f,          polled,        static_cast<u32>(count)};
    }
    rows[count] = {from, goo, GooCheck, GooDeathCB, gooPriority, 0.15f};
    return rows;
}

}  // namespace playerAnimRows

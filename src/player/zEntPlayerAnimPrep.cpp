/*
 * Adapts animation data to the player code before it is used. One pass edits the root keys and
 * speeds of the bash states from a table; the other collects the hit states of a model into a list
 * of transitions. Both need a model that already has its animation table.
 */
#include "player/zEntPlayerAnimPrep.h"

#include "player/motion/rootKeys.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace {

/// The bash lifts the collision sphere, and the body is lowered to stay where it was drawn.
constexpr float bashDrop = -0.55f;

struct BashFix {
    const char* state;
    float startOffset;
    float endOffset;
    float speed;
    bool straighten = false;  ///< The root goes straight from its first place to its last.
};

constexpr BashFix bashFixes[] = {
    {animState::bbashStart01, 0.0f, bashDrop, 1.0f},
    {animState::bbashAttack01, bashDrop, bashDrop, 0.96f},
    {animState::bbashStrike01, bashDrop, bashDrop, 0.96f},
    {animState::bbashMiss01, bashDrop, bashDrop, 0.92f, true},
};

void lowerRoot(iAnimSKBHeader* keys, const BashFix& fix) {
    // Without straightening, or when no keys can be extracted, start and end are the plain offsets
    // from the table.
    xVec3 start = g_Y3 * fix.startOffset;
    xVec3 end = g_Y3 * fix.endOffset;
    if (fix.straighten) {
        constexpr u32 capacity = 128;
        xVec3 path[capacity];
        if (const u32 count =
                _iAnimSKBExtractTranslate(keys, playerRig::rootMotionBone, path, capacity)) {
            start += path[0];
            end += path[count - 1];
        }
    }
    _iAnimSKBAdjustTranslate(keys, playerRig::rootMotionBone, start, end);
}

}  // namespace

void PlayerHackFixBbashMiss(xModelInstance* model) {
    for (const BashFix& fix : bashFixes) {
        xAnimState* state = xAnimTableGetState(model->anim->table, fix.state);
        iAnimSKBHeader* keys = ownRootKeys(state);
        if (!keys) {
            continue;
        }
        // Lowering the same keys twice would sink the body by 1.1 instead of 0.55, so they must be
        // claimed first. The speed is simply assigned, and setting it again changes nothing.
        if (claimRootMotion(keys)) {
            lowerRoot(keys, fix);
        }
        state->speed = fix.speed;
    }
}

void PlayerHitAnimInit(xModelInstance* model, PlayerHitTransitions& out) {
    constexpr float blendTime = 0.2f;
    out.count = 0;
    // Stops quietly when the list is full; later matches are left out.
    for (xAnimState* state = model->anim->table->stateList; state && out.count < out.capacity;
         state = state->next) {
        if (std::string_view(state->name).starts_with(hitStatePrefix)) {
            out.transitions[out.count++] = {.dest = state, .blendRecip = 1.0f / blendTime};
        }
    }
}

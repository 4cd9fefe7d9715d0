#pragma once

/// The player that walks an animation table for one model: it chooses transitions, advances its
/// layers with their cross-fades and effects, and turns them into bone matrices.

#include "render/anim/xAnimTable.h"

struct xMemPool;
struct xModelInstance;

enum class AnimLayerFlag : u32 {
    Override = 0x1,
    Additive = 0x2,
    Morph = 0x8000,
};

/// One layer of a player. It plays at most one state.
struct xAnimSingle {
    /// `lastZoru` of a state whose effects have yet to start.
    static constexpr float notStarted = -1.0f;

    Flags<AnimLayerFlag> flags;
    xAnimState* state = nullptr;  ///< Null while the layer is idle.
    float zoru = 0.0f;            ///< Seconds into the state's file.
    float speed = 0.0f;           ///< Drops to 0 when a state that does not loop has ended.
    float bilinear[2] = {};       ///< The owner's place in a file's grid; [0] works the jaw.
    xAnimEffect* nextEffect = nullptr;
    u32 activeCount = 0;                  ///< Slots in `active`.
    float lastZoru = notStarted;          ///< The time before the latest update.
    xAnimActiveEffect* active = nullptr;  ///< Up to the first empty slot.
    xAnimPlay* play = nullptr;
    xAnimTransition* queued = nullptr;  ///< Waits for its source time, or for a blend to end.
    xAnimTransition* blendTransition = nullptr;
    xAnimSingle* partner = nullptr;  ///< A hidden layer that holds the old state in a cross-fade.
    float blendZoru = 0.0f;          ///< Seconds into the fade; 0 when there is none.

    bool isCrossFading() const { return partner && partner->state; }

    /// Of the file that is playing; 0 when there is none.
    float duration() const;
};

struct xAnimPlay {
    xAnimPlay* next = nullptr;  ///< The pool's link.
    u16 numSingles = 0;
    u16 boneCount = 0;
    xAnimSingle* singles = nullptr;  ///< The base layer first.
    void* object = nullptr;          ///< The owner, which every callback is given.
    xAnimTable* table = nullptr;
    xMemPool* pool = nullptr;
    xModelInstance* model = nullptr;
    xAnimPoseCB beforeAnimMatrices = nullptr;  ///< The owner's; runs after the state's.

    std::span<xAnimSingle> layers() const { return {singles, numSingles}; }
};

/// Where transitions flagged `Temporary` come from.
extern xMemPool gxAnimTempTranPool;

void xAnimInit();
void xAnimTempTransitionInit(u32 count);

/// Makes `count` players. `partnerMask` has a bit for each layer that can cross-fade.
void xAnimPoolInit(xMemPool* pool, u32 count, u32 numSingles, u32 partnerMask, u32 effectSlots);
xAnimPlay* xAnimPoolAlloc(xMemPool* pool, void* object, xAnimTable* table, xModelInstance* model);
void xAnimPoolFree(xAnimPlay* play);

/// Binds the player to a model and starts the table's first state.
void xAnimPlaySetup(xAnimPlay* play, void* object, xAnimTable* table, xModelInstance* model);

/// Jumps to a state, without transition, blend or `beforeEnter`. Null makes the layer idle.
void xAnimPlaySetState(xAnimSingle* single, xAnimState* state, float time);

/// Asks the conditions of the playing states, and starts the best transition for each layer.
void xAnimPlayChooseTransition(xAnimPlay* play);

/// Starts a transition whatever its condition says, or queues it if it has to wait.
void xAnimPlayStartTransition(xAnimPlay* play, xAnimTransition* transition);

void xAnimPlayUpdate(xAnimPlay* play, float dt);

/// Writes the model's bone matrices.
void xAnimPlayEval(xAnimPlay* play);

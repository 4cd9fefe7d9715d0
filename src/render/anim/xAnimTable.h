#pragma once

/// How one kind of model animates: named states, the transitions between them and timed effects.
///
///     constexpr xAnimStateRow states[] = {
///         {.name = "Idle01", .flags = AnimStateFlag::Loop},
///         {.name = "Wave01", .flags = AnimStateFlag::Once},
///     };
///     constexpr xAnimTransitionRow transitions[] = {
///         {.from = "Idle#", .to = "Wave01", .when = seesPlayer, .priority = 1, .blend = 0.2f},
///         {.from = "Wave01", .to = "Idle01", .flags = AnimTransitionFlag::Default},
///     };
///     return xAnimTableBuild("Greeter", states, transitions);
///
/// The records live in the current memory level. Strings are referred to, not copied.

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "render/anim/iAnim.h"

struct xAnimActiveEffect;
struct xAnimFile;
struct xAnimPlay;
struct xAnimSingle;
struct xAnimState;
struct xAnimTransition;

/// A state's layer, what it does at the end of its file, and two switches.
enum class AnimStateFlag : u32 {
    Layer1 = 0x1,
    Layer2 = 0x2,
    Layer3 = 0x3,
    LayerMask = 0xF,

    Hold = 0x00,     ///< Keeps the last pose.
    Loop = 0x10,     ///< Starts over.
    Once = 0x20,     ///< Takes one of its default transitions.
    FadeOut = 0x30,  ///< Fades its layer out and leaves it idle.
    EndMask = 0x30,

    RandomStart = 0x100,   ///< Entered at time 0, it starts anywhere in its file.
    FadeAfterEnd = 0x200,  ///< The fade-out begins at the end instead of finishing there.
};

enum class AnimTransitionFlag : u32 {
    Temporary = 0x2,     ///< Goes back to the temporary pool when its blend is over.
    WaitForBlend = 0x4,  ///< Does not interrupt a cross-fade.
    Default = 0x10,      ///< Considered when the state ends, not every frame.
    KeepTime = 0x20,     ///< The destination goes on from the layer's time.
};

enum class AnimEffectFlag : u32 {
    Enabled = 0x1,
    HasEnd = 0x2,       ///< Active until its end time or the end of the state, and then stopped.
    CatchUp = 0x4,      ///< Starts even when the state is entered after its start time.
    RunOnExit = 0x8,    ///< Starts even when the state is left before its start time.
    NoLateJoin = 0x10,  ///< Is skipped when the state is entered within its span.
    UntilExit = 0x20,   ///< Active until the state is left, across loops.
};

/// The two bits of a state's user flags that the table asset's reader sets.
enum class AnimStateOrigin : u32 {
    BorrowedFile = 0x40000000,  ///< The asset had no animation for it.
    Fallback = 0x80000000,      ///< The asset names it, but the table's builder does not.
};

enum class AnimEffectEvent : u32 { Start = 1, Update = 2, Stop = 3 };

/// In all callbacks `object` is the owner of the player.
using xAnimCondition = bool (*)(xAnimTransition* transition, xAnimSingle* single, void* object);
using xAnimAction = void (*)(xAnimTransition* transition, xAnimSingle* single, void* object);
using xAnimBeforeEnterCB = void (*)(xAnimPlay* play, xAnimState* state);
using xAnimStateCB = void (*)(xAnimState* state, xAnimSingle* single, void* object);
using xAnimPoseCB = void (*)(xAnimPlay* play, xQuat* rotations, xVec3* translations, int boneCount);

/// What it returns for `Start` becomes the active effect's handle.
using xAnimEffectCB = u32 (*)(AnimEffectEvent event, xAnimActiveEffect* active, xAnimSingle* single,
                              void* object);

struct xAnimEffect {
    xAnimEffect* next = nullptr;
    Flags<AnimEffectFlag> flags;
    float startZoru = 0.0f;
    float endZoru = 0.0f;
    u32 userDataSize = 0;
    xAnimEffectCB callback = nullptr;

    /// The creator's data, which lies behind the record.
    template <class Data>
    Data* userData() {
        return reinterpret_cast<Data*>(this + 1);
    }
};

struct xAnimActiveEffect {
    xAnimEffect* effect = nullptr;
    u32 handle = 0;
};

struct xAnimTransition {
    xAnimTransition* next = nullptr;
    xAnimState* dest = nullptr;  ///< Its layer is the one that the transition acts on.
    xAnimCondition conditional = nullptr;
    xAnimAction callback = nullptr;  ///< Runs once the destination has been entered.
    Flags<AnimTransitionFlag> flags;
    u32 userFlags = 0;
    float srcZoru = 0.0f;  ///< Unless 0, the transition waits for this time of the old state.
    float destZoru = 0.0f;
    u16 priority = 0;
    u16 queuePriority = 0;    ///< What a newcomer must beat while this one waits.
    float blendRecip = 0.0f;  ///< 0 for no blend.
    const xAnimBoneBlend* blendOffsets = nullptr;
};

/// A transition's place in one state's list.
struct xAnimTransitionNode {
    xAnimTransitionNode* next = nullptr;
    xAnimTransition* transition = nullptr;
};

/// The files that a state chooses between.
struct xAnimMultiFile {
    struct Entry {
        u32 id = 0;
        xAnimFile* file = nullptr;
    };

    u32 count = 0;
    u32 capacity = 0;
    Entry* files = nullptr;
};

struct xAnimState {
    xAnimState* next = nullptr;
    const char* name = nullptr;
    u32 id = 0;  ///< The hash of the name.
    Flags<AnimStateFlag> flags;
    u32 userFlags = 0;
    float speed = 1.0f;
    xAnimFile* file = nullptr;
    xAnimEffect* effects = nullptr;  ///< By start time.
    xAnimTransitionNode* defaultTransitions = nullptr;
    xAnimTransitionNode* transitions = nullptr;
    const float* boneWeights = nullptr;  ///< From bone 1 on; for layers above the base.
    const float* boneTable2 = nullptr;
    float fadeRecip = 0.0f;
    const xAnimBoneBlend* fadeOffsets = nullptr;
    void* userData = nullptr;
    xAnimMultiFile* multiFile = nullptr;
    xAnimBeforeEnterCB beforeEnter = nullptr;
    xAnimStateCB stateCallback = nullptr;      ///< Every frame, after the layer has advanced.
    xAnimPoseCB beforeAnimMatrices = nullptr;  ///< May change the pose; base layer only.

    u32 layer() const { return (flags & AnimStateFlag::LayerMask).raw(); }

    /// Hold, Loop, Once or FadeOut.
    AnimStateFlag endMode() const { return AnimStateFlag{(flags & AnimStateFlag::EndMask).raw()}; }

    /// The user flags as the owner names them.
    template <class Bit>
    Flags<Bit> user() const {
        return Flags<Bit>::fromRaw(userFlags);
    }
};

struct xAnimTable {
    xAnimTable* next = nullptr;
    const char* name = nullptr;
    xAnimTransition* transitionList = nullptr;  ///< Newest first.
    xAnimState* stateList = nullptr;            ///< The starting state, then newest first.
    u32 boneLayers = 0;                         ///< A bit for each layer that has skeletal files.
    u32 morphLayers = 0;
    u32 userFlags = 0;
};

/// While set, records are made by growing the heap's last block, which saves their block headers.
extern bool gxAnimUseGrowAlloc;

/// Picks one of the state's files at random, if it has several.
void xAnimDefaultBeforeEnter(xAnimPlay* play, xAnimState* state);

xAnimTable* xAnimTableNew(const char* name, xAnimTable** list = nullptr, u32 userFlags = 0);

xAnimState* xAnimTableNewState(
    xAnimTable* table, const char* name, Flags<AnimStateFlag> flags, u32 userFlags = 0,
    float speed = 1.0f, const float* boneWeights = nullptr, const float* boneTable2 = nullptr,
    float fadeRecip = 0.0f, const xAnimBoneBlend* fadeOffsets = nullptr, void* userData = nullptr,
    xAnimBeforeEnterCB beforeEnter = xAnimDefaultBeforeEnter, xAnimStateCB stateCallback = nullptr,
    xAnimPoseCB beforeAnimMatrices = nullptr);

/// `source` lists state names and patterns (see xAnimPattern.h), parted by blanks or commas. In
/// `dest`, each `@` or `~` stands for the next capture of the pattern.
xAnimTransition* xAnimTableNewTransition(xAnimTable* table, const char* source, const char* dest,
                                         xAnimCondition conditional, xAnimAction callback,
                                         Flags<AnimTransitionFlag> flags, u32 userFlags,
                                         float srcZoru, float destZoru, u16 priority,
                                         u16 queuePriority, float blendZoru,
                                         const xAnimBoneBlend* blendOffsets = nullptr);

/// Gives a transition more source states.
void xAnimTableAddTransition(xAnimTable* table, xAnimTransition* transition, const char* source);

void xAnimTableAddFile(xAnimTable* table, xAnimFile* file, const char* names);

/// With a `subStateId` the file also joins the state's choice of `subStateCount` files. Null when
/// the table has no such state.
xAnimState* xAnimTableAddFileID(xAnimTable* table, xAnimFile* file, u32 stateId, u32 subStateId,
                                u32 subStateCount);

xAnimState* xAnimTableGetStateID(const xAnimTable* table, u32 id);
xAnimState* xAnimTableGetState(const xAnimTable* table, const char* name);

/// The effect has `userDataSize` zeroed bytes behind it.
xAnimEffect* xAnimStateNewEffect(xAnimState* state, Flags<AnimEffectFlag> flags, float startZoru,
                                 float endZoru, xAnimEffectCB callback, u32 userDataSize = 0);

// Tables as data

/// User flags in a row: a number, or the owner's own enumerator or `Flags`.
struct xAnimUserWord {
    u32 value = 0;

    constexpr xAnimUserWord(u32 number = 0) : value(number) {}
    template <class Bit>
    constexpr xAnimUserWord(Flags<Bit> bits) : value(bits.raw()) {}
    template <class Bit>
    requires std::is_enum_v<Bit>
    constexpr xAnimUserWord(Bit bit) : value(static_cast<u32>(bit)) {}
};

struct xAnimStateRow {
    const char* name = nullptr;
    Flags<AnimStateFlag> flags = AnimStateFlag::Hold;
    xAnimUserWord userFlags = {};
    float speed = 1.0f;
    const float* boneWeights = nullptr;
    const float* boneTable2 = nullptr;
    float fadeRecip = 0.0f;
    const xAnimBoneBlend* fadeOffsets = nullptr;
    void* userData = nullptr;
    xAnimBeforeEnterCB beforeEnter = xAnimDefaultBeforeEnter;
    xAnimStateCB stateCallback = nullptr;
    xAnimPoseCB beforeAnimMatrices = nullptr;
};

struct xAnimTransitionRow {
    const char* from = nullptr;
    const char* to = nullptr;
    xAnimCondition when = nullptr;
    xAnimAction then = nullptr;
    u16 priority = 0;
    float blend = 0.0f;  ///< Seconds.
    Flags<AnimTransitionFlag> flags = {};
    xAnimUserWord userFlags = {};
    float srcZoru = 0.0f;
    float destZoru = 0.0f;
    u16 queuePriority = 0;
    const xAnimBoneBlend* blendOffsets = nullptr;
};

xAnimState* xAnimTableNewState(xAnimTable* table, const xAnimStateRow& row);
xAnimTransition* xAnimTableNewTransition(xAnimTable* table, const xAnimTransitionRow& row);

/// Rows are added in order, so among equal priorities the later transition wins.
void xAnimTableAddStates(xAnimTable* table, std::span<const xAnimStateRow> rows);
void xAnimTableAddTransitions(xAnimTable* table, std::span<const xAnimTransitionRow> rows);

/// A new table with these rows.
xAnimTable* xAnimTableBuild(const char* name, std::span<const xAnimStateRow> states,
                            std::span<const xAnimTransitionRow> transitions = {});

namespace animRowsDetail {
template <class Part>
inline constexpr std::size_t rowCount = std::extent_v<Part>;
template <class Row, std::size_t count>
inline constexpr std::size_t rowCount<std::array<Row, count>> = count;
}  // namespace animRowsDetail

/// One table of rows out of several, in order: pieces that several tables share, joined with a
/// table's own. Each part is an array of rows (plain or `std::array`) of the same kind.
template <class Row, class... Parts>
constexpr auto joinRows(const Parts&... parts) {
    std::array<Row, (animRowsDetail::rowCount<Parts> + ...)> joined{};
    auto next = joined.begin();
    ((next = std::copy(std::begin(parts), std::end(parts), next)), ...);
    return joined;
}

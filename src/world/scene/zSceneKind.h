#pragma once

/// What the scene needs to know of a kind of object in order to build it, run it, reset it and
/// save it. Each kind is one row in zSceneKinds.cpp.

#include <functional>
#include <new>
#include <span>

#include "foundation/text/xStrHash.h"
#include "world/events/xBase.h"

struct xScene;
struct zScene;
struct zSceneObjectInstanceDesc;

using SceneKind = zSceneObjectInstanceDesc;

/// Creates all objects of a kind and hands each to `zSceneSet`.
using SceneInitFunc = void (*)(zScene* scene, const SceneKind& kind);

/// Any of the object functions may be null.
struct zSceneObjectInstanceDesc {
    const char* name = nullptr;
    BaseType baseType = BaseType::Unknown;
    AssetType assetType = AssetType::None;
    u32 dynamicType = 0;  ///< For `AssetType::Dynamic`: the hash that its assets carry.

    SceneInitFunc sceneInit = nullptr;
    u32 recordSize = 0;
    xBase* (*construct)(void* memory) = nullptr;

    bool (*init)(xBase* object, AssetView asset) = nullptr;  ///< False for an unusable asset.
    void (*setup)(xBase* object, zScene* scene) = nullptr;
    void (*reset)(xBase* object, zScene* scene) = nullptr;  ///< Null: it is sent Reset, forced.
    void (*save)(xBase* object, xSerial* serial) = nullptr;
    void (*load)(xBase* object, xSerial* serial) = nullptr;
    void (*update)(xBase* object, xScene* scene, float dt) = nullptr;
    bool (*updatesInPause)(xBase* object) = nullptr;
};

/// Writes a row from a record type and its functions, and makes the casts for them:
///
///     Kind<zPendulum>("Pendulum", BaseType::Pendulum, AssetType::Pendulum, build)
///         .init<zPendulum_Init>()
///         .setup<zPendulum_Reset, zPendulum_Setup>()
///         .state<zPendulum_Save, zPendulum_Load>()
///
/// A function may be a member function, may take a base class of the record, and may take the
/// record alone if it has no use for the other arguments.
template <class Record>
class Kind {
public:
    constexpr Kind(const char* name, BaseType baseType, AssetType assetType, SceneInitFunc build)
        : row_{.name = name,
               .baseType = baseType,
               .assetType = assetType,
               .dynamicType = assetType == AssetType::Dynamic ? xStrHash(name) : 0,
               .sceneInit = build,
               .recordSize = sizeof(Record),
               .construct = construct} {}

    template <auto Init>
    constexpr Kind init() const {
        return with(&SceneKind::init, call<Init, bool, AssetView>);
    }

    /// The steps run in the order given.
    template <auto... Steps>
    constexpr Kind setup() const {
        return with(&SceneKind::setup, callInOrder<Steps...>);
    }

    template <auto Reset>
    constexpr Kind reset() const {
        return with(&SceneKind::reset, call<Reset, void, zScene*>);
    }

    /// `Save` must write as many bits as `Load` reads, and change nothing.
    template <auto Save, auto Load>
    constexpr Kind state() const {
        return with(&SceneKind::save, call<Save, void, xSerial*>)
            .with(&SceneKind::load, call<Load, void, xSerial*>);
    }

    template <auto Update>
    constexpr Kind update() const {
        return with(&SceneKind::update, call<Update, void, xScene*, float>);
    }

    /// Objects that pass `Test` are updated while the game is paused too.
    template <auto Test>
    constexpr Kind inPauseIf() const {
        return with(&SceneKind::updatesInPause, call<Test, bool>);
    }

    constexpr operator SceneKind() const { return row_; }

private:
    static xBase* construct(void* memory) { return new (memory) Record(); }

    template <auto Function, class Result, class... Arguments>
    static Result call(xBase* object, [[maybe_unused]] Arguments... arguments) {
        auto* record = static_cast<Record*>(object);
        if constexpr (std::is_invocable_v<decltype(Function), Record*, Arguments...>) {
            return std::invoke(Function, record, arguments...);
        } else {
            return std::invoke(Function, record);
        }
    }

    template <auto... Steps>
    static void callInOrder(xBase* object, zScene* scene) {
        (call<Steps, void>(object, scene), ...);
    }

    template <class Function>
    constexpr Kind with(Function SceneKind::*slot, std::type_identity_t<Function> function) const {
        Kind copy = *this;
        copy.row_.*slot = function;
        return copy;
    }

    SceneKind row_;
};

/// The kinds that have an asset type of their own, in the order of building.
extern const std::span<const SceneKind> sInitTable;

/// The kinds that `DYNA` assets describe. They are built after the others.
extern const std::span<const SceneKind> dynamic_types;

/// A row without functions for a base type that scenes do not build.
const SceneKind& zSceneKindOf(BaseType type);

inline bool BaseTypeNeedsUpdate(BaseType type) {
    return zSceneKindOf(type).update != nullptr;
}

#pragma once

// What the fuzz targets that play their input in a sample scene share: the game, entered there, and
// a stand-in.
//
// A stand-in is an input that stands in for the asset of one object of a sample scene. The object
// is built from it as the scene builds its objects, through its kind's init with the refusal
// cleared; an init that refuses must say which check failed. An object that is accepted is set up
// and plays its part in the scene, and is then put back as it was. The scene is built anew now and
// then, since every build takes from the scene's memory.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "collision/grid/xGrid.h"
#include "collision/grid/zGrid.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "render/camera/zCameraFly.h"
#include "tests/harness/Game.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneKind.h"

/// A scene that has just been entered pays the controller no heed for a while.
constexpr float entrySeconds = 5.0f;

/// Plays a scene just entered on until it heeds the controller: for a while, and then for as long
/// as a fly-through over it plays, during which the hero is not to be set down.
inline void awaitEntry(Game& game) {
    game.runSeconds(entrySeconds);
    game.runUntil([] { return !zcam_fly; });
}

/// The game, entered in that scene when first asked for, once it heeds the controller. There is
/// one game in a process.
inline Game& enteredGame(const char* sceneCode) {
    static Game game({.scene = sceneCode});
    [[maybe_unused]] static const bool entered = (awaitEntry(game), true);
    return game;
}

/// Whether the hero can be set down at `place`: inside the box of the scene's level. A damaged
/// asset may put an object anywhere, or nowhere.
inline bool withinLevel(const xVec3& place) {
    const xBox box = xEnvGetBBox(globals.sceneCur->env);
    const auto between = [](float low, float value, float high) {
        return low <= value && value <= high;  // False for a NaN.
    };
    return between(box.lower.x, place.x, box.upper.x) &&
           between(box.lower.y, place.y, box.upper.y) && between(box.lower.z, place.z, box.upper.z);
}

/// Stops the run when the hero's position or the camera's is no longer a number: the hero is lost
/// for good, or the scene can no longer be seen, and whatever the input did is a fault.
inline void requireHeroInSight(const Game& game) {
    const auto isNumber = [](const xVec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (!isNumber(game.playerPosition()) || !isNumber(globals.camera.matrix.pos)) {
        std::abort();
    }
}

/// An event for the object, and how long the scene plays on after it.
struct Command {
    Event event;
    EventParams params;
    int frames = 20;
};

class StandIn {
public:
    using Chooser = std::function<bool(const xBase&)>;
    using Init = std::function<bool(xBase*, AssetView)>;
    using Listing = std::function<void(xBase&)>;

    /// Builds so many objects before the scene is built anew.
    static constexpr int buildsPerScene = 64;

    /// The object is the first of its kind in the scene that `chooses`.
    StandIn(
        const char* sceneCode, BaseType type, Chooser chooses = [](const xBase&) { return true; })
        : sceneCode_(sceneCode),
          kind_(zSceneKindOf(type)),
          chooses_(std::move(chooses)),
          game_(enteredGame(sceneCode)) {
        choose();
    }

    /// Undoes what the input changed beyond the object, before the scene is built anew.
    void beforeRebuilding(std::function<void()> undo) { beforeRebuilding_ = std::move(undo); }

    /// For a kind whose objects a manager lists by a place that they keep themselves: the object
    /// leaves the list before it is built, and is listed again once it is set up or put back.
    void listedBy(Listing leave, Listing enter) {
        leave_ = std::move(leave);
        enter_ = std::move(enter);
    }

    /// Whether the scene has an object that the stand-in can take the place of.
    static bool canStandIn(BaseType type) { return !globals.sceneCur->objectsOf(type).empty(); }

    Game& game() { return game_; }
    xBase& object() { return *object_; }
    const SceneKind& kind() const { return kind_; }

    /// The asset that the object was built from.
    AssetView ownAsset() const { return xSTFindAsset(saved_.id); }

    /// Builds the object from the input through `init`, by default its kind's, and sets it up
    /// when that accepts it. A refused object is put back at once. As in a scene, a dynamic asset
    /// that names another kind is not given to this one.
    bool build(std::span<const u8> input, const Init& init = {}) {
        // Another stand-in may have built the scene anew, or the object may have moved on since.
        choose();
        bytes_.assign(input.begin(), input.end());
        const AssetView asset(saved_.id, kind_.assetType, bytes_.data(),
                              static_cast<u32>(bytes_.size()));
        if (!describesKind(asset)) {
            return false;
        }
        // As a scene gives every object's asset its kind's base type before building.
        if (auto* head = asset.record<xBaseAsset>()) {
            head->baseType = kind_.baseType;
        }
        leaveGrids();
        leaveList();
        xBase* object = kind_.construct ? kind_.construct(record_) : object_;
        clearAssetRefusal();
        const bool accepted = init ? init(object, asset) : kind_.init(object, asset);
        if (!accepted) {
            if (!assetRefusal()) {
                std::abort();  // Refused without saying why.
            }
            putBack();
            return false;
        }
        if (kind_.setup) {
            kind_.setup(object, globals.sceneCur);
        }
        enterList();
        return true;
    }

    /// Sends the object each event in turn, with the scene playing on after each, until what it
    /// did leads the game out of the scene.
    void play(std::span<const Command> commands, EventWidget widget = {}) {
        for (const auto& [event, params, frames] : commands) {
            if (left_) {
                return;
            }
            zEntEvent(object_, event, params, widget);
            runFrames(frames);
        }
    }

    /// Plays the scene on, and stops as soon as the game sets out to leave it: the object is gone
    /// then, even when the same scene is entered again. False when it has left.
    bool runFrames(int frames) {
        left_ = left_ || game_.runUntil([] { return !playsTheScene(); },
                                        static_cast<float>(frames) * nominalFrameStep);
        return !left_;
    }

    /// Whether the object has been left behind with its scene.
    bool left() const { return left_; }

    /// The object as it was before the build. When what it did took the game out of the scene,
    /// or the scene has seen enough builds, the scene is then built anew.
    void putBack() {
        const bool stayed = !left_ && game_.sceneCode() == sceneCode_;
        if (stayed) {
            restore();
        }
        if (!stayed || ++builds_ == buildsPerScene) {
            if (beforeRebuilding_) {
                beforeRebuilding_();
            }
            game_.runUntil(playsTheScene);
            game_.switchScene(sceneCode_);
            awaitEntry(game_);
            choose();
            builds_ = 0;
        }
    }

private:
    /// The menus that come up over a scene keep it.
    static bool playsTheScene() {
        switch (zGameModeGet()) {
            case eGameMode::Game:
                break;
            case eGameMode::Pause:
            case eGameMode::Stall:
                return true;
            default:
                return false;
        }
        switch (zGameStateGet()) {
            case GameState::SceneSwitch:
            case GameState::Dead:
            case GameState::Exit:
            case GameState::GameOver:
                return false;
            default:
                return true;
        }
    }

    void restore() {
        leaveGrids();
        leaveList();
        std::memcpy(record_, savedBytes_.data(), kind_.recordSize);
        enterList();
        if (isEntity_) {
            // It left the cell that it remembers.
            auto* ent = static_cast<xEnt*>(object_);
            xGridBoundInit(&ent->gridLink, ent);
            zGridUpdateEnt(ent);
        }
    }

    bool describesKind(const AssetView& asset) const {
        if (kind_.assetType != AssetType::Dynamic) {
            return true;
        }
        const auto* head = asset.record<xDynAsset>();
        return head && head->type == kind_.dynamicType;
    }

    /// An entity is filed in the scene's grids by its own link, which the next build starts
    /// afresh.
    void leaveGrids() {
        if (isEntity_) {
            xGridRemove(&static_cast<xEnt*>(object_)->gridLink);
        }
    }

    /// Where the object's record begins: before its head, for a kind with virtual functions. The
    /// scene's block of the kind is made of whole records.
    u8* recordOf(xBase* object) const {
        auto* head = reinterpret_cast<u8*>(object);
        const auto* block =
            static_cast<const u8*>(globals.sceneCur->baseList[static_cast<int>(kind_.baseType)]);
        return block ? head - (head - block) % kind_.recordSize : head;
    }

    void leaveList() {
        if (listed_ && leave_) {
            leave_(*object_);
        }
        listed_ = false;
    }

    void enterList() {
        if (!listed_ && enter_) {
            enter_(*object_);
        }
        listed_ = true;
    }

    void choose() {
        object_ = nullptr;
        listed_ = true;
        left_ = false;
        for (xBase* candidate : globals.sceneCur->objectsOf(kind_.baseType)) {
            if (chooses_(*candidate)) {
                object_ = candidate;
                break;
            }
        }
        if (!object_) {
            std::abort();  // The scene has no such object.
        }
        saved_ = *object_;
        isEntity_ = entityCast(object_) != nullptr;
        record_ = recordOf(object_);
        savedBytes_.assign(record_, record_ + kind_.recordSize);
    }

    std::string sceneCode_;
    const SceneKind& kind_;
    Chooser chooses_;
    std::function<void()> beforeRebuilding_;
    Listing leave_;
    Listing enter_;
    bool listed_ = true;  ///< By the manager that `listedBy` names.
    bool left_ = false;
    Game& game_;
    xBase* object_ = nullptr;
    u8* record_ = nullptr;  ///< The object's whole record.
    xBase saved_;
    bool isEntity_ = false;
    std::vector<u8> savedBytes_;
    std::vector<u8> bytes_;
    int builds_ = 0;
};

/// For a target whose input's first byte chooses one of several kinds of the scene's objects: one
/// stand-in for each kind, made when first needed.
class StandInsOfKinds {
public:
    /// Called once for each stand-in that is made.
    using Prepare = std::function<void(StandIn&)>;

    StandInsOfKinds(const char* sceneCode, std::span<const BaseType> kinds, Prepare prepare = {})
        : sceneCode_(sceneCode),
          kinds_(kinds),
          prepare_(std::move(prepare)),
          standIns_(kinds.size()) {}

    /// The rest of the input is the asset. The stand-in, when the scene has an object of the
    /// chosen kind and the object accepts the asset; null otherwise.
    StandIn* build(std::span<const u8> input) {
        if (input.empty()) {
            return nullptr;
        }
        const std::size_t index = input[0] % kinds_.size();
        enteredGame(sceneCode_);
        std::unique_ptr<StandIn>& standIn = standIns_[index];
        if (!standIn && StandIn::canStandIn(kinds_[index])) {
            standIn = std::make_unique<StandIn>(sceneCode_, kinds_[index]);
            if (prepare_) {
                prepare_(*standIn);
            }
        }
        return standIn && standIn->build(input.subspan(1)) ? standIn.get() : nullptr;
    }

private:
    const char* sceneCode_;
    std::span<const BaseType> kinds_;
    Prepare prepare_;
    std::vector<std::unique_ptr<StandIn>> standIns_;
};

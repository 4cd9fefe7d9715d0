/*
 * Builds entities straight from assets described in code, so a test can set up and step just the
 * ones it needs. Models and other assets are named on the scene first; start then makes the game
 * from it, and only after that can entities be built. Building enters an entity in the scene's
 * hashtable, then sets it up and resets it. Time passes for these entities only through run.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <optional>

#include "collision/grid/zGrid.h"
#include "render/model/xModel.h"
#include "tests/harness/Game.h"
#include "world/entity/zEnt.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneObjHashtable.h"

MATCHER_P2(IsWithin, tolerance, expected, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << "), not ("
                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return (arg - expected).length() <= tolerance;
}

inline auto isAt(float x, float y, float z, float tolerance = 0.002f) {
    return IsWithin(tolerance, xVec3{x, y, z});
}

/// A running scene that stands still, with entities of no kind in it which the test steps itself.
class EntityStage : public testing::Test {
protected:
    TestScene scene;
    authoring::Name cube = scene.block();
    std::optional<Game> game;

    /// Ends the description of the scene.
    void start() {
        game.emplace(scene);
        xModelInstStaticAlloc = true;
    }

    static zScene* world() { return globals.sceneCur; }

    // The caller may still change the returned asset until it is built. Identifiers count up from
    // 1 in the order of description.
    xEntAsset& describe(const authoring::Name& model, const xVec3& pos = {}) {
        xEntAsset& asset = assets_.emplace_back();
        asset.id = static_cast<u32>(assets_.size());
        asset.baseFlags = BaseFlag::Enabled;
        asset.flags = EntFlag::Visible;
        asset.pos = pos;
        asset.scale = g_Onez;
        asset.modelID = model.id;
        return asset;
    }

    // The entity keeps a pointer to the caller's links, so they must outlive it.
    zEnt& build(xEntAsset& asset, AssetType type, std::span<xLinkAsset> links = {}) {
        zEnt& ent = ents_.emplace_back();
        asset.linkCount = static_cast<u8>(links.size());
        if (!zEntInit(&ent, &asset, type)) {
            throw std::runtime_error("the entity has no model");
        }
        ent.link = links.data();
        zSceneObjHashtableAdd(ent.id, &ent);
        zEntSetup(&ent);
        zEntReset(&ent);
        return ent;
    }

    zEnt& build(AssetType type, const authoring::Name& model, const xVec3& pos = {}) {
        return build(describe(model, pos), type);
    }

    /// Lays the grids over all that has been built.
    void layGrids() {
        // The box spans the entities, so it is right only after the last one is built.
        zGridExit(world());
        xQuickCullInit(xEntGetAllEntsBox());
        zGridInit(world());
        for (zEnt& ent : ents_) {
            ent.boundUpdate(&ent, xEntGetPos(&ent));
        }
    }

    /// Updates them in the order of building.
    void run(float seconds) {
        // Rounds to whole frames, so passing nominalFrameStep gives exactly one.
        for (long frame = std::lround(seconds / nominalFrameStep); frame > 0; --frame) {
            for (zEnt& ent : ents_) {
                ent.update(&ent, world(), nominalFrameStep);
            }
        }
    }

    std::deque<zEnt>& entities() { return ents_; }

private:
    // Growing a deque at its end moves no element, so references handed out earlier stay valid.
    std::deque<xEntAsset> assets_;
    std::deque<zEnt> ents_;
};

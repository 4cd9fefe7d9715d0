#pragma once

/// The hero's bungee jump. A hook catches him in the air, and he bounces below it on a damped
/// spring, swaying and diving, until he lets go and is flung to a drop-off point.

#include "world/events/xBase.h"

struct xAnimTable;
struct xEnt;
struct xIniFile;
struct xScene;

namespace bungee_state {

struct hook_asset;

/// It sends itself Mount when it catches the hero, and Dismount when he is off the cord.
struct hook_type : xBase {
    static constexpr BaseType kind = BaseType::BungeeHook;

    const hook_asset* asset = nullptr;
    xEnt* ent = nullptr;  ///< Without it, the hook catches nobody.
};

/// False for an asset that is too short, or one of whose numbers is none.
bool load(hook_type* hook, AssetView asset);

/// The settings give the animations their blend times, so they come first.
void load_settings(const xIniFile& ini);
void insert_animations(xAnimTable& table);

/// At the start of a scene, of a life, and at the end of the scene.
void init();
void reset();
void destroy();

/// Both are true while a jump stands in for the player's own step and drawing.
bool update(xScene* scene, float dt);
bool render();

bool active();

/// Neither on the cord nor still flying to the drop-off point.
bool landed();
void stop();

}  // namespace bungee_state

#pragma once

/// The textures of the menus.

#include "authoring/Package.h"
#include "authoring/art/Image.h"
#include "authoring/objects/UI.h"
#include "sample/worlds.h"
#include "world/flow/zScreens.h"

namespace sample {

/// The resident ones.
namespace pictures {
inline constexpr const char* veil = "ui_veil";
inline constexpr const char* memoryCard = savingIconTexture;
inline constexpr const char* taskLocked = "ui_task_locked";
inline constexpr const char* taskOpen = "ui_task_open";
inline constexpr const char* taskDone = "ui_task_done";
inline constexpr const char* taskGlow = "ui_task_glow";
inline constexpr const char* sock = "ui_sock";
}  // namespace pictures

/// Those, the worlds' pictures, and the background of the loading screen.
void addMenuPictures(authoring::Package& package);

authoring::Name thumbnailOf(const World& world);

/// Each is made for the size of its rectangle, on first use.
authoring::Name panelTexture(authoring::Package& package, const authoring::ScreenRect& area);
authoring::Name highlightTexture(authoring::Package& package, const authoring::ScreenRect& area);

/// The game's name, four times as wide as high.
authoring::Image titleLettering();

}  // namespace sample

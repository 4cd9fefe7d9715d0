#pragma once

/// The pause screen's list of worlds and their tasks, from which the player travels by taxi. It is
/// put together from objects that are found by name, any of which may be absent.

#include "platform/base/types.h"

/// The camera object that a task's arrival looks through.
inline constexpr const char* taskCameraName = "STARTCAM";

/// A task slot's highlight is named by one of these and the slot's two digits, by how many tasks
/// its world gives: eight, or two or one for the levels of the bosses.
namespace taskGlowStem {
inline constexpr const char* ofEight = "TASK GLOW UI ";
inline constexpr const char* ofTwo = "TASK GLOW UI BOSS ";
inline constexpr const char* ofOne = "TASK GLOW UI SMALLBOSS ";
}  // namespace taskGlowStem

class xSerial;
struct xIniFile;
struct zScene;

/// The values of a task's counter. With any other, its slot shows nothing.
enum class TaskStatus : s16 { Locked = 0, Open = 1, Done = 2, OpenAgain = 3 };

/// Reads "Menu01" to "Menu15": a world's prefix, then the scene number of each of its tasks.
void zUI_ParseINI(const xIniFile* ini);

void zUI_ScenePortalInit(zScene* scene);

/// The screen will open on the scene's world, at its first task.
void zUI_ScenePortalSetToCurrentLevel(zScene* scene);

/// For each frame of the pause.
void zUI_ScenePortalUpdate();

/// The task counters, all hundred of them.
void zUI_ScenePortalSave(xSerial* serial);
void zUI_ScenePortalLoad(xSerial* serial);

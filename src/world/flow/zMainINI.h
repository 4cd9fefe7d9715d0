#pragma once

/// QZ.INI: the start scene, the development switches and the tuning values. They are read once, at
/// start-up, into `globals` and into the modules that they tune.

#include <string_view>

struct xIniFile;

extern bool sShowMenuOnBoot;
extern bool gGameSfxReport;

/// A missing file counts as an empty one. A `scene` that is not empty overrides the file's `BOOT`
/// and skips the front-end.
/// The disc file of the game's settings.
inline constexpr const char* settingsFileName = "QZ.INI";

void zMainReadINI(std::string_view scene);

/// Sets everything that the file can set, to its default where the key is absent.
void zMainApplyINI(const xIniFile* ini);

#pragma once

/// Why an object's init refused its asset. The check that fails names itself here ("a half
/// extent below 0"), and the scene's loader puts that name in the line that leaves the object
/// out. One at a time: the loader clears it before each init.

/// Keeps the failed check, formatted as by printf, and returns false, so that an init can
/// `return refuseAsset("...")`.
[[gnu::format(printf, 1, 2)]] bool refuseAsset(const char* failedCheck, ...);

/// The check named since the last clear, or null when none was.
const char* assetRefusal();

void clearAssetRefusal();

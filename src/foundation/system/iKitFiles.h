#pragma once

/// The plug-in through which the graphics kit reads files from the disc. While the kit is open,
/// `RwOsGetFileInterface` has buffered, read-only functions in the manner of the C library's.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

enum class FileAccess : u32 { Read = 0x1, Write = 0x2, Create = 0x4, Truncate = 0x8 };

/// Between `RwEngineInit` and `RwEngineOpen`.
bool DolphinInstallFileSystem();

/// From a text such as "rb" or "w+". Empty for any other, and for null.
Flags<FileAccess> dlAccessToMode(const char* access);

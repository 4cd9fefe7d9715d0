#pragma once

/// Starting and stopping the kit, and the services that it shares with the game: memory, files and
/// plug-ins. Scene objects, streams and collision work without any of it having been started.

#include "platform/kit/types.h"

struct RwMemoryFunctions {
    void* (*allocate)(std::size_t size) = nullptr;
    void (*free)(void* block) = nullptr;
    void* (*reallocate)(void* block, std::size_t size) = nullptr;
    void* (*allocateZeroed)(std::size_t count, std::size_t size) = nullptr;
};

/// How files are reached by name. All are null until a plug-in fills them in.
struct RwFileFunctions {
    bool (*exists)(const char* name) = nullptr;
    void* (*open)(const char* name, const char* access) = nullptr;
    int (*close)(void* file) = nullptr;
    std::size_t (*read)(void* to, std::size_t size, std::size_t count, void* file) = nullptr;
    std::size_t (*write)(const void* from, std::size_t size, std::size_t count,
                         void* file) = nullptr;
    char* (*gets)(char* buffer, int capacity, void* file) = nullptr;
    int (*puts)(const char* text, void* file) = nullptr;
    int (*eof)(void* file) = nullptr;
    int (*seek)(void* file, long offset, int whence) = nullptr;
    int (*flush)(void* file) = nullptr;
    int (*tell)(void* file) = nullptr;
};

struct RwDeviceConfig {
    const void* renderMode = nullptr;
    u32 pixelFormat = 0;
    u32 commandBufferSize = 0;
};

struct RwVideoMode {
    int width = 0;
    int height = 0;
    int depth = 0;
};

/// The screen as the game sees it, whatever the size of the window.
inline constexpr RwVideoMode rwScreenMode = {.width = 640, .height = 480, .depth = 32};

/// The kit keeps its records on the host's heap, so `memory` goes unused. The steps follow in the order of this list, and
/// each fails when taken out of turn.
bool RwEngineInit(const RwMemoryFunctions* memory, u32 flags, u32 arenaSize);
bool RwEngineOpen(const RwDeviceConfig* device);
bool RwEngineStart();
bool RwEngineStop();
bool RwEngineClose();
bool RwEngineTerm();

/// Geometry keeps its own device buffers, so there is no arena to size.
inline bool RwResourcesSetArenaSize(u32 /*size*/) {
    return true;
}

/// There is one video mode, number 0.
int RwEngineGetCurrentVideoMode();
bool RwEngineGetVideoModeInfo(RwVideoMode* info, int mode);

RwFileFunctions* RwOsGetFileInterface();

/// Gets the offset that its plug-in was registered under. An open that fails fails RwEngineOpen.
using RwPluginCallBack = bool (*)(int offset);

/// Between RwEngineInit and RwEngineOpen: reserves `size` zeroed bytes and returns their offset.
/// Negative at any other time, or when `id` is taken.
int RwEngineRegisterPlugin(std::size_t size, u32 id, RwPluginCallBack open, RwPluginCallBack close);

/// A plug-in's bytes, from its open to its close.
void* rwEngineGetPluginData(int offset);

/// These are built in. Like any plug-in, they attach between RwEngineInit and RwEngineOpen.
bool RpWorldPluginAttach();
bool RpCollisionPluginAttach();
bool RpSkinPluginAttach();
bool RpHAnimPluginAttach();
bool RpMatFXPluginAttach();
bool RpUserDataPluginAttach();
bool RpPTankPluginAttach();

/// A pool of equal entries that grows a block at a time.
struct RwFreeList;

/// Null unless the sizes are positive and the alignment is a power of two.
RwFreeList* RwFreeListCreate(std::size_t entrySize, std::size_t entriesPerBlock,
                             std::size_t alignment);
void RwFreeListDestroy(RwFreeList* list);
void* rwFreeListTake(RwFreeList* list);
void rwFreeListRelease(RwFreeList* list, void* entry);

enum class RwError { None, BadStream };

/// The last error since the previous call.
RwError RwErrorGet();
void rwErrorSet(RwError error);

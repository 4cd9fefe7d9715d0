/*
 * Steps the kit through its stages, keeps the plug-ins with their data, and hands out pooled
 * memory. One static record holds the stage, the plug-ins and the last error, and advance guards
 * each change of stage. Plug-ins register while the stage is Initialised, are opened in that order
 * by RwEngineOpen and closed in reverse by RwEngineClose. Free lists stand apart from all this and
 * work at any stage.
 */
#include "platform/kit/engine.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

// The blocks own the memory, and freeEntries points into them at what is not taken. Growing
// `blocks` moves the inner vectors but not their bytes, so entries stay where they are.
struct RwFreeList {
    std::size_t entrySize;  ///< A multiple of the alignment.
    std::size_t entriesPerBlock;
    std::size_t alignment;
    std::vector<std::vector<u8>> blocks;
    std::vector<void*> freeEntries;
};

namespace {

enum class Stage { Off, Initialised, Open, Started };

struct Plugin {
    u32 id;
    int offset;
    RwPluginCallBack open;
    RwPluginCallBack close;
};

struct Engine {
    Stage stage = Stage::Off;
    RwFileFunctions files;
    std::vector<Plugin> plugins;
    std::vector<u8> pluginData;
    RwError error = RwError::None;
} engine;

// Leaves the stage alone when it is not `from`, so a step out of turn changes nothing.
bool advance(Stage from, Stage to) {
    if (engine.stage != from) {
        return false;
    }
    engine.stage = to;
    return true;
}

// Registering can move pluginData, so it must end before plug-ins hold pointers into it.
bool pluginsMayAttach() {
    return engine.stage == Stage::Initialised;
}

/// Closes the first `count` plug-ins, last opened first.
void closePlugins(std::size_t count) {
    while (count > 0) {
        const Plugin& plugin = engine.plugins[--count];
        if (plugin.close != nullptr) {
            plugin.close(plugin.offset);
        }
    }
}

bool openPlugins() {
    for (std::size_t i = 0; i < engine.plugins.size(); ++i) {
        const Plugin& plugin = engine.plugins[i];
        if (plugin.open != nullptr && !plugin.open(plugin.offset)) {
            // The plug-in that failed is not closed itself: if the third fails, i is 2 and
            // plug-ins 1 and 0 are closed.
            closePlugins(i);
            return false;
        }
    }
    return true;
}

void addBlock(RwFreeList& list) {
    const std::size_t size = list.entrySize * list.entriesPerBlock;
    // The spare bytes let std::align move the start up: ten entries of 48 bytes aligned to 16 need
    // 480 bytes and get 496.
    std::size_t room = size + list.alignment;
    void* start = list.blocks.emplace_back(room).data();
    u8* const first = static_cast<u8*>(std::align(list.alignment, size, start, room));
    // Pushed from last to first, since entries are taken from the back: a new block is then handed
    // out from its lowest address up.
    for (std::size_t i = list.entriesPerBlock; i > 0; --i) {
        list.freeEntries.push_back(first + (i - 1) * list.entrySize);
    }
}

}  // namespace

bool RwEngineInit(const RwMemoryFunctions* /*memory*/, u32 /*flags*/, u32 /*arenaSize*/) {
    return advance(Stage::Off, Stage::Initialised);
}

bool RwEngineOpen(const RwDeviceConfig* /*device*/) {
    // The stage moves on only after every plug-in has opened, so a failed open leaves it at
    // Initialised.
    return engine.stage == Stage::Initialised && openPlugins() &&
           advance(Stage::Initialised, Stage::Open);
}

bool RwEngineStart() {
    return advance(Stage::Open, Stage::Started);
}

bool RwEngineStop() {
    return advance(Stage::Started, Stage::Open);
}

bool RwEngineClose() {
    if (!advance(Stage::Open, Stage::Initialised)) {
        return false;
    }
    // Plug-ins stay registered and their bytes keep their values, ready for another RwEngineOpen.
    closePlugins(engine.plugins.size());
    return true;
}

bool RwEngineTerm() {
    if (!advance(Stage::Initialised, Stage::Off)) {
        return false;
    }
    // The allocator stays: blocks that came from it may still be given back.
    engine.plugins.clear();
    // Emptied so that the next offsets start from 0 and the bytes grown for them are zero again.
    engine.pluginData.clear();
    return true;
}

int RwEngineGetCurrentVideoMode() {
    return 0;
}

bool RwEngineGetVideoModeInfo(RwVideoMode* info, int mode) {
    if (mode != RwEngineGetCurrentVideoMode()) {
        return false;
    }
    *info = rwScreenMode;
    return true;
}

RwFileFunctions* RwOsGetFileInterface() {
    return &engine.files;
}

int RwEngineRegisterPlugin(std::size_t size, u32 id, RwPluginCallBack open,
                           RwPluginCallBack close) {
    const auto hasId = [id](const Plugin& plugin) { return plugin.id == id; };
    if (!pluginsMayAttach() || std::ranges::any_of(engine.plugins, hasId)) {
        return -1;
    }
    const int offset = static_cast<int>(engine.pluginData.size());
    // Rounding up keeps the next offset aligned for any ordinary type: where that alignment is 16,
    // a plug-in of 20 bytes at offset 0 puts the next at 32.
    engine.pluginData.resize(offset + roundUp(size, alignof(std::max_align_t)));
    engine.plugins.push_back({id, offset, open, close});
    return offset;
}

void* rwEngineGetPluginData(int offset) {
    return engine.pluginData.data() + offset;
}

bool RpWorldPluginAttach() {
    return pluginsMayAttach();
}

bool RpCollisionPluginAttach() {
    return pluginsMayAttach();
}

bool RpSkinPluginAttach() {
    return pluginsMayAttach();
}

bool RpHAnimPluginAttach() {
    return pluginsMayAttach();
}

bool RpMatFXPluginAttach() {
    return pluginsMayAttach();
}

bool RpUserDataPluginAttach() {
    return pluginsMayAttach();
}

bool RpPTankPluginAttach() {
    return pluginsMayAttach();
}

RwFreeList* RwFreeListCreate(std::size_t entrySize, std::size_t entriesPerBlock,
                             std::size_t alignment) {
    if (entrySize == 0 || entriesPerBlock == 0 || !std::has_single_bit(alignment)) {
        return nullptr;
    }
    // The entry size is rounded up so that neighbours are aligned too: 20 bytes at alignment 16
    // take 32.
    return new RwFreeList{roundUp(entrySize, alignment), entriesPerBlock, alignment};
}

// Entries still taken go with their blocks, and no destructors are run for what they hold.
void RwFreeListDestroy(RwFreeList* list) {
    delete list;
}

// The entry released last is taken first, with its old bytes still in it, so the caller must
// initialise it.
void* rwFreeListTake(RwFreeList* list) {
    if (list->freeEntries.empty()) {
        addBlock(*list);
    }
    void* const entry = list->freeEntries.back();
    list->freeEntries.pop_back();
    return entry;
}

// Nothing is checked: the entry must come from this list and be released once, or two takers would
// share it.
void rwFreeListRelease(RwFreeList* list, void* entry) {
    list->freeEntries.push_back(entry);
}

RwError RwErrorGet() {
    return std::exchange(engine.error, RwError::None);
}

void rwErrorSet(RwError error) {
    engine.error = error;
}

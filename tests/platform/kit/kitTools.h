/*
 * Turns written art into kit objects: the bytes are opened as a stream, the wanted chunk is
 * sought, and the kit's reader builds an object whose owner destroys it with the matching kit
 * function.
 */
#pragma once

/// Loading kit objects straight from art, and owning them for the length of a test.

#include <memory>

#include "authoring/streams/streams.h"
#include "platform/kit/atomic.h"
#include "platform/kit/stream.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"

namespace kitTools {

// The destroying function is part of the value, so an owner cannot be made without naming one. An
// empty owner never calls it.
template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

template <class Object>
Owned<Object> read(std::span<const u8> bytes, RwChunkType type, Object* (*reader)(RwStream*),
                   void (*destroy)(Object*)) {
    const Owned<RwStream> stream = {RwStreamOpen(bytes.data(), bytes.size()), RwStreamClose};
    // Yields an empty owner if the chunk is not found. The stream closes after the reader has
    // finished.
    return {RwStreamFindChunk(stream.get(), type) ? reader(stream.get()) : nullptr, destroy};
}

inline Owned<RpClump> readClump(std::span<const u8> bytes) {
    return read(bytes, RwChunkType::Clump, RpClumpStreamRead, RpClumpDestroy);
}

inline Owned<RpWorld> readWorld(std::span<const u8> bytes) {
    return read(bytes, RwChunkType::World, RpWorldStreamRead, RpWorldDestroy);
}

inline Owned<RwTexDictionary> readDictionary(std::span<const u8> bytes) {
    return read(bytes, RwChunkType::TexDictionary, RwTexDictionaryStreamRead,
                RwTexDictionaryDestroy);
}

inline Owned<RpClump> clumpOf(const authoring::Model& model) {
    // The written bytes are a temporary that lasts until reading is over.
    return readClump(authoring::writeClump(model).view());
}

}  // namespace kitTools

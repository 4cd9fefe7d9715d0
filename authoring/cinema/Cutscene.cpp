/*
 * Collects shots, actors, sounds and emitters, then writes them out as one cutscene asset made of
 * a header followed by a stream. The setters only fill the content and the manager's record;
 * finish does the writing. It puts the actors' models in the stream first, then one chunk for each
 * stretch of time, sampling every camera, motion and morph function over the chunk's frames. The
 * helpers also raise the counts and sizes in a shared xCutsceneInfo, so that is copied into the
 * header last.
 */
#include "authoring/cinema/Cutscene.h"

#include <cmath>

#include "authoring/Error.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Entity.h"
#include "authoring/sound/SoundBank.h"
#include "authoring/streams/streams.h"
#include "render/cinema/xCutsceneAsset.h"

namespace authoring {
namespace {

using Actor = Cutscene::Actor;
using Content = Cutscene::Content;

/// What one block of a track lasts, so that each chunk carries one.
constexpr float chunkSeconds = 0.896f;
constexpr std::size_t audioAlignment = 32;

// Collects the headers of a scene's cutscenes. finish appends a header and raises the count
// together, since addTo writes the count in front of them.
struct CutsceneTable : Table {
    u32 count = 0;
    Bytes headers;

    void addTo(Package& package) const override {
        package.add(AssetType::CutsceneTable, package.code() + " CUTSCENES",
                    Bytes::of(be<u32>(count)).add(headers));
    }
};

// A sound cut into blocks, where writeChunk takes the block with the chunk's own number.
struct Track {
    Name name;
    std::vector<Bytes> blocks;
};

/// A chunk's time, and the frames that cover it.
struct Span {
    float start;
    float end;

    // The start rounds down and the end goes one frame past its rounded-down value, so the frames
    // enclose the span and neighbouring chunks overlap. At 30 frames per second, 0.896 to 1.792
    // covers frames 26 to 54, which is 29 frames with both ends counted.
    int firstFrame() const { return static_cast<int>(start * cutsceneFramesPerSecond); }
    int lastFrame() const { return static_cast<int>(end * cutsceneFramesPerSecond) + 1; }
    u32 frameCount() const { return lastFrame() - firstFrame() + 1; }
};

float timeOf(int frame) {
    return static_cast<float>(frame) / cutsceneFramesPerSecond;
}

/// Cuts fall on whole frames.
int frameOf(float time) {
    // Rounds, because a product such as 2.9999 would be cut down to the frame before.
    return static_cast<int>(std::lround(time * cutsceneFramesPerSecond));
}

u32 count32(std::size_t count) {
    return static_cast<u32>(count);
}

Bytes cameraPath(const Content& content, const Span& span) {
    Bytes bytes = Bytes::of(be<u32>(span.frameCount()));
    for (int frame = span.firstFrame(); frame <= span.lastFrame(); ++frame) {
        const Cutscene::Shot* shot = &content.shots.front();
        for (const Cutscene::Shot& later : content.shots) {
            // The last shot that has started wins, which is why shots must be given in order.
            // Frames before the first start use the first shot.
            shot = frameOf(later.start) <= frame ? &later : shot;
        }
        const Cutscene::View view = shot->camera(timeOf(frame));
        const xMat4x3 at = viewFrom(view.eye, view.target);
        // A wider view gives a shorter length: 90 degrees gives 12.7, as the tangent of 45 degrees
        // is 1, and 75 degrees gives about 16.55.
        const float focalLength = 12.7f / std::tan(radians(view.fieldOfView) / 2.0f);
        bytes.add(xCutsceneCameraKey{frame, -at.right, at.up, -at.at, at.pos, xVec2{1.0f, 0.75f},
                                     focalLength});
    }
    return bytes;
}

Bytes animation(const Actor& actor, const Span& span) {
    // The clip's time starts at zero in each chunk, while the actor's motion expects time from the
    // cutscene's start.
    const Motion fromChunkStart = [&](Pose& pose, float time) {
        actor.motion(pose, span.start + time);
    };
    return Bytes::of(xCutsceneAnimHdr{})
        .add(writeClip(actor.rig, timeOf(span.frameCount()), fromChunkStart));
}

// Writes all key times first, gathering the positions on the way, because the scale in the next
// header depends on the farthest position of the whole span. Every key needs as many vertices as
// the first, whose count is the one written.
Bytes morph(const Actor::Morph& morph, const Span& span) {
    std::vector<MorphTarget> keys;
    Bytes bytes = Bytes::of(xCutsceneMorphHeader{span.frameCount(), 1});
    // Starts above zero so that a morph with every vertex at the origin doesn't lead to a division
    // by zero.
    float reach = 0.001f;
    for (int frame = span.firstFrame(); frame <= span.lastFrame(); ++frame) {
        bytes.add(xCutsceneMorphTime{timeOf(frame)});
        for (const xVec3& position : keys.emplace_back(morph.positions(timeOf(frame)))) {
            reach = std::max(reach, position.length());
        }
    }
    // No coordinate exceeds its vector's length, so the quotients fit 16 bits. With a reach of 2,
    // a coordinate of 1 is stored as 16383.
    const float scale = reach / INT16_MAX;
    bytes.add(xCutsceneVertexRange{0, count32(keys[0].size())}).padTo(cutsceneRecordAlignment);
    bytes.add(
        xCutsceneMorphValues{.vertexCount = static_cast<u16>(keys[0].size()), .scale = scale});
    for (const MorphTarget& key : keys) {
        for (const xVec3& position : key) {
            for (int axis = 0; axis < 3; ++axis) {
                bytes.add(be<s16>(static_cast<s16>(position[axis] / scale)));
            }
        }
        bytes.padTo(8 * sizeof(s16));
    }
    return bytes;
}

Bytes blendWeights(const Actor& actor, const Span& span) {
    // The base has no weight of its own, hence one channel fewer than shapes. The list must not be
    // empty, or the subtraction wraps; writeChunk checks that. The actor's function must return
    // one weight per channel.
    Bytes bytes = Bytes::of(xCutsceneWeightsHeader{
        .keyCount = span.frameCount(), .channelCount = count32(actor.blendShapes.size() - 1)});
    // Held apart because the weights of all frames follow the times of all frames.
    Bytes weights;
    for (int frame = span.firstFrame(); frame <= span.lastFrame(); ++frame) {
        bytes.add(be<float>(timeOf(frame)));
        for (const float weight : actor.blendWeights(timeOf(frame))) {
            weights.add(be<float>(weight));
        }
    }
    return bytes.add(weights);
}

Bytes blendShapes(const std::vector<MorphTarget>& shapes) {
    const MorphTarget& base = shapes.front();
    Bytes bytes = Bytes().addZeros(xCutsceneShapeHeader::firstOffset);
    for (const MorphTarget& shape : shapes) {
        const std::size_t start = bytes.size();
        bytes.add(xCutsceneShapeHeader{.rangeCount = 1})
            .add(xCutsceneVertexRange{0, count32(base.size())});
        bytes.padTo(cutsceneRecordAlignment);
        for (std::size_t vertex = 0; vertex < base.size(); ++vertex) {
            // The base is stored as positions and the other shapes as offsets from it: 1.0 in the
            // base and 1.5 in a shape store 0.5. Shapes must therefore list their vertices in the
            // base's order.
            bytes.add(be<xVec3>(&shape == &base ? base[vertex] : shape.at(vertex) - base[vertex]));
        }
        // Filled in afterwards, as the size covers the header, the range, the padding and the
        // vertices.
        bytes.at<xCutsceneShapeHeader>(start).size = count32(bytes.size() - start);
    }
    return bytes;
}

// Appends a record and counts it in the chunk's header, so the chunk must already begin with an
// xCutsceneChunkHeader. The record's size leaves out the padding behind the data.
void addRecord(Bytes& chunk, CutsceneDataType type, u32 id, const Bytes& data) {
    chunk.add(xCutsceneRecordHeader{type, id, count32(data.size())})
        .add(data)
        .padTo(cutsceneRecordAlignment);
    chunk.at<xCutsceneChunkHeader>(0).recordCount += 1;
}

Bytes writeChunk(const Content& content, const std::vector<Track>& tracks, u32 number) {
    // The last chunk is cut short at the cutscene's end: with 6 seconds, chunk 6 runs from 5.376
    // to 6.0 and not to 6.272.
    const Span span = {number * chunkSeconds,
                       std::min((number + 1) * chunkSeconds, content.seconds)};
    Bytes chunk = Bytes::of(
        xCutsceneChunkHeader{.startTime = span.start, .endTime = span.end, .stamp = number});
    addRecord(chunk, CutsceneDataType::Camera, 0, cameraPath(content, span));
    for (u32 ordinal = 0; ordinal < content.actors.size(); ++ordinal) {
        const Actor& actor = content.actors[ordinal];
        addRecord(chunk, CutsceneDataType::ModelAnimation, actor.model.id, animation(actor, span));
        for (const Actor::Morph& part : actor.morphs) {
            // Part and actor share one id, the part in the upper half: part 2 of actor 3 gives
            // 0x20003.
            addRecord(chunk, CutsceneDataType::Morph, part.part << 16 | ordinal, morph(part, span));
        }
        if (!actor.blendShapes.empty()) {
            addRecord(chunk, CutsceneDataType::BlendWeights, ordinal, blendWeights(actor, span));
        }
    }
    for (const Track& track : tracks) {
        // Zeros ahead of the samples count as part of the record's data. If the samples would
        // start 16 bytes past a multiple of 32, 16 zeros bring them to the next one.
        const std::size_t filler = (chunk.size() + sizeof(xCutsceneRecordHeader)) % audioAlignment;
        addRecord(chunk, CutsceneDataType::Audio, track.name.id,
                  Bytes().addZeros(filler).add(track.blocks.at(number)));
    }
    return chunk.padTo(audioAlignment);
}

void addEntries(const Content& content, xCutsceneInfo& info, Bytes& entries, Bytes& stream) {
    // Keeps the table and the stream in step: each entry gives the unpadded size, while its data
    // fills whole blocks. An actor whose model is resident still gets an entry, with size 0.
    const auto add = [&](CutsceneDataType type, Flags<CutsceneEntryFlag> flags, u32 id,
                         const Bytes& data) {
        entries.add(
            xCutsceneEntryAsset{static_cast<u32>(type) | flags.raw(), id, count32(data.size())});
        stream.add(data).padTo(cutsceneBlockSize);
        info.entryCount += 1;
        info.largestEntry =
            std::max<u32>(info.largestEntry, roundUp(count32(data.size()), cutsceneBlockSize));
    };
    for (const Actor& actor : content.actors) {
        Flags<CutsceneEntryFlag> flags;
        flags.set(CutsceneEntryFlag::NoShadow, !actor.castsShadow);
        add(CutsceneDataType::Model, flags, actor.model.id, actor.streamedModel);
        if (!actor.blendShapes.empty()) {
            add(CutsceneDataType::BlendShapes, {}, actor.model.id, blendShapes(actor.blendShapes));
        }
    }
}

Bytes visibilityList(const Content& content, xCutsceneInfo& info) {
    const int lastFrame = frameOf(content.seconds);
    Bytes list;
    for (u16 ordinal = 0; ordinal < content.actors.size(); ++ordinal) {
        for (const Actor::Visibility& part : content.actors[ordinal].visibility) {
            // One bit per frame, including the last, from the lowest bit up. Frame 33 is bit 1 of
            // word 1, and a last frame of 180 takes 6 words.
            std::vector<be<u32>> bits(lastFrame / 32 + 1);
            for (int frame = 0; frame <= lastFrame; ++frame) {
                bits[frame / 32] += u32{part.shown(timeOf(frame))} << frame % 32;
            }
            list.add(xCutsceneVisibility{static_cast<u16>(part.part), ordinal,
                                         static_cast<u16>(lastFrame), 0})
                .addAll(bits);
            info.visibilityCount += 1;
        }
    }
    // Counts the words of the whole list, the small header before each part's bits included.
    info.visibilityWords = count32(list.size() / sizeof(u32));
    return list;
}

/// The first block is two chunks long, so each chunk brings the sound for the one after it.
std::vector<Track> addTracks(Scene& scene, const Content& content, u32 chunkCount) {
    std::vector<Track> tracks;
    for (Wave wave : content.tracks) {
        // Pads a short sound and trims a long one, so that the blocks last through every chunk.
        wave.samples.resize(wave.samplesIn((chunkCount + 1) * chunkSeconds));
        const Name name = content.data.text + " TRACK " + std::to_string(tracks.size() + 1);
        tracks.push_back({name, addMemoryStream(scene, name, wave)});
    }
    return tracks;
}

}  // namespace

Cutscene::Cutscene(Name manager, Name data, float seconds)
    : ObjectOf(std::move(manager), AssetType::CutsceneManager, BaseType::CutsceneManager),
      content_{std::move(data), seconds} {
    // The id is read from content_ because `data` has been moved from by now.
    record.cutsceneAssetID = content_.data.id;
}

Cutscene& Cutscene::shot(float start, OverTime<View> camera) {
    content_.shots.push_back({start, std::move(camera)});
    return *this;
}

// The reference stays good while more actors are added, since a deque doesn't move its elements
// when it grows at the end. Callers can go on to set morphs, visibility or blend shapes through
// it.
Actor& Cutscene::actor(Name name, const Model& model, Motion motion) {
    Actor& actor = residentActor(std::move(name), model.rig, std::move(motion));
    actor.streamedModel = writeClump(model);
    return actor;
}

Actor& Cutscene::residentActor(Name model, Rig rig, Motion motion) {
    // Motions place an actor through bone 0, so a model without a skeleton is given that one bone.
    if (rig.size() == 0) {
        rig.add("root", -1, {});
    }
    return content_.actors.emplace_back(Actor{std::move(model), std::move(rig), std::move(motion)});
}

Cutscene& Cutscene::track(Wave wave) {
    content_.tracks.push_back(std::move(wave));
    return *this;
}

Cutscene& Cutscene::emitter(const Name& emitter, float start, float end) {
    // The record's arrays have a fixed length, so this comes before the writes.
    if (emitterCount_ == xCutsceneMgrAsset::effectCount) {
        throw Error(name().text + " has too many emitters");
    }
    record.emitterID[emitterCount_] = emitter.id;
    record.startTime[emitterCount_] = start;
    record.endTime[emitterCount_] = end;
    ++emitterCount_;
    return *this;
}

void Cutscene::finish(Scene& scene) {
    // cameraPath takes the first shot unasked, and the list of breaks skips it, so both need at
    // least one.
    if (content_.shots.empty()) {
        throw Error(name().text + " has no shot");
    }
    const auto chunkCount = static_cast<u32>(std::ceil(content_.seconds / chunkSeconds));
    xCutsceneInfo info = {.assetID = content_.data.id, .chunkCount = chunkCount};
    Bytes tables;
    Bytes stream;
    // Comes before the chunks, whose offsets count from the stream's start and so include the
    // models.
    addEntries(content_, info, tables, stream);

    const std::vector<Track> tracks = addTracks(scene, content_, chunkCount);
    for (u32 number = 0; number < chunkCount; ++number) {
        const Bytes chunk = writeChunk(content_, tracks, number);
        // Even and odd chunks have separate sizes, each the largest of its own kind.
        be<u32>& bufferSize = number % 2 ? info.oddBufferSize : info.evenBufferSize;
        bufferSize = std::max<u32>(bufferSize, count32(chunk.size()));
        tables.add(be<u32>(count32(stream.size())));
        stream.add(chunk);
    }
    // One offset more than there are chunks: the end of the stream closes the last, so any chunk's
    // size is the difference of two neighbours.
    tables.add(be<u32>(count32(stream.size()))).add(visibilityList(content_, info));
    // The opening shot isn't a cut. The times are rounded to the same frames at which cameraPath
    // changes shots.
    for (const Shot& shot : std::span(content_.shots).subspan(1)) {
        tables.add(xCutsceneBreak{timeOf(frameOf(shot.start)), xCutsceneBreak::wholeScene});
        info.breakCount += 1;
    }
    // Must follow everything that adds to the tables, and precede the copying of info into the
    // header.
    info.headerSize = count32(sizeof info + tables.size());

    Bytes header = Bytes::of(info).add(tables);
    auto& table = scene.table<CutsceneTable>();
    // The table takes the header before it is padded; the padding below makes the stream start on
    // a block boundary.
    table.headers.add(header);
    ++table.count;
    scene.add(AssetType::Cutscene, content_.data, header.padTo(cutsceneBlockSize).add(stream));
}

}  // namespace authoring

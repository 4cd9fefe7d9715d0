#pragma once

/// The one cutscene that plays. Its models are read first; then its chunks stream from the disc
/// into two buffers in turn while it runs.
///
///     xCutscene_Create, xCutscene_LoadStart, iCSLoadStep until it is ready,
///     xCutscene_Update until that says it is over, xCutscene_Destroy

#include <array>

#include "foundation/memory/TempBuffer.h"
#include "packages/disc/iFile.h"
#include "render/cinema/xCutsceneData.h"

struct RpAtomic;
struct xCamera;
struct xSndVoiceInfo;

/// Watches a cutscene being drawn.
class XCSNNosey {
public:
    enum class Interest : u32 { CanRenderNow = 0x1, UpdatedAnimated = 0x2 };

    Flags<Interest> interests;

    /// At the end of the cutscene's drawing.
    virtual void CanRenderNow() {}
    virtual void UpdatedAnimated(RpAtomic* /*model*/, xMat4x3* /*matrices*/, u32 /*modelOrdinal*/,
                                 u32 /*recordOrdinal*/) {}

protected:
    ~XCSNNosey() = default;
};

struct xCutsceneEntry {
    CutsceneDataType type = CutsceneDataType::Model;
    Flags<CutsceneEntryFlag> flags;
    u32 assetID = 0;
    RpAtomic* model = nullptr;
    bool ownsModel = false;  ///< Else it is the scene's.
    std::vector<CutsceneShape> shapes;
};

enum class CutsceneLoadStep : u8 { Entries, FirstChunk, SecondChunk, Done };

struct xCutsceneStream {
    u32 soundID = 0;
    u32 handle = 0;
    u32 servedStamp = 0;  ///< Of the chunk whose audio is due next.
};

struct xCutscene {
    CutsceneHeader header;
    std::vector<xCutsceneEntry> entries;  ///< Those that have been loaded.

    CutsceneChunk chunk;
    std::optional<CutsceneChunk> nextChunk;  ///< Once it has arrived.
    u32 chunkIndex = 0;

    float time = 0.0f;      ///< Seconds.
    float evalTime = 0.0f;  ///< The time that is shown: never just before a break.
    float speed = 1.0f;
    float savedSpeed = 0.0f;
    bool waiting = false;  ///< The clock is held for a late chunk.

    CutsceneLoadStep loadStep = CutsceneLoadStep::Entries;
    bool ready = false;
    bool failed = false;  ///< Its data could not be read or used. It is ready then, but over.

    TempBuffer memory;
    std::span<u8> buffer;  ///< The aligned part.
    tag_xFile file;
    s32 request = iFileNoRequest;
    std::span<u8> reading;  ///< Where the read that has been asked for goes, until it is used.
    bool readPending = false;
    bool readFailed = false;

    std::vector<xCutsceneStream> streams;  ///< Two at most.
    bool soundStarted = false;

    XCSNNosey* observer = nullptr;

    void NoseySet(XCSNNosey* nosey) { observer = nosey; }
    void NoseyClear() { observer = nullptr; }
};

/// `toc` is the scene's table of cutscenes, if it has one.
void xCutscene_Init(AssetView toc);

/// Pauses all sounds. Null, with nothing changed, when the table has no such cutscene.
xCutscene* xCutscene_Create(u32 assetID);
bool xCutscene_LoadStart(xCutscene* cutscene);
void xCutscene_Destroy(xCutscene* cutscene);
xCutscene* xCutscene_CurrentCutscene();

/// The loaded data entry of that type and asset, or null.
const xCutsceneEntry* xCutsceneFindEntry(const xCutscene& cutscene, CutsceneDataType type,
                                         u32 assetID);

/// False once the end has been reached.
bool xCutscene_Update(xCutscene* cutscene, float dt);

/// From 0 to 4. The sound follows.
void xCutscene_SetSpeed(xCutscene* cutscene, float speed);

void xCutscene_SetCamera(const xCutscene* cutscene, xCamera* camera);
void xCutscene_Render(xCutscene* cutscene);

/// `time`, or a thirtieth of a second before the break of that index which it is about to reach.
float xCutsceneConvertBreak(float time, std::span<const xCutsceneBreak> breaks, s32 index);

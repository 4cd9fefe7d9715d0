// The stack of sound tables: loading one into audio memory, and finding a sound in them.

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/memory/xMemMgr.h"
#include "foundation/system/iTRC.h"
#include "foundation/text/xStrHash.h"
#include "foundation/text/xString.h"
#include "packages/disc/iFile.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/console/aram.h"
#include "platform/console/os.h"
#include "sound/tables/SoundTable.h"
#include "sound/voices/iSndState.h"
#include "world/flow/zGame.h"

namespace {

constexpr int exitTooManyTables = -1;
// At 5 ms a frame, the loading screen moves on about every 80 ms.
constexpr u32 audioFramesPerLoadingStep = 16;

/// The packages whose streamed sounds really are streamed. All others go to audio memory.
constexpr std::string_view streamingPackages[] = {"mnu5.kav", "tlqz.kav"};

/// A table's lists, in the order in which a lookup searches them.
enum class RecordList : u8 { Resident, Streamed, MemoryStream };

/// Where a record lies in its table.
struct IndexedRecord {
    u32 id = 0;
    RecordList list = RecordList::Resident;
    u32 position = 0;

    // Compares in the order of the members: identifier, then list, then position. The sort in
    // `indexOf` and the choice between duplicates rest on that order.
    auto operator<=>(const IndexedRecord&) const = default;
};

struct LoadedTable {
    tag_xFile file;
    SoundTable sounds;  ///< Without a head when the table is empty.
    bool holdsAudioMemory = false;
    /// Every record by its identifier, and for each identifier first the one that a search of the
    /// lists one by one would find first. A sound is looked up whenever it is played, and a record
    /// is a hundred bytes: going down the lists read all of those before the one wanted.
    std::vector<IndexedRecord> byID;
};

/// Hands out `first` to `last`, round and round.
struct RecordCounter {
    u32 first;
    u32 last;
    u32 upcoming = first;

    u32 next() { return std::exchange(upcoming, upcoming == last ? first : upcoming + 1); }
};

// Filled from the bottom; entries from `sinfo_array_max` on are not in use.
std::array<LoadedTable, 12> sinfo_array;
u32 sinfo_array_max = 0;

// The one result that all lookups share, which is why it lasts only until the next.
iSndLookupResult snd;
RecordCounter residentNumbers = {iSndLookupResult::firstResidentNumber, 32761};
RecordCounter streamNumbers = {1, 4093};

/// Set while the game waits for a read or a transfer.
bool SoundFlags = false;

void arq_callback(ARQRequest*) {
    SoundFlags = false;
}

void sndloadcb(tag_xFile*) {
    SoundFlags = false;
}

bool streamsFromDisc(std::string_view path) {
    return std::ranges::any_of(streamingPackages, [path](std::string_view name) {
        // Only the end of the path counts, so the folder does not matter. The length test keeps
        // `substr` from starting before the path does.
        return path.size() >= name.size() &&
               xStricmp(path.substr(path.size() - name.size()), name) == 0;
    });
}

SampleSource samplesOf(const char* packagePath) {
    // The path is hashed once and kept by value, so the function does not depend on `packagePath`
    // staying alive. An asset of size 0 counts as missing.
    const auto find = [pathHash = xStrHash(packagePath)](u32 id) -> std::optional<FileSpan> {
        st_PKR_ASSET_TOCINFO info;
        if (!xSTGetAssetInfoInKavKoz(id, info, pathHash) || info.size == 0) {
            return std::nullopt;
        }
        return FileSpan{info.fileOffset, info.size};
    };
    return {find, streamsFromDisc(packagePath)};
}

bool readWhileShowingProgress(tag_xFile& file, u32 offset, std::span<u8> destination) {
    iFileSeek(&file, static_cast<s32>(offset), SeekFrom::Start);
    // Set before the read is requested: the callback may come at any moment after that, and
    // setting the flag later would wipe out its signal and leave the loop waiting.
    SoundFlags = true;
    s32 request = iFileNoRequest;
    u32 lastStep = iSndShared.fc;
    while (SoundFlags) {
        // A request may be turned down, in which case it is made again on the next turn. Once
        // accepted it is not repeated.
        if (request == iFileNoRequest) {
            request = iFileReadAsync(&file, destination.data(),
                                     static_cast<u32>(destination.size()), sndloadcb, 0);
        }
        iTRCDisk::CheckDVDAndResetState();
        if (iSndShared.fc - lastStep >= audioFramesPerLoadingStep) {
            lastStep = iSndShared.fc;
            zGameScreenTransitionUpdate(0.5f, nullptr);
        }
    }
    // The flag tells only that the read is over, not that it went well.
    return iFileReadAsyncStatus(request) != FileReadStatus::Failed;
}

// Goes through the stream buffer, so no stream may be using it. With a buffer of 0x8000 bytes, an
// image of 0x14000 takes two full chunks and one of 0x4000. Each transfer is waited for, because
// the next read overwrites the buffer.
bool copyToAudioMemory(tag_xFile& file, FileSpan image, u32 address) {
    const std::span<u8> buffer = iSndShared.streamBuffer;
    for (u32 done = 0; done < image.size; done += static_cast<u32>(buffer.size())) {
        const auto chunk = buffer.first(std::min<std::size_t>(buffer.size(), image.size - done));
        if (!readWhileShowingProgress(file, image.offset + done, chunk)) {
            return false;
        }
        iSndTransferAndWait(chunk, address + done);
    }
    return true;
}

/// Returns what went wrong, or null.
const char* loadSamples(LoadedTable& entry, const SoundTable& sounds, const char* packagePath) {
    const SampleSource source = samplesOf(packagePath);
    // Checked before anything is opened, allocated or rewritten, since `place` relies on records
    // that fit their samples.
    if (!sounds.isIntact(source)) {
        return "has a record that does not fit its samples";
    }
    if (!iFileOpen(packagePath, FileOpenFlag::FullPath, &entry.file)) {
        return "is in a package that cannot be opened";
    }
    const FileSpan image = sounds.image(source);
    // An empty image is no failure: a table whose sounds all stream from the disc needs no audio
    // memory. It makes no allocation, and the address of 0 is then used by no record.
    const std::optional<u32> address = image.size != 0 ? ARAlloc(image.size) : 0;
    if (!address) {
        return "does not fit in audio memory";
    }
    // Noted before the copy, so that if reading fails `iSndPopTable` still gives the memory back.
    entry.holdsAudioMemory = image.size != 0;
    sounds.place(source, *address);
    return copyToAudioMemory(entry.file, image, *address) ? nullptr : "has unreadable samples";
}

std::span<const SoundRecord> recordsOf(const SoundTable& sounds, RecordList list) {
    switch (list) {
        case RecordList::Resident:
            return sounds.resident;
        case RecordList::Streamed:
            return sounds.streamed;
        case RecordList::MemoryStream:
            return sounds.memoryStreams;
    }
    return {};
}

// To be built after `place`, which sets the identifier of records without samples to 0. Those are
// indexed as well, but `iSndLookup` turns 0 away.
std::vector<IndexedRecord> indexOf(const SoundTable& sounds) {
    std::vector<IndexedRecord> index;
    for (const RecordList list :
         {RecordList::Resident, RecordList::Streamed, RecordList::MemoryStream}) {
        const std::span<const SoundRecord> records = recordsOf(sounds, list);
        for (u32 position = 0; position < records.size(); ++position) {
            index.push_back({records[position].assetID, list, position});
        }
    }
    std::ranges::sort(index);
    return index;
}

std::optional<iSndLookupResult> findIn(const LoadedTable& entry, u32 id) {
    // Finds the first of equal identifiers: if sound 7 is both in the resident list at 3 and in
    // the streamed list at 0, the resident one wins.
    const auto found = std::ranges::lower_bound(entry.byID, id, {}, &IndexedRecord::id);
    if (found == entry.byID.end() || found->id != id) {
        return std::nullopt;
    }
    const DVDFileInfo& file = entry.file.discFile;
    const SoundRecord& record = recordsOf(entry.sounds, found->list)[found->position];
    switch (found->list) {
        case RecordList::Resident:
            return {{record, residentNumbers.next(), sound_stream::Resident, file}};
        case RecordList::Streamed:
            // Such a record was loaded whole, so it is reported as resident. All of these share
            // the number 4096 and leave the counter where it is.
            if (record.marker == SampleMarker::InAudioMemory) {
                return {
                    {record, iSndLookupResult::firstResidentNumber, sound_stream::Resident, file}};
            }
            return {{record, streamNumbers.next(), sound_stream::Disc, file}};
        case RecordList::MemoryStream:
            return {{record, streamNumbers.next(), sound_stream::Memory, file}};
    }
    return std::nullopt;
}

}  // namespace

void iSndTransferAndWait(std::span<const u8> source, u32 destination) {
    // The request lives on the stack and the queue keeps using it, so the function must not return
    // before the callback has come.
    ARQRequest request = {.source = source, .destination = destination, .callback = arq_callback};
    {
        const InterruptsMasked masked;
        // The transfer reads main memory and not the processor's cache, so the bytes have to be
        // written back first.
        DCStoreRange(source.data(), source.size());
        ARQPostRequest(&request);
        // It may follow the request because interrupts are masked, so the callback cannot clear
        // the flag before it is set.
        SoundFlags = true;
    }
    while (SoundFlags) {
        osPoll();
    }
}

bool iSndLoadSounds(void* table, u32 size, const char* packagePath) {
    if (sinfo_array_max == sinfo_array.size()) {
        reportProblem("%s: there are too many sound tables", packagePath);
        std::exit(exitTooManyTables);
    }
    // Pushed before any check, so that every load short of the limit adds one entry and the pop at
    // scene exit meets its own table, even after a failure. The assignment also clears what an
    // earlier table left.
    LoadedTable& entry = sinfo_array[sinfo_array_max++] = {};

    const std::optional<SoundTable> sounds = SoundTable::over({static_cast<u8*>(table), size});
    // Nothing is read in these cases, and the entry stays without a head. False leaves `table`
    // with the caller.
    if (sounds && (sounds->empty() || !iSndShared.soundInited)) {
        return false;
    }
    const char* problem =
        sounds ? loadSamples(entry, *sounds, packagePath) : "is too short for its records";
    if (problem) {
        reportProblem("%s: the sound table %s", packagePath, problem);
        return false;
    }
    // Taken over only now that all has succeeded; until here the entry has no pointer into
    // `table`.
    entry.sounds = *sounds;
    entry.byID = indexOf(entry.sounds);
    return true;
}

void iSndPopTable() {
    if (sinfo_array_max == 0) {
        return;
    }
    LoadedTable& entry = sinfo_array[--sinfo_array_max];
    if (entry.holdsAudioMemory) {
        // Frees the newest block, so it must be called only for a table that allocated one;
        // otherwise an older table would lose its samples.
        ARFree();
    }
    xMemPopTemp(entry.sounds.head);
    entry.byID = {};
}

const iSndLookupResult* iSndLookup(u32 id) {
    // From the newest table to the oldest: with three loaded it tries 2, 1 and 0, so a newer table
    // hides a sound of the same identifier in an older one.
    for (u32 depth = sinfo_array_max; id != 0 && depth-- > 0;) {
        if (const std::optional<iSndLookupResult> found = findIn(sinfo_array[depth], id)) {
            snd = *found;
            return &snd;
        }
    }
    return nullptr;
}

// Gives the last result again if it is for the same sound, with the number that it already has. A
// new lookup would draw another number and overwrite `snd`.
const iSndLookupResult* iSndEnsureLookup(u32 id) {
    return snd.record.assetID == id ? &snd : iSndLookup(id);
}

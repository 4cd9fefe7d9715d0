/*
 * Runs the one card session, which saves or loads a game file in steps, and remembers the place
 * for autosaving. The session's flags record how far it has come; xSGSetup, xSGProcess and
 * xSGWrapup each check them, so a step taken too early or after a failure fails as well. A save
 * builds its block and hands it to the card layer, while a load reads the whole file and then
 * passes on its records. Selecting a card fills g_leaders, from which the queries about labels,
 * thumbnails and progress answer. xSGDone clears the session and reconnects the autosave cache.
 */
#include "packages/save/xSaveGame.h"

#include "foundation/util/xUtil.h"

namespace {

constexpr u32 leaderClient = fourCC("LEDR");
// Must hold the leader and the trailer written after it. The leader is under 116 bytes, since
// BlockStart holds it beside two headers, and the trailer takes 22, so together they stay under
// 138.
constexpr s32 leaderRoom = 256;
constexpr std::string_view leaderTrailer = "--TakeMeToYourLeader--";

/// How every block begins.
struct BlockStart {
    SaveBlockHeader block;
    SaveRecordHeader record;
    SaveLeader leader;
};
// These bytes are read straight from the start of a file, so a changed or padded field would shift
// what follows it and misread the games already saved.
static_assert(sizeof(BlockStart) == 116);

s32 startCount = 0;
st_XSAVEGAME_DATA g_xsgdata;
// Filled by xSGTgtSelect and emptied by xSGInit and xSGDone. The pointers that xSGGameLabel
// returns point in here.
std::array<SaveLeader, gameSlotCount> g_leaders;
XSGAutoData g_autodata;

// Serves both the session and the autosave cache, so a change reported during a session also makes
// the cache invalid, and xSGDone then does not reconnect it.
void xSG_cb_ISGChange(void*, en_CHGCODE) {
    g_autodata.MarkInvalid();
}

bool leaderRoomNeeded(void*, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    *needed = *reserved = leaderRoom;
    return true;
}

bool xSG_cb_leader_svproc(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    xSGWriteData(session, context, &session->leader, sizeof(SaveLeader), 1);
    xSGWriteData(session, context, leaderTrailer.data(), static_cast<s32>(leaderTrailer.size()));
    return true;
}

/// Keeps the record from the catch-all client. The screens read leaders by `xSG_grab_leaders`.
bool xSG_cb_leader_load(void*, st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT*, u32, s32) {
    return true;
}

bool xSG_chdir_gamedir(st_XSAVEGAME_DATA* session) {
    return iSGSelectGameDir(session->platform);
}

void xSG_grab_leaders(st_XSAVEGAME_DATA* session) {
    // Without this, a slot whose file is missing or unreadable would keep the leader of the card
    // selected before.
    g_leaders = {};
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        BlockStart start;
        // Asking whether the slot is empty also enters the game directory, so it has to come
        // before the read.
        if (!xSGGameIsEmpty(session, slot) &&
            iSGReadLeader(session->platform, iSGMakeName(slot).c_str(),
                          {reinterpret_cast<u8*>(&start), sizeof start})) {
            // No CRC has vouched for these bytes.
            std::end(start.leader.label)[-1] = '\0';
            g_leaders[slot] = start.leader;
        }
    }
}

bool xSG_ld_prepload(st_XSAVEGAME_DATA* session) {
    const s32 size = iSGFileSize(session->platform, iSGMakeName(session->gameSlot).c_str());
    session->block = size >= 1 ? TempBuffer(size) : TempBuffer();
    return static_cast<bool>(session->block);
}

// Reads as many bytes as xSG_ld_prepload made room for, so the game slot must not change between
// xSGSetup and xSGProcess.
bool xSG_ld_readgame(st_XSAVEGAME_DATA* session) {
    return iSGLoadFile(session->platform, iSGMakeName(session->gameSlot).c_str(),
                       session->block.bytes());
}

bool xSG_sv_commit(st_XSAVEGAME_DATA* session) {
    // The block must be complete before its bytes go out. If it cannot be built, no file is
    // written.
    if (!xSG_sv_flipproc(session)) {
        return false;
    }
    iSGSaveFile(session->platform, iSGMakeName(session->gameSlot).c_str(), session->block.bytes(),
                iSGMakeZoruStamp());
    return true;
}

bool isReady(const st_XSAVEGAME_DATA* session, Flags<SessionFlag> stepsDone = {}) {
    return session->flags.has(stepsDone | SessionFlag::Open) &&
           !session->flags.has(SessionFlag::Failed);
}

// A failure sticks: Failed makes isReady refuse the later steps until the session is closed and
// opened again.
bool finishStep(st_XSAVEGAME_DATA* session, SessionFlag step, bool succeeded) {
    session->flags.set(succeeded ? step : SessionFlag::Failed);
    return succeeded;
}

bool isSaving(const st_XSAVEGAME_DATA* session) {
    return session->mode == en_SAVEGAME_MODE::Save;
}

en_XSG_WHYFAIL reasonFor(en_ASYNC_OPERR error) {
    switch (error) {
        case en_ASYNC_OPERR::NoCard:
            return en_XSG_WHYFAIL::NoCard;
        case en_ASYNC_OPERR::NoRoom:
        case en_ASYNC_OPERR::SaveNoSpace:
            return en_XSG_WHYFAIL::NoRoom;
        case en_ASYNC_OPERR::Damaged:
            return en_XSG_WHYFAIL::Damaged;
        case en_ASYNC_OPERR::SaveWrite:
            return en_XSG_WHYFAIL::WriteFailed;
        default:
            return en_XSG_WHYFAIL::Other;
    }
}

s32 targetIn(st_ISGSESSION* platform, s32 physicalSlot) {
    // A physical slot of noCardSlot skips the loop, so it matches no target. If target 0 reports
    // physical slot 1, looking for slot 1 gives 0.
    for (s32 target = 0; target < cardSlotCount && physicalSlot != noCardSlot; ++target) {
        if (iSGTgtPhysSlotIdx(platform, target) == physicalSlot) {
            return target;
        }
    }
    return -1;
}

}  // namespace

s32 xSGStartup() {
    if (startCount++ == 0) {
        xUtilStartup();
        iSGStartup();
        g_xsgdata = {};
    }
    // Happens on each call, not just the first, so a nested startup also forgets the autosave
    // place.
    g_autodata.Discard();
    return startCount;
}

s32 xSGShutdown() {
    // The first test keeps a surplus shutdown from taking the count below zero, which would make
    // the next startup skip its work.
    if (startCount > 0 && --startCount == 0) {
        iSGShutdown();
        xUtilShutdown();
    }
    return startCount;
}

st_XSAVEGAME_DATA* xSGInit(en_SAVEGAME_MODE mode) {
    st_XSAVEGAME_DATA* session = &g_xsgdata;
    if (session->flags.has(SessionFlag::Open)) {
        return nullptr;
    }
    session->mode = mode;
    session->flags = SessionFlag::Open;
    session->platform = iSGSessionBegin(session, xSG_cb_ISGChange);
    if (isSaving(session)) {
        // Added before the caller can add clients of its own, because BlockStart expects the
        // leader to be the first record.
        xSGAddSaveClient(session, leaderClient, nullptr, leaderRoomNeeded, xSG_cb_leader_svproc);
    } else {
        xSGAddLoadClient(session, leaderClient, nullptr, xSG_cb_leader_load);
    }
    g_leaders = {};
    return session;
}

bool xSGDone(st_XSAVEGAME_DATA* session) {
    if (!session || !session->flags.has(SessionFlag::Open)) {
        return false;
    }
    // The platform session must end while the pointer to it is still here, as the next line clears
    // the whole struct.
    iSGSessionEnd(session->platform);
    *session = {};
    g_leaders = {};
    g_autodata.reconnect();
    return true;
}

void xSGGameSet(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    session->gameSlot = gameSlot;
}

// A load ignores these values and keeps the slot from xSGGameSet. A save would take them
// literally, as slot 0 with the label "nothing".
bool xSGSetup(st_XSAVEGAME_DATA* session) {
    return xSGSetup(session, 0, "nothing", -1, 0, 0);
}

bool xSGSetup(st_XSAVEGAME_DATA* session, s32 gameSlot, std::string_view label, s32 progress,
              s64 extra, s32 thumbnail) {
    if (isSaving(session)) {
        session->gameSlot = gameSlot;
        session->leader = {
            .progress = progress, .extra = extra, .thumbnail = static_cast<s8>(thumbnail)};
        // copy adds no terminator. The assignment above has emptied the label, and stopping one
        // byte short keeps its last byte zero, so a longer label is cut.
        label.copy(session->leader.label, sizeof session->leader.label - 1);
    }
    const auto prepare = isSaving(session) ? xSG_sv_prepdest : xSG_ld_prepload;
    // The session is tested first, so nothing is prepared for one that is closed or has failed.
    return finishStep(session, SessionFlag::SetUp, isReady(session) && prepare(session));
}

bool xSGProcess(st_XSAVEGAME_DATA* session) {
    const auto process = isSaving(session) ? xSG_sv_commit : xSG_ld_readgame;
    return finishStep(session, SessionFlag::Processed,
                      isReady(session, SessionFlag::SetUp) && process(session));
}

BlockResult xSGWrapup(st_XSAVEGAME_DATA* session) {
    BlockResult result = BlockResult::Failed;
    // A save has nothing left to do here. A load checks its block and calls its clients now, and a
    // result such as BadBlock reaches the caller unchanged although the session is marked as
    // failed.
    if (isReady(session, SessionFlag::Processed)) {
        result = isSaving(session) ? BlockResult::Done
                                   : xSG_ld_flipload(session, session->block.bytes());
    }
    if (result != BlockResult::Done) {
        session->flags.set(SessionFlag::Failed);
    }
    return result;
}

CardOpStatus xSGAsyncStatus(st_XSAVEGAME_DATA* session, en_XSG_WHYFAIL* whyFail,
                            const char** message) {
    const CardOpStatus status = iSGPollStatus(session->platform);
    if (status == CardOpStatus::Failed) {
        const en_ASYNC_OPERR error = iSGOpError(session->platform, message);
        // With no recorded error the reason stays as the caller set it, so it should hold a value
        // such as None beforehand.
        if (whyFail && error != en_ASYNC_OPERR::None) {
            *whyFail = reasonFor(error);
        }
    }
    return status;
}

s32 xSGTgtCount(st_XSAVEGAME_DATA* session, s32* maximum) {
    return iSGTgtCount(session->platform, maximum);
}

s32 xSGTgtPhysSlotIdx(st_XSAVEGAME_DATA* session, s32 target) {
    return iSGTgtPhysSlotIdx(session->platform, target);
}

s32 xSGTgtOfPhysSlot(st_XSAVEGAME_DATA* session, s32 physicalSlot) {
    return targetIn(session->platform, physicalSlot);
}

CardFormat xSGTgtIsFormat(st_XSAVEGAME_DATA* session, s32 target, bool* wrongEncoding) {
    const Flags<TargetState> state = iSGTgtState(session->platform, target);
    const bool foreign = state.has(TargetState::OtherEncoding);
    // Written before the first return, so the caller also gets an answer for a card that is
    // damaged or absent.
    if (wrongEncoding) {
        *wrongEncoding = foreign;
    }
    if (!state.has(TargetState::Usable)) {
        return CardFormat::DamagedOrAbsent;
    }
    return state.has(TargetState::Formatted) && !foreign ? CardFormat::Formatted
                                                         : CardFormat::Unformatted;
}

FormatResult xSGTgtFormatTgt(st_XSAVEGAME_DATA* session, s32 target) {
    return iSGTgtFormat(session->platform, target);
}

// The result tells of the activation alone: a card without a game directory can still be selected,
// and its leaders are then empty.
bool xSGTgtSelect(st_XSAVEGAME_DATA* session, s32 target) {
    const bool active = iSGTgtSetActive(session->platform, target);
    xSG_grab_leaders(session);
    return active;
}

// More than a question: it makes the target the active one and enters its directory, but leaves
// g_leaders as they were.
bool xSGTgtHasGameDir(st_XSAVEGAME_DATA* session, s32 target) {
    return iSGTgtSetActive(session->platform, target) && xSG_chdir_gamedir(session);
}

bool xSGCheckMemoryCard(st_XSAVEGAME_DATA* session, s32 physicalSlot) {
    return iSGCheckMemoryCard(session->platform, physicalSlot);
}

s32 xSGCheckForCorruptFiles(st_XSAVEGAME_DATA* session, char (&names)[gameSlotCount][64]) {
    return iSGCheckForCorruptFiles(session->platform, names);
}

bool xSGTgtHaveRoom(st_XSAVEGAME_DATA* session, s32 bytes, s32 gameSlot, s32* blocksNeeded,
                    s32* blocksFree, s32* filesNeeded) {
    // A negative slot passes no name, meaning that no file is to be overwritten. The temporary
    // name lives until the call has returned.
    return iSGTgtHaveRoom(session->platform, bytes,
                          gameSlot >= 0 ? iSGMakeName(gameSlot).c_str() : nullptr, blocksNeeded,
                          blocksFree, filesNeeded);
}

bool xSGTgtHaveRoomStartup(st_XSAVEGAME_DATA* session, s32 bytes, s32 gameSlot, s32* blocksNeeded,
                           s32* blocksFree, s32* filesNeeded) {
    return iSGTgtHaveRoomStartup(session->platform, bytes,
                                 gameSlot >= 0 ? iSGMakeName(gameSlot).c_str() : nullptr,
                                 blocksNeeded, blocksFree, filesNeeded);
}

s32 xSGGameSize(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    return xSG_chdir_gamedir(session)
               ? iSGFileSize(session->platform, iSGMakeName(gameSlot).c_str())
               : 0;
}

bool xSGGameIsEmpty(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    // A missing directory gives size 0, and a negative size counts as empty too.
    return xSGGameSize(session, gameSlot) <= 0;
}

std::string xSGGameModDate(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    return xSG_chdir_gamedir(session)
               ? iSGFileModDate(session->platform, iSGMakeName(gameSlot).c_str())
               : "";
}

const char* xSGGameLabel(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    // The slot is not range-checked here, so it must be from 0 up to gameSlotCount - 1. The text
    // changes with the next card selection.
    return xSG_chdir_gamedir(session) ? g_leaders[gameSlot].label : nullptr;
}

s32 xSGGameThumbIndex(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    return xSG_chdir_gamedir(session) ? g_leaders[gameSlot].thumbnail : -1;
}

s32 xSGGameProgress(st_XSAVEGAME_DATA* session, s32 gameSlot) {
    return xSG_chdir_gamedir(session) ? g_leaders[gameSlot].progress.get() : -1;
}

// The place is stored only once the card is connected. After a failure the fields keep their
// defaults, so LastPhysicalSlot gives noCardSlot and zSaveLoadAutoSaveUpdate does nothing.
bool XSGAutoData::SetCache(s32 target, s32 gameSlot, s32 physicalSlot) {
    Discard();
    connection_ = iSGAutoSave_Connect(target, this, xSG_cb_ISGChange);
    if (connection_) {
        valid_ = true;
        target_ = target;
        gameSlot_ = gameSlot;
        physicalSlot_ = physicalSlot;
    }
    return valid_;
}

void XSGAutoData::Discard() {
    if (connection_) {
        // Must come before the reset below, which drops the only pointer to the connection.
        iSGAutoSave_Disconnect(connection_);
    }
    *this = {};
}

bool XSGAutoData::IsValid() {
    // A card put into the other slot changes this one's target.
    target_ = targetIn(connection_, physicalSlot_);
    const bool present = iSGAutoSave_Monitor(connection_, target_);
    // Validity can only be lost here. Once a change has been reported, finding a card in the slot
    // does not restore it, since it may be another card.
    valid_ = valid_ && present;
    return valid_;
}

void XSGAutoData::reconnect() {
    if (valid_) {
        connection_ =
            iSGAutoSave_Connect(targetIn(connection_, physicalSlot_), this, xSG_cb_ISGChange);
        valid_ = connection_ != nullptr;
    }
}

XSGAutoData* xSGAutoSave_GetCache() {
    return &g_autodata;
}

/*
 * Saves and loads games on emulated memory cards and checks what is left after damage, failures,
 * kills and swapped cards. A save goes from the player's shinies through the scene into a file in
 * the card's folder, which the tests can read and change directly. A load first reads the file and
 * then hands its contents to the objects, so a refused file must leave the objects alone. Just one
 * session can be open at a time, and the helpers therefore open theirs as a temporary that ends
 * with the call.
 */
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "packages/save/iSaveIcons.h"
#include "packages/save/iSavePictures.h"
#include "packages/save/zAutoSave.h"
#include "packages/save/zSaveFile.h"
#include "platform/console/faults.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace std::string_literals;
using console::CardCondition;

constexpr s32 slotA = 0;
constexpr s32 slotB = 1;

// Closes the session at the end of the scope, also when an assertion leaves the test early. The
// conversion lets it be passed straight to the xSG and zSaveFile calls.
struct Session {
    st_XSAVEGAME_DATA* data;

    explicit Session(en_SAVEGAME_MODE mode = en_SAVEGAME_MODE::Load) : data(xSGInit(mode)) {}
    ~Session() { xSGDone(data); }
    operator st_XSAVEGAME_DATA*() const { return data; }
};

/// The saved games of these tests are told apart by their shinies.
SaveOutcome saveWith(u32 shinies, s32 card = slotA, s32 gameSlot = 0) {
    globals.player.shinies = shinies;
    return zSaveFileWrite(Session(en_SAVEGAME_MODE::Save), card, gameSlot);
}

// Reading the file does not touch the objects yet; zSceneLoad() does. On success this overwrites
// the player's current shinies.
std::optional<u32> savedShinies(s32 card = slotA, s32 gameSlot = 0) {
    if (zSaveFileRead(Session(), card, gameSlot) != SaveOutcome::Done) {
        return std::nullopt;
    }
    zSceneLoad(globals.sceneCur);
    return globals.player.shinies;
}

/// Changes the first game file on card A.
void patchFile(const Game& game, std::size_t offset, std::string_view bytes) {
    // The card is out while its file changes, and putting it back makes the console take it as
    // newly inserted.
    console::pullCard(slotA);
    // Opening for input as well keeps the rest of the file. The stream is a temporary, so the
    // bytes are written out before the card goes back in.
    std::fstream(game.cardFolder() / "a/Corvel00", std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>(offset))
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    console::insertCard(slotA);
}

/// The same for the block, which then gets a CRC to match.
void forgeBlock(const Game& game, std::size_t offset, std::string_view bytes) {
    // Offsets count from the start of the block, behind the banner and icon. The CRC covers what
    // follows the header up to header.size, so this suits changes to the records, not to the
    // header itself.
    std::string block = contentsOf(game.cardFolder() / "a/Corvel00").substr(iSG_cubeicon_size);
    block.replace(offset, bytes.size(), bytes);
    auto& header = *reinterpret_cast<SaveBlockHeader*>(block.data());
    header.crc = xUtil_crc_update(xUtil_crc_init(), &header + 1, header.size - sizeof header);
    patchFile(game, iSG_cubeicon_size, block);
}

// The block header has 16 bytes, and a record has a head of 12 before its data. The first record
// holds 256 bytes, which puts ROOM at 284.
constexpr std::size_t roomRecord = 16 + 12 + 256;
// Behind ROOM, with 12 bytes of data, and PREF, with 32, which makes 352.
constexpr std::size_t versionRecord = roomRecord + 12 + 12 + 12 + 32;

TEST(SavedGames, TheFileIsLaidOutAsTheConsoleExpects) {
    Game game(TestScene{});
    ASSERT_EQ(saveWith(77, slotA, 2), SaveOutcome::Done);

    const std::string file = contentsOf(game.cardFolder() / "a/Corvel02");
    // Ten card blocks of 8192 bytes. The pictures take the first three, so the saved block begins
    // at 24576.
    ASSERT_EQ(file.size(), 10u * 8192);
    EXPECT_EQ(file.substr(0, 10), "Marrowdeep");
    EXPECT_NE(file.substr(0x1840, 0x800), file.substr(0x2040, 0x800)) << "the icon's frames";
    const std::string block = file.substr(24576);
    EXPECT_EQ(block.substr(0, 8), "GDAT\0\0\0\1"s);
    EXPECT_EQ(block.substr(16, 22), "LEDR\0\0\1\0\0\0\0\x6EMarrowdeep"s);
    // A record's head gives its tag, the room it has and the bytes in use: here 4 of 12, with the
    // unused 8 filled with 0xBF.
    EXPECT_EQ(block.substr(roomRecord, 28),
              "ROOM\0\0\0\x0C\0\0\0\4MD99"s + std::string(8, '\xBF') + "PREF");

    Session session;
    ASSERT_TRUE(xSGTgtSelect(session, 0));
    EXPECT_TRUE(xSGGameIsEmpty(session, 0));
    EXPECT_STREQ(xSGGameLabel(session, 2), "Marrowdeep");
    EXPECT_THAT(xSGGameModDate(session, 2), testing::MatchesRegex("../../.... ..:..:.."));
    // The session above is still open, so a second one is refused.
    EXPECT_EQ(xSGInit(en_SAVEGAME_MODE::Save), nullptr);
}

TEST(SavedGames, AFailureAtAnyStepLeavesTheOldGameOrTheNew) {
    Game game(TestScene{});
    saveWith(1);
    // The save before this one created the file, so the steps counted are those of overwriting a
    // game.
    const u32 before = console::cardStepCount();
    saveWith(1);
    const u32 steps = console::cardStepCount() - before;
    ASSERT_GE(steps, 5u);

    for (const CardResult failure :
         {CardResult::IoError, CardResult::NoCard, CardResult::NoSpace}) {
        for (u32 step = 1; step <= steps; ++step) {
            ASSERT_EQ(saveWith(1), SaveOutcome::Done);
            console::failCardStep(step, failure);
            const bool reportedSaved = saveWith(2) == SaveOutcome::Done;
            // Disarms a failure that was not reached, and then the card goes back in and a frame
            // lets the game notice it before the load.
            console::failCardStep(0);
            console::insertCard(slotA);
            game.runFrames(1);
            // The report has to be true: a save that claims success must load as 2, and one that
            // failed must have kept the 1.
            EXPECT_EQ(savedShinies(), reportedSaved ? 2u : 1u) << "step " << step;
        }
    }
}

/// Runs `work` in a copy of this process, which is killed once it has made that many system calls.
/// False when it came to its end before that.
bool killedAfter(int systemCalls, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            // Stops the child before the work begins, so that the parent can follow it from the
            // first call.
            raise(SIGSTOP);
            work();
        }
        // Leaves at once, without the exit handlers and destructors that belong to the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // It stops on entering each call, and again on leaving it.
    for (int stop = 0; stop < 2 * systemCalls && WIFSTOPPED(status); ++stop) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
    }
    // The child is no longer stopped, so the work ended before the count was reached.
    if (!WIFSTOPPED(status)) {
        return false;
    }
    kill(child, SIGKILL);
    // Collects the child, so it is certainly gone before the caller looks at the files.
    waitpid(child, &status, 0);
    return true;
}

TEST(SavedGames, AKillAtAnySystemCallLeavesTheOldGameOrTheNew) {
    using Shinies = std::optional<u32>;
    Game game(TestScene{});

    // Once over an existing game and once into an empty slot, where no game at all counts as the
    // old state.
    for (const Shinies old : {Shinies(1), Shinies()}) {
        std::set<Shinies> loaded;
        int calls = 0;
        // Each round lets one more system call happen, until the save finishes before it can be
        // killed.
        for (;; ++calls) {
            SCOPED_TRACE(testing::Message() << "killed after " << calls << " calls");
            // Over whatever the last kill left behind.
            ASSERT_EQ(saveWith(1), SaveOutcome::Done);
            if (!old) {
                // The status file goes too, so that nothing of the first save is left to be found.
                std::filesystem::remove(game.cardFolder() / "a/Corvel00");
                std::filesystem::remove(game.cardFolder() / "a/.Corvel00.status");
            }
            if (!killedAfter(calls, [] { saveWith(2); })) {
                break;
            }
            // insert() gives the element whether or not it is new. savedShinies() has closed its
            // session by then, so the next one can open.
            const Shinies shinies = *loaded.insert(savedShinies()).first;
            Session session;
            xSGTgtSelect(session, 0);
            char names[gameSlotCount][64];
            ASSERT_EQ(xSGCheckForCorruptFiles(session, names), 0);
            ASSERT_EQ(xSGGameIsEmpty(session, 0), !shinies);
        }
        // Both states must turn up, and no third. The set is sorted, with an empty optional before
        // the numbers.
        EXPECT_THAT(loaded, testing::ElementsAre(old, 2u)) << calls << " calls";
        RecordProperty(old ? "callsOverAGame" : "callsIntoAnEmptySlot", calls);
    }
}

/// Whether a load of the first game on card A gives `outcome`, and leaves the objects as they are.
void expectRefused(SaveOutcome outcome, const std::string& what) {
    // The objects are given a 9 and the saved games a 5, so a 5 at the end could only have come
    // from the refused file.
    globals.player.shinies = 9;
    zSceneSave(globals.sceneCur);
    EXPECT_EQ(zSaveFileRead(Session(), slotA, 0), outcome) << what;
    EXPECT_EQ(zSaveFileSceneRead(), fourCC("0000")) << what;
    zSceneLoad(globals.sceneCur);
    EXPECT_NE(globals.player.shinies, 5u) << what;
}

TEST(SavedGames, DamageIsToldAndLoadsNothing) {
    // The first three leave the CRC or the size in the header wrong. The last two have a matching
    // CRC, so the records themselves must be checked: one claims a size of more than 0x7F000000,
    // the other has its ROOM tag renamed.
    const struct {
        const char* what;
        void (*damage)(const Game&);
    } cases[] = {
        {"a flipped byte", [](const Game& game) { patchFile(game, 24576 + 900, "\x55"); }},
        {"a size below the header's",
         [](const Game& game) { patchFile(game, 24576 + 8, "\0\0\0\4"s); }},
        {"a size beyond the file",
         [](const Game& game) { patchFile(game, 24576 + 8, "\x7F\0\0\0"s); }},
        {"a record beyond the block",
         [](const Game& game) { forgeBlock(game, roomRecord + 4, "\x7F"); }},
        {"no scene", [](const Game& game) { forgeBlock(game, roomRecord, "MOOR"); }},
    };
    Game game(TestScene{});
    for (const auto& [what, damage] : cases) {
        ASSERT_EQ(saveWith(5), SaveOutcome::Done);
        damage(game);
        expectRefused(SaveOutcome::Damaged, what);
    }
}

// These files are intact, with a matching CRC, so the outcome is Failed and not Damaged.
TEST(SavedGames, ASoundGameThatResumesInNoSceneOfThisDiscIsRefused) {
    Game game(TestScene{});
    ASSERT_EQ(saveWith(5), SaveOutcome::Done);
    // Sets the bytes in use to 3, one short of a scene code.
    forgeBlock(game, roomRecord + 8, "\0\0\0\3"s);
    expectRefused(SaveOutcome::Failed, "a short scene");

    // Four letters are not enough: the code must be that of a scene to resume in. The front end is
    // the one special code accepted, further down.
    for (const char* scene : {"../A", testSceneCode::second, mnu4PackageCode, mnu5PackageCode,
                              bootPackageCode, platformPackageCode, fontPackageCode}) {
        ASSERT_EQ(saveWith(5), SaveOutcome::Done);
        forgeBlock(game, roomRecord + 12, scene);
        expectRefused(SaveOutcome::Failed, scene);
    }

    ASSERT_EQ(saveWith(5), SaveOutcome::Done);
    forgeBlock(game, roomRecord + 12, frontEndSceneCode);
    EXPECT_EQ(savedShinies(), 5u) << "a game saved before the first scene";
}

TEST(SavedGames, AGameOfAnotherSerializerVersionKeepsItsObjectsToItself) {
    Game game(TestScene{});
    ASSERT_EQ(saveWith(5), SaveOutcome::Done);
    globals.player.shinies = 9;
    zSceneSave(globals.sceneCur);

    // A record with 4 bytes in use and the version 2. The scene code is still taken from the file,
    // but the objects keep their 9.
    forgeBlock(game, versionRecord, "SVID\0\0\0\4\0\0\0\4\0\0\0\2"s);
    EXPECT_EQ(savedShinies(), 9u);
    EXPECT_EQ(zSaveFileSceneRead(), fourCC(testSceneCode::first));

    forgeBlock(game, versionRecord + 12, "\0\0\0\1"s);
    EXPECT_EQ(savedShinies(), 5u);

    // Back to 9, since the last load left a 5 that would hide a load that did nothing.
    globals.player.shinies = 9;
    zSceneSave(globals.sceneCur);
    forgeBlock(game, versionRecord, "XVID");
    EXPECT_EQ(savedShinies(), 5u) << "without a version";
}

TEST(SavedGames, ALabelWithoutItsEndAndAForeignMarkerAreCaught) {
    Game game(TestScene{});
    saveWith(5);
    // The first record's data starts at 16 + 12 = 28. With no zero in it the label is cut at 63
    // characters, which leaves room for the terminator in 64.
    patchFile(game, 24576 + 28, std::string(88, 'x'));
    patchFile(game, 0x5A40, "?");

    Session session;
    xSGTgtSelect(session, 0);
    EXPECT_EQ(std::strlen(xSGGameLabel(session, 0)), 63u);
    char names[3][64];
    ASSERT_EQ(xSGCheckForCorruptFiles(session, names), 1);
    EXPECT_STREQ(names[0], "Corvel00");
}

TEST(SavedGames, MissingOrDamagedPicturesAreToldOfAndSavedBlank) {
    // A banner whose pixels would lie beyond the end of its file, and an empty icon file.
    const auto banner = authoring::Bytes()
                            .add(TplHeader{.imageCount = 1, .tableOffset = sizeof(TplHeader)})
                            .add(TplTableEntry{.imageOffset = 20})
                            .add(TplImage{.height = 32, .width = 96, .dataOffset = 64});
    TestScene scene;
    // The pictures are read while the game starts, so the capture has to begin first.
    testing::internal::CaptureStderr();
    Game game({.scene = testSceneCode::first,
               .packages = {&scene},
               .files = {{bannerFileName, banner}, {iconFileName, {}}}});
    const std::string told = testing::internal::GetCapturedStderr();
    // A picture of 96 by 32 takes 6144 bytes, two for each pixel, but the file ends after its
    // three headers of 12, 8 and 12 bytes.
    EXPECT_THAT(told, testing::HasSubstr("/QZGCBanner.tpl: the 6144 bytes of pixels of image 0, "
                                         "at byte 64, run past its 32 bytes"));
    EXPECT_THAT(told,
                testing::HasSubstr("/QZGCIcon.tpl: its 0 bytes are fewer than its head's 12"));

    ASSERT_EQ(saveWith(6), SaveOutcome::Done);
    const std::string file = contentsOf(game.cardFolder() / "a/Corvel00");
    // The banner and icon area is all zeros, and the game behind it still loads.
    EXPECT_EQ(file.substr(0x40, 0x5800), std::string(0x5800, '\0'));
    EXPECT_EQ(savedShinies(), 6u);
}

TEST(SavedGames, CardsAreJudgedByTheirCondition) {
    // A card in another encoding counts as unformatted and can be formatted, while a wrong sector
    // size puts an otherwise good card with the damaged ones.
    const struct {
        console::CardTraits traits;
        CardFormat format;
    } cases[] = {
        {{CardCondition::Good}, CardFormat::Formatted},
        {{CardCondition::Unformatted}, CardFormat::Unformatted},
        {{CardCondition::OtherEncoding}, CardFormat::Unformatted},
        {{CardCondition::Damaged}, CardFormat::DamagedOrAbsent},
        {{CardCondition::WrongDevice}, CardFormat::DamagedOrAbsent},
        {{.sectorSize = 16384}, CardFormat::DamagedOrAbsent},
    };
    Game game(TestScene{});
    for (const auto& [traits, format] : cases) {
        console::insertCard(slotA, traits);
        Session session;
        EXPECT_EQ(xSGTgtIsFormat(session, 0), format) << static_cast<int>(traits.condition);
        if (format == CardFormat::Unformatted) {
            EXPECT_EQ(xSGTgtFormatTgt(session, 0), FormatResult::Formatted);
            EXPECT_EQ(xSGTgtIsFormat(session, 0), CardFormat::Formatted);
        }
    }
}

TEST(SavedGames, AFullCardCanStillBeOverwritten) {
    Game game(TestScene{});
    // Exactly the size of one saved game, so a second slot has no room but the first can be
    // written again.
    console::insertCard(slotA, {.blocks = 10});
    ASSERT_EQ(saveWith(1), SaveOutcome::Done);
    EXPECT_EQ(saveWith(2, slotA, 1), SaveOutcome::Failed);
    EXPECT_EQ(saveWith(3), SaveOutcome::Done);
    EXPECT_EQ(savedShinies(), 3u);

    Session session;
    xSGTgtSelect(session, 0);
    s32 needed = 0;
    s32 free = -1;
    s32 files = -1;
    // The same question gets two answers on a full card: the ordinary check passes, while the one
    // at startup wants free room.
    EXPECT_TRUE(xSGTgtHaveRoom(session, savedGameBytes, -1, &needed, &free, nullptr));
    EXPECT_FALSE(xSGTgtHaveRoomStartup(session, savedGameBytes, -1, &needed, &free, &files));
    EXPECT_EQ(std::tuple(needed, free, files), std::tuple(10, 0, 0));
}

TEST(AutoSave, StaysWithItsCardWhenAnotherIsPutIn) {
    Game game(TestScene{});
    EXPECT_FALSE(zSaveLoad_DoAutoSave());
    saveWith(1, slotA);
    console::pullCard(slotA);
    console::insertCard(slotB);
    saveWith(2, slotB);
    saveWith(2, slotB, 1);
    zSaveLoadEnableAutoSave(slotB, 0);
    console::insertCard(slotA);
    // The game notices the other card in this frame, and the auto save must still go to slot B.
    game.runFrames(1);

    globals.player.shinies = 3;
    EXPECT_TRUE(zSaveLoad_DoAutoSave());
    EXPECT_EQ(savedShinies(slotA), 1u);
    EXPECT_EQ(savedShinies(slotB), 3u);
    // One bit for each card that is in.
    EXPECT_EQ(zVarFind(xStrHash("Memory Card Available"))->value(nullptr), 0b11u);
}

TEST(AutoSave, StopsWhenItsCardWasSwappedEvenAfterOtherSessions) {
    Game game(TestScene{});
    saveWith(1);
    zSaveLoadEnableAutoSave(slotA, 0);
    // This load opens and closes a session of its own, which must not make the auto save forget
    // which card it was enabled for.
    EXPECT_EQ(savedShinies(), 1u);
    // The same files come back, but inserting the card again counts as a swap.
    console::insertCard(slotA);
    game.runFrames(1);

    globals.player.shinies = 2;
    EXPECT_FALSE(zSaveLoad_DoAutoSave());
    EXPECT_FALSE(globals.autoSaveAvailable);
    EXPECT_EQ(savedShinies(), 1u);
}

}  // namespace

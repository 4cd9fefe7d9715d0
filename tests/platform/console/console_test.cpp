/*
 * Runs the console's interrupt, disc and memory card calls against folders on the host, and
 * compares what the calls report with what lies in those folders. Callbacks are queued and run
 * only at certain calls, so the tests wait for a retrace or poll before they look at results. The
 * card in slot 0 is the folder "a" and that in slot 1 the folder "b"; each file has a hidden
 * status file beside it. Card tests save through a replacement and then reinsert the card, so that
 * they judge what reached the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/console/CardFolder.h"
#include "platform/console/faults.h"
#include "platform/console/vi.h"
#include "platform/host/clock.h"
#include "tests/harness/BareConsole.h"

namespace fs = std::filesystem;

namespace {

std::vector<s32> results;

// DVDReadAsyncPrio is handed this plain function, which can capture nothing, so the results go
// into a variable outside it.
void noteDiscResult(s32 result, DVDFileInfo*) {
    results.push_back(result);
}

TEST(Interrupts, WaitForADeliveryPointAndForTheMaskToLift) {
    const BareConsole machine;
    std::string order;
    osPostCallback([&] {
        // Posted from inside a callback, this one has to wait until the outer one has returned,
        // hence "c" after "b".
        osPostCallback([&] { order += "c"; });
        OSRestoreInterrupts(OSDisableInterrupts());  // No delivery from inside one.
        order += "b";
    });
    const bool wereEnabled = OSDisableInterrupts();
    // Neither call may deliver while interrupts are off, although both do so otherwise. The
    // callback would then put its "b" before the "a".
    VIWaitForRetrace();
    osIdle();
    order += "a";
    OSRestoreInterrupts(wereEnabled);
    EXPECT_EQ(order, "abc");
}

TEST(Interrupts, AudioFramesKeepTimeHoweverTheGameWaits) {
    const BareConsole machine;
    static int audioFrames = 0;
    osSetAudioFrameCallback([] {
        ++audioFrames;
        DVDGetDriveStatus();
    });
    // Each way of waiting must move the clock by itself, or the inner loop would not end. One
    // second holds 200 audio frames, one for every 5 ms, whichever call is used.
    for (const auto wait : {VIWaitForRetrace, osIdle, osPoll}) {
        const u32 end = host::frame() + host::framesPerSecond;
        while (host::frame() < end) {
            wait();
        }
        // The exchange also sets the count back to 0 for the next way of waiting.
        EXPECT_EQ(std::exchange(audioFrames, 0), 200);
    }
}

TEST(DiscDrive, PathsMatchWithoutCaseAndStayInsideTheFolder) {
    const BareConsole machine;
    machine.putOnDisc("Md/Md01.kav", "level");
    // This file does exist, next to the disc folder, so the paths to it below are refused for
    // where they lead and not because nothing is there.
    machine.putOnDisc("../secret", "outside");
    fs::create_symlink("../secret", machine.disc() / "escape");
    fs::create_symlink("..", machine.disc() / "up");
    // A link is followed as long as it ends inside the disc folder, so ALIAS gives the same entry
    // as the file itself.
    fs::create_symlink("Md/Md01.kav", machine.disc() / "alias");

    const s32 entry = DVDConvertPathToEntrynum("Md/Md01.kav");
    ASSERT_NE(entry, dvdNoEntry);
    for (const char* same : {"MD/MD01.KAV", "/md/md01.kav", "./MD//../MD/MD01.KAV", "ALIAS"}) {
        EXPECT_EQ(DVDConvertPathToEntrynum(same), entry) << same;
    }
    const std::string absolute = machine.disc().parent_path() / "secret";
    // Besides the ways out of the folder, these are an empty path, the root, a folder, a file that
    // is missing, and a file used as if it were a folder.
    for (const char* refused :
         {"", "/", "MD", "MD/MD02.KAV", "MD/MD01.KAV/x", "../secret", "/../secret",
          "MD/../../secret", "escape", "up/secret", absolute.c_str()}) {
        EXPECT_EQ(DVDConvertPathToEntrynum(refused), dvdNoEntry) << refused;
    }
}

TEST(DiscDrive, ReadsWaitForTheDriveAndCanBeCancelled) {
    const BareConsole machine;
    machine.putOnDisc("FILE", "abc");
    DVDFileInfo file;
    ASSERT_TRUE(DVDOpen("FILE", &file));
    // The copy has a command block of its own, so one read can be cancelled while the other stays
    // queued.
    DVDFileInfo copy = file;
    std::string kept(5, '?');
    std::string dropped(5, '?');

    console::setDriveStatus(DriveStatus::CoverOpen);
    DVDReadAsyncPrio(&copy, kept.data(), 5, 1, noteDiscResult, 2);
    DVDReadAsyncPrio(&file, dropped.data(), 5, 0, noteDiscResult, 2);
    VIWaitForRetrace();
    EXPECT_EQ(DVDGetCommandBlockStatus(&copy.command), DVDCommandStatus::Busy);
    DVDCancel(&file.command);
    console::setDriveStatus(DriveStatus::Ready);
    DVDGetDriveStatus();

    // The cancelled read reports first, although it was queued second. The other gives 5, the
    // length asked for, even though the file has only two bytes from offset 1 on.
    EXPECT_THAT(results, testing::ElementsAre(dvdResultCancelled, 5));
    // What lies past the end of the file is filled with zeros. The explicit length keeps the
    // literal from ending at the first of them.
    EXPECT_EQ(kept, std::string("bc\0\0\0", 5));
    EXPECT_EQ(dropped, "?????");
}

// Each test gets a console of its own with the card in slot 0 mounted. The machine is a member and
// so exists before SetUp() mounts the card; the two games differ in length and content, so a
// mixture of them would show.
class MemoryCard : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CARDMount(0, nullptr, nullptr), CardResult::Ready); }

    /// As the game saves: everything goes into a replacement, which is then committed.
    static bool save(const char* name, const std::string& bytes, u32 iconAddress = 0x40) {
        constexpr CardResult ready = CardResult::Ready;
        CARDFileInfo file;
        // The chain stops at the first step that fails, so a replacement is committed only when
        // its data, status and attributes have all been accepted. The file is closed either way.
        const bool saved =
            cardCreateReplacement(0, name, bytes.size(), &file) == ready &&
            CARDWriteAsync(&file, bytes.data(), bytes.size(), 0, nullptr) == ready &&
            CARDGetResultCode(0) == ready &&
            CARDSetStatus(0, file.fileNumber, {.iconAddress = iconAddress}) == ready &&
            CARDSetAttributes(0, file.fileNumber, 4) == ready && cardCommit(&file) == ready;
        CARDClose(&file);
        return saved;
    }

    /// Has the card read afresh from its folder.
    static void reinsert(const console::CardTraits& traits = {}) {
        console::insertCard(0, traits);
        CARDMount(0, nullptr, nullptr);
    }

    static std::pair<std::string, CARDStat> load(const char* name) {
        CARDFileInfo file;
        CARDStat status;
        EXPECT_EQ(CARDOpen(0, name, &file), CardResult::Ready);
        EXPECT_EQ(CARDGetStatus(0, file.fileNumber, status), CardResult::Ready);
        // Filled with question marks so that bytes the read leaves out do not pass for data.
        std::string bytes(status.length, '?');
        EXPECT_EQ(CARDRead(&file, bytes.data(), status.length, 0), CardResult::Ready);
        return {bytes, status};
    }

    const BareConsole machine;
    const std::string oldGame = patternedBytes(2 * cardSectorSize);
    const std::string newGame = std::string(3 * cardSectorSize, 'n');
};

TEST_F(MemoryCard, AFileIsAHostFileWithItsStatusBeside) {
    ASSERT_TRUE(save("Game", oldGame));
    EXPECT_EQ(contentsOf(machine.cards() / "a/Game"), oldGame);
    reinsert();
    const auto [bytes, status] = load("Game");
    EXPECT_EQ(bytes, oldGame);
    EXPECT_EQ(status.iconAddress, 0x40u);
    EXPECT_EQ(status.attributes, 4);
    EXPECT_EQ(status.gameCode, cardGameCode);
    EXPECT_EQ(status.time, host::powerOnCalendar());

    CARDFileInfo file;
    EXPECT_EQ(CARDCreate(0, "Game", cardSectorSize, &file), CardResult::Exists);
    ASSERT_EQ(CARDOpen(0, "Game", &file), CardResult::Ready);
    CARDWriteAsync(&file, "xy", 2, 1, nullptr);
    // Two bytes at offset 1 change and the rest stays, so writing to an open file does not need a
    // replacement.
    EXPECT_EQ(load("Game").first, std::string(oldGame).replace(1, 2, "xy"));
    // Starts on the last byte and would end one past it. A file does not grow by being written to,
    // so the whole write is refused.
    CARDWriteAsync(&file, "xy", 2, oldGame.size() - 1, nullptr);
    EXPECT_EQ(CARDGetResultCode(0), CardResult::Fatal);

    EXPECT_EQ(CARDDelete(0, "Game"), CardResult::Ready);
    EXPECT_EQ(CARDDelete(0, "Game"), CardResult::NoFile);
    // An empty folder shows that the status file went along with the data.
    EXPECT_TRUE(fs::is_empty(machine.cards() / "a"));
}

TEST_F(MemoryCard, ASaveThatFailsAtAnyStepLeavesTheOldGame) {
    ASSERT_TRUE(save("Game", oldGame));
    // Counted from the save just made, so the loops below fail each of its steps in turn, once for
    // either error: ten saves in all.
    const u32 stepsInASave = console::cardStepCount();
    ASSERT_EQ(stepsInASave, 5u);
    for (const CardResult failure : {CardResult::IoError, CardResult::NoCard}) {
        for (u32 step = 1; step <= stepsInASave; ++step) {
            console::failCardStep(step, failure);
            EXPECT_FALSE(save("Game", newGame, 0x80)) << step;
            // Reading the folder afresh shows what a later run would find. Both the bytes and the
            // icon address must be the old ones, since a new status beside old data would be a
            // broken save too.
            reinsert();
            EXPECT_EQ(load("Game").first, oldGame) << step;
            EXPECT_EQ(load("Game").second.iconAddress, 0x40u) << step;
        }
    }
}

TEST_F(MemoryCard, AFullHostDiskLeavesTheOldGame) {
    ASSERT_TRUE(save("Game", oldGame));
    const auto saveOnFullDisk = [&] {
        const rlimit oneSector = {cardSectorSize, cardSectorSize};
        // Going over the size limit raises this signal, which would end the process. Ignored, it
        // leaves the write to fail with an error that the card code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &oneSector);
        // Leaves with 0 when the save returned false, so exit code 0 below means that the failure
        // was noticed. The limit holds only in this child process.
        std::_Exit(save("Game", newGame));
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "cannot write to the memory card");
    reinsert();
    EXPECT_EQ(load("Game").first, oldGame);
    // The old data and its status: no draft of the failed save is left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(machine.cards() / "a"), {}), 2);
}

TEST_F(MemoryCard, AReplacedFileCountsAsFree) {
    reinsert({.blocks = 3});
    CARDFileInfo file;
    ASSERT_TRUE(save("Game", oldGame));
    // Game has two of the three blocks, so one is free and two are wanted.
    EXPECT_EQ(cardCreateReplacement(0, "Other", oldGame.size(), &file), CardResult::NoSpace);
    // Three blocks fit because the two of the file being replaced count as free: 1 + 2 = 3.
    EXPECT_TRUE(save("Game", newGame));

    // Files put there by hand, without a status, count as well. With Game they fill every
    // directory entry.
    for (int i = 1; i < cardMaxFiles; ++i) {
        std::ofstream(machine.cards() / "a" / std::to_string(i)) << "x";
    }
    reinsert({.blocks = 200});
    s32 freeBytes = -1;
    s32 freeEntries = -1;
    CARDFreeBlocks(0, freeBytes, freeEntries);
    // A file of one byte still takes a whole sector, so 126 of them and the three of Game leave 71
    // blocks. There is room, but no entry for a new name; replacing Game needs none.
    EXPECT_EQ(freeBytes, (200 - 126 - 3) * cardSectorSize);
    EXPECT_EQ(freeEntries, 0);
    EXPECT_EQ(CARDCreate(0, "Other", cardSectorSize, &file), CardResult::NoEntry);
    EXPECT_TRUE(save("Game", oldGame));
}

TEST_F(MemoryCard, NothingOutsideTheFolderOrOfAnotherGameIsTouched) {
    const fs::path victim = machine.cards() / "victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, machine.cards() / "a/Link");
    reinsert();
    CARDFileInfo file;
    // Names that lead out of the folder, begin with a dot, are empty, hold a line break or are 32
    // characters long.
    for (const char* name : {"../victim", "/tmp/x", "..", ".Game.status", "", "a\nb",
                             "thirty-two characters long name."}) {
        EXPECT_EQ(CARDCreate(0, name, cardSectorSize, &file), CardResult::Fatal) << name;
        EXPECT_EQ(CARDDelete(0, name), CardResult::NoFile) << name;
    }
    EXPECT_EQ(CARDOpen(0, "Link", &file), CardResult::NoFile);
    // The save puts a file of its own in the link's place. Had it written through the link, the
    // victim would have changed.
    EXPECT_TRUE(save("Link", oldGame));
    EXPECT_EQ(contentsOf(victim), "precious");

    // From here on the file belongs to another game, so it can be neither replaced nor deleted.
    console::setCardFileGame(0, "Link", {'E', 'L', 'S', 'E'});
    EXPECT_FALSE(save("Link", newGame));
    EXPECT_EQ(CARDDelete(0, "Link"), CardResult::NoPermission);
}

TEST_F(MemoryCard, ALinkOrAFifoInTheFolderIsNeverOpened) {
    const fs::path folder = machine.cards() / "a";
    ASSERT_TRUE(save("Other", oldGame));
    console::setCardFileGame(0, "Other", {'E', 'L', 'S', 'E'});
    const fs::path foreignStatus = machine.cards() / "status";
    // This status names another game. Moved out of the folder and linked to from there, it would
    // make Game untouchable if the link were followed.
    fs::rename(folder / ".Other.status", foreignStatus);
    const std::string foreign = contentsOf(foreignStatus);
    ASSERT_TRUE(save("Game", oldGame));
    fs::remove(folder / ".Game.status");
    fs::create_symlink(foreignStatus, folder / ".Game.status");
    ASSERT_EQ(mkfifo((folder / ".Other.status").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((folder / "Fifo").c_str(), 0666), 0);

    // If that happens, the signal ends the process after ten seconds instead of leaving the test
    // hanging.
    alarm(10);  // A FIFO that is opened waits for a writer for good.
    reinsert();
    CARDFileInfo file;
    EXPECT_EQ(CARDOpen(0, "Fifo", &file), CardResult::NoFile);
    EXPECT_TRUE(save("Game", newGame)) << "the link is taken for a status of another game";
    EXPECT_TRUE(save("Other", newGame));
    alarm(0);
    reinsert();
    // Compared inside EXPECT_TRUE, which keeps three sectors of bytes out of a failure message.
    EXPECT_TRUE(load("Game").first == newGame);
    EXPECT_TRUE(load("Other").first == newGame);
    EXPECT_EQ(contentsOf(foreignStatus), foreign);
    // symlink_status() does not follow links, so this tells a real status file from the link that
    // stood here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / ".Game.status")));
}

TEST_F(MemoryCard, WhatAnEarlierRunLeftUnderADraftsNameIsPassedBy) {
    const fs::path folder = machine.cards() / "a";
    // A directory cannot be overwritten by a file, so both plain draft names stay taken and the
    // save has to move on to others.
    fs::create_directory(folder / ".new-data");
    fs::create_directory(folder / ".new-status");
    std::ofstream(folder / ".new-data.1") << "left by a crash";
    EXPECT_TRUE(save("Game", oldGame));
    EXPECT_TRUE(save("Game", newGame));
    reinsert();
    EXPECT_TRUE(load("Game").first == newGame);
    EXPECT_FALSE(fs::exists(folder / ".new-data.1"));
}

TEST_F(MemoryCard, BelongsToOneRunningGame) {
    // The console has the folder open already, and a second open is refused even within the same
    // process.
    EXPECT_EQ(console::CardFolder::open(machine.cards() / "a"), nullptr);

    EXPECT_EQ(CARDProbeEx(1), CardResult::NoCard);
    fs::create_directory(machine.cards() / "b");
    auto otherGame = console::CardFolder::open(machine.cards() / "b");
    EXPECT_EQ(CARDMount(1, nullptr, nullptr), CardResult::NoCard);
    // Closing the folder gives up the claim, and the slot can be mounted.
    otherGame.reset();
    EXPECT_EQ(CARDMount(1, nullptr, nullptr), CardResult::Ready);
}

TEST_F(MemoryCard, FormatsWithProgressUnlessItIsPulled) {
    ASSERT_TRUE(save("Game", oldGame));
    const auto noteRemoval = [](s32 slot, CardResult) { results.push_back(slot); };
    console::insertCard(0, {.condition = console::CardCondition::Unformatted});
    // A card that cannot be used is still accepted for formatting after this result.
    ASSERT_EQ(CARDMount(0, nullptr, noteRemoval), CardResult::Broken);
    ASSERT_EQ(CARDFormatAsync(0, nullptr), CardResult::Ready);
    EXPECT_EQ(CARDGetResultCode(0), CardResult::Busy);
    console::pullCard(0);
    EXPECT_EQ(CARDGetResultCode(0), CardResult::NoCard);
    VIWaitForRetrace();
    // The 0 is the number of the slot, noted once the retrace lets the removal callback run.
    EXPECT_THAT(results, testing::ElementsAre(0));

    reinsert({.condition = console::CardCondition::OtherEncoding});
    EXPECT_EQ(CARDCheck(0), CardResult::Encoding);
    const s32 bytesBefore = CARDGetXferredBytes(0);
    CARDFormatAsync(0, nullptr);
    // Nothing waits in here, so asking for the result has to move the format along by itself.
    while (CARDGetResultCode(0) == CardResult::Busy) {
    }
    // The count of bytes runs on from earlier transfers, so only the difference belongs to this
    // format.
    EXPECT_EQ(CARDGetXferredBytes(0) - bytesBefore, cardFormatBytes);
    EXPECT_EQ(CARDCheck(0), CardResult::Ready);
    EXPECT_TRUE(fs::is_empty(machine.cards() / "a"));
}

}  // namespace

/*
 * Queues reads of the disc folder and carries them out from a posted callback, lowest priority
 * number first. Commands that the drive cannot take stay in `waiting` until `setDriveStatus` or
 * `setDiscRecognised` posts `runWaitingCommands` again. The blocking read uses the same queue and
 * waits until its command block is no longer `Busy`. Cancelling takes commands out of the queue
 * and posts their callbacks.
 */
#include "platform/console/dvd.h"

#include <algorithm>
#include <vector>

#include "platform/console/DiscFolder.h"
#include "platform/console/faults.h"
#include "platform/console/internal.h"
#include "platform/host/host.h"

namespace {

/// A read. A seek is one of no bytes.
struct Command {
    // Must stay alive until the command has ended or been cancelled, as the outcome is written
    // into it.
    DVDFileInfo* file;
    std::span<u8> destination;
    u32 offset;
    DVDCallback callback;
    s32 priority;
};

std::vector<Command> waiting;
DriveStatus driveStatus = DriveStatus::Ready;
bool discRecognised = true;
console::StepCounter<s32> reads;

// Opened at the first use, with the disc option of that moment. `DVDInit` merely brings this
// forward.
console::DiscFolder& disc() {
    static console::DiscFolder folder(host::options().disc);
    return folder;
}

bool driveCanRead() {
    return discRecognised &&
           (driveStatus == DriveStatus::Ready || driveStatus == DriveStatus::Busy);
}

// Returns the number of bytes read, so 0 for a seek, or a negative result. A failure that was set
// comes before any look at the file.
s32 carryOut(const Command& command) {
    if (const std::optional<s32> failure = reads.step()) {
        if (*failure == dvdResultFatal) {
            // Stops the queue: `driveCanRead` is false from here on, and the remaining commands
            // wait until the status is set anew.
            driveStatus = DriveStatus::Fatal;
        }
        return *failure;
    }
    const console::DiscFolder::File* file = disc().file(command.file->entry);
    if (!file || !disc().read(*file, command.offset, command.destination)) {
        return dvdResultFailed;
    }
    return static_cast<s32>(command.destination.size());
}

/// At interrupt time.
void runWaitingCommands() {
    // The drive is asked before each command, since the last one or its callback may have changed
    // its state.
    while (!waiting.empty() && driveCanRead()) {
        // Among equals `min_element` gives the first, so they run in the order they were queued:
        // priorities 2, 1, 1 run as second, third, first.
        const auto next =
            std::min_element(waiting.begin(), waiting.end(),
                             [](const auto& a, const auto& b) { return a.priority < b.priority; });
        // Copied and taken out before it runs, because its callback may queue or cancel commands
        // and so change the vector.
        const Command command = *next;
        waiting.erase(next);

        const s32 result = carryOut(command);
        // Set before the callback, which may already use the same block for another read.
        command.file->command.status =
            result < 0 ? DVDCommandStatus::Failed : DVDCommandStatus::Done;
        if (command.callback) {
            command.callback(result, command.file);
        }
    }
}

/// Cancels the commands of one block, or with null all of them.
void cancel(const DVDCommandBlock* block, void (*done)()) {
    std::erase_if(waiting, [block](const Command& command) {
        if (block && block != &command.file->command) {
            return false;
        }
        command.file->command.status = DVDCommandStatus::Cancelled;
        if (command.callback) {
            // Posted instead of called, as a callback that queues a read would change `waiting` in
            // the middle of `erase_if`.
            osPostCallback([command] { command.callback(dvdResultCancelled, command.file); });
        }
        return true;
    });
    // Posted even if nothing was waiting.
    if (done) {
        osPostCallback(done);
    }
}

}  // namespace

void DVDInit() {
    disc();
}

s32 DVDConvertPathToEntrynum(const char* path) {
    return disc().find(path).value_or(dvdNoEntry);
}

bool console::discFileIsTooLarge(const char* path) {
    return disc().isTooLarge(path);
}

bool DVDFastOpen(s32 entry, DVDFileInfo* file) {
    const console::DiscFolder::File* found = disc().file(entry);
    if (found) {
        *file = {.startAddress = found->startAddress, .length = found->length, .entry = entry};
    }
    return found != nullptr;
}

bool DVDOpen(const char* path, DVDFileInfo* file) {
    return DVDFastOpen(DVDConvertPathToEntrynum(path), file);
}

bool DVDClose(DVDFileInfo* file) {
    // A waiting command still points to `file`, so it has to leave the queue before the caller
    // lets the file go.
    if (file->command.status == DVDCommandStatus::Busy) {
        DVDCancel(&file->command);
    }
    return true;
}

bool DVDReadAsyncPrio(DVDFileInfo* file, void* destination, s32 length, s32 offset,
                      DVDCallback callback, s32 priority) {
    if (length < 0 || offset < 0) {
        return false;
    }
    // Set before the command is queued, since `DVDReadPrio` and `DVDClose` take `Busy` to mean
    // that it has not ended.
    file->command.status = DVDCommandStatus::Busy;
    const std::span bytes(static_cast<u8*>(destination), length);
    waiting.push_back({file, bytes, static_cast<u32>(offset), callback, priority});
    osPostCallback(runWaitingCommands);
    return true;
}

bool DVDSeekAsyncPrio(DVDFileInfo* file, s32 offset, DVDCallback callback, s32 priority) {
    return DVDReadAsyncPrio(file, nullptr, 0, offset, callback, priority);
}

s32 DVDReadPrio(DVDFileInfo* file, void* destination, s32 length, s32 offset, s32 priority) {
    if (!DVDReadAsyncPrio(file, destination, length, offset, nullptr, priority)) {
        return dvdResultFatal;
    }
    console::deliverInterrupts();
    // While the drive cannot read, this goes on waiting until its state changes or the command is
    // cancelled.
    while (file->command.status == DVDCommandStatus::Busy) {
        osIdle();
    }
    // A failed and a cancelled read both come out as `dvdResultFatal`.
    return file->command.status == DVDCommandStatus::Done ? length : dvdResultFatal;
}

DVDCommandStatus DVDGetCommandBlockStatus(const DVDCommandBlock* command) {
    return command->status;
}

void DVDCancel(DVDCommandBlock* command) {
    cancel(command, nullptr);
    console::deliverInterrupts();
}

void DVDCancelAsync(DVDCommandBlock* command, void (*done)()) {
    cancel(command, done);
}

void DVDCancelAll() {
    DVDCancel(nullptr);
}

void DVDCancelAllAsync(void (*done)()) {
    cancel(nullptr, done);
}

DriveStatus DVDGetDriveStatus() {
    // Lets a caller that spins on the status alone see it change.
    osPoll();
    return driveStatus;
}

bool DVDCheckDisk() {
    return driveCanRead();
}

void console::setDriveStatus(DriveStatus status) {
    driveStatus = status;
    osPostCallback(runWaitingCommands);
}

void console::setDiscRecognised(bool recognised) {
    discRecognised = recognised;
    osPostCallback(runWaitingCommands);
}

// Seeks count as reads here, as they pass through the same queue.
void console::failDiscRead(u32 nth, s32 result) {
    reads.failAt(nth, result);
}

u32 console::discReadCount() {
    return reads.count();
}

#pragma once

/// The state that the two halves of the card library share: card.cpp deals with whole cards, and
/// cardFiles.cpp with what is on them.

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console/CardFolder.h"
#include "platform/console/faults.h"

namespace console {

/// A file that is held in memory until it is committed.
struct CardReplacement {
    CARDStat status;
    std::vector<u8> bytes;
};

struct CardFormatJob {
    s64 startedAt;
    s32 bytesDone;
    CARDCallback done;
};

struct CardSlot {
    s32 number = 0;
    bool pulled = false;
    std::unique_ptr<CardFolder> folder;  ///< Null while there is no card.
    CardTraits traits;
    std::array<std::optional<CARDStat>, cardMaxFiles> directory;  ///< By file number.

    bool mounted = false;
    CARDCallback removed = nullptr;
    CardResult lastResult = CardResult::NoCard;
    s32 bytesTransferred = 0;
    std::optional<CardReplacement> replacement;
    std::optional<CardFormatJob> format;

    /// `Ready` if the card is mounted and not busy, whatever its condition.
    CardResult readiness() const;

    /// `Ready` if its files can be used, too.
    CardResult usability() const;

    /// Counts one of the steps that a test can make fail.
    CardResult takeStep();

    /// Keeps `result` for `CARDGetResultCode`, queues `done` if there is one, and returns `result`.
    CardResult finish(CardResult result, CARDCallback done = nullptr);

    std::optional<s32> fileNumber(std::string_view name) const;
    std::optional<s32> freeEntry() const;
    s32 freeBytes() const;
};

/// Null unless `number` is 0 or 1.
CardSlot* cardSlot(s32 number);

/// Runs `action` on a slot whose files can be used; otherwise returns why they cannot.
CardResult withUsableCard(s32 number, const auto& action) {
    CardSlot* slot = cardSlot(number);
    if (!slot) {
        return CardResult::Fatal;
    }
    const CardResult usability = slot->usability();
    return usability == CardResult::Ready ? action(*slot) : usability;
}

}  // namespace console

/// The list of a card's games: what is read of them, and their texts and pictures.

#include <algorithm>

#include "foundation/text/xStrHash.h"
#include "foundation/text/xString.h"
#include "packages/save/zSaveLoadScreen.h"
#include "ui/menus/zUI.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

// Keeps the games of one card in a shared table and turns its entries into texts and pictures.
// readGameTable fills the table and is the part that opens the card; the texts, the empty-slot
// test and the thumbnail work from the table alone. It must run again when another card is chosen,
// or they go on describing the last one.
std::array<zSaveLoadGame, gameSlotCount> zSaveLoadGameTable;

namespace {

constexpr s32 iconAreaBlocks = 3;
constexpr std::size_t longestText = 127;
constexpr std::size_t longestNumberedText = 63;

/// By level.
constexpr const char* thumbIconMap[levelCount] = {
    "ThumbIconMD", "ThumbIconSW", "ThumbIconXN", "ThumbIconQB", "ThumbIconB1",
    "ThumbIconUY", "ThumbIconJV", "ThumbIconDR", "ThumbIconB2", "ThumbIconWW",
    "ThumbIconGY", "ThumbIconOJ", "ThumbIconB3", "ThumbIconMD", "ThumbIconMD",
};

/// A new game is saved in the front-end, but goes by the name of the town.
std::string labelOf(st_XSAVEGAME_DATA* session, s32 slot) {
    const char* label = xSGGameLabel(session, slot);
    const bool isNew = icompare(label, zSceneGetLevelName(frontEndScene)) == 0;
    return isNew ? zSceneGetLevelName(townScene) : label;
}

// A card that cannot be selected gives the same entry as an empty slot, so the table does not tell
// the two apart.
zSaveLoadGame readGame(s32 card, s32 slot) {
    const saveload::CardSession session;
    if (!xSGTgtSelect(session, xSGTgtOfPhysSlot(session, card)) || xSGGameIsEmpty(session, slot)) {
        return {.label = zSaveLoadGame::emptyLabel,
                .date = zSaveLoadGame::emptyLabel,
                .thumbIconIndex = zSaveLoadGame::noThumbnail};
    }
    const std::string label = labelOf(session, slot);
    // The size rounds up to whole blocks: exactly one sector gives 1 + 3 = 4, one byte more gives
    // 5.
    return {
        .label = label,
        .date = xSGGameModDate(session, slot),
        .progress = xSGGameProgress(session, slot),
        .size = (xSGGameSize(session, slot) + cardSectorSize - 1) / cardSectorSize + iconAreaBlocks,
        .thumbIconIndex = label.empty() ? zSaveLoadGame::noThumbnail
                                        : static_cast<u8>(xSGGameThumbIndex(session, slot))};
}

/// "MM/DD/YY".
std::string shortDate(const std::string& date) {
    // "06/15/2004" gives "06/15" + "/" + "04". A shorter text, such as "Empty", is returned whole,
    // as substr may throw when it starts past the end.
    return date.size() >= 10 ? date.substr(0, 5) + "/" + date.substr(8, 2) : date;
}

std::string BuildIt(const zSaveLoadGame& game) {
    if (!saveload::IsValidName(game.label)) {
        return "Corrupt Save File\n\n";
    }
    const std::string text = std::to_string(game.progress) + "%  " + shortDate(game.date) +
                             "    (" + std::to_string(game.size) +
                             (game.size == 1 ? " block)\n" : " blocks)\n") + game.label;
    return text.substr(0, longestText);
}

void zChangeThumbIcon(xBase* icon, std::string_view texture) {
    const _zUI* ui = interfaceCast(icon);
    // This is reached in every frame, so the event is sent only when the texture really changes.
    if (ui && ui->uiAsset->textureID != xStrHash(texture)) {
        zEntEvent(icon, Event::ChangeTextureOfUI, EventParams::fromBits(xStrHash(texture)));
    }
}

}  // namespace

bool zSaveLoad_slotIsEmpty(s32 slot) {
    // The range test comes first to keep the index inside the table.
    return slot < 0 || slot >= gameSlotCount ||
           icompare(zSaveLoadGameTable[slot].label, zSaveLoadGame::emptyLabel) == 0;
}

std::string zSaveLoad_BuildName(s32 slot) {
    const zSaveLoadGame& game = zSaveLoadGameTable[slot];
    // Only earlier slots count: three games with one label get no number, (1) and (2). The slot
    // must be a valid index.
    const auto namesakes = std::ranges::count(std::span(zSaveLoadGameTable).first(slot), game.label,
                                              &zSaveLoadGame::label);
    if (namesakes == 0 || !saveload::IsValidName(game.label)) {
        return BuildIt(game);
    }
    // The number stands last, so the cut takes it first. After a 28-character first line, a label
    // of up to 31 characters leaves room for " (1)".
    return (BuildIt(game) + " (" + std::to_string(namesakes) + ")").substr(0, longestNumberedText);
}

namespace saveload {

void readGameTable(s32 card) {
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        zSaveLoadGameTable[slot] = readGame(card, slot);
    }
}

bool IsValidName(std::string_view label) {
    // The test for empty is needed because all_of passes an empty range.
    return !label.empty() && std::ranges::all_of(label, [](char c) {
        return c == ' ' || c == '\'' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z');
    });
}

void zUpdateThumbIcon() {
    const Screen screen = zGameModeGet() == eGameMode::Load ? Screen::Load : Screen::Save;
    const auto find = [=](const ScreenObject& object) {
        return zSceneFindObject(xStrHash(object.on(screen)));
    };
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        const _zUI* row = interfaceCast(find(slotRows[slot]));
        if (row && row->uiFlags.has(UIFlag::Selected)) {
            const u8 level = zSaveLoadGameTable[slot].thumbIconIndex;
            // The index comes from the card or is noThumbnail, so it is checked before it is used
            // on the map.
            zChangeThumbIcon(find(thumbIcon), level < levelCount ? thumbIconMap[level] : "");
        }
    }
}

}  // namespace saveload

/*
 * Counts defeats that come before a timer runs out, and pays for them when it does. Each defeat
 * restarts the timer; the update announces a changed count in the message widget, then runs the
 * timer down, and at its end spawns the reward, plays a voice and queues the hiding of the
 * message. The count, held to the table's range, is the index into the rewards that setup fills,
 * and before setup their values are zero, so nothing is announced or paid.
 */
#include "ui/hud/zCombo.h"

#include <algorithm>

#include "player/zEntPlayerSound.h"
#include "ui/hud/xHudText.h"
#include "ui/hud/zHudNames.h"
#include "ui/menus/zMenuNames.h"
#include "ui/text/xTextAsset.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"

namespace {

constexpr s32 rankCount = zGlobalSettings::comboCount;
constexpr float comboDisplayZoru = 2.0f;
constexpr float noCombo = -1.0f;

// Indexed by rank, so entries have to stay in step with the values in the global settings. Ranks 3
// and 4 share a text.
constexpr const char* textNames[rankCount] = {
    "INTENTIONALLY BLANK TXT",
    "INTENTIONALLY BLANK TXT",
    "COMBO_01_TXT",
    "COMBO_02_TXT",
    "COMBO_02_TXT",
    "COMBO_03_TXT",
    "COMBO_04_TXT",
    "COMBO_05_TXT",
    "COMBO_06_TXT",
    "COMBO_07_TXT",
    "COMBO_08_TXT",
    "COMBO_09_TXT",
    "COMBO_10_TXT",
    "COMBO_11_TXT",
    "COMBO_12_TXT",
    "COMBO_13_TXT",
};

/// The message gives way to these.
constexpr const char* rivalBoxNames[] = {textBoxName::bungeeHelp, textBoxName::dialog,
                                         textBoxName::hint, textBoxName::prompt, textBoxName::quit};

/// The more spatulas the player has, the more it takes to impress.
struct Cheer {
    s32 lowestRank;
    s32 highestRank;
    u32 fewestSpatulas;
    u32 mostSpatulas;
    PlayerVoice first;
    PlayerVoice last;
};

using enum _tagePlayerStreamSnd;

// A rank can match several rows, whose spatula ranges then tell them apart: rank 11 has one row
// for 0 to 5 spatulas and another for 6 to 50.
constexpr Cheer cheers[] = {
    {5, 5, 0, 1, Combo1, Combo2},      {6, 7, 0, 2, Combo1, Combo2},
    {8, 9, 0, 3, Combo1, Combo2},      {10, 10, 0, 4, Combo1, Combo2},
    {11, 12, 0, 5, Combo1, Combo2},    {11, 12, 6, 50, Combo1, Combo5},
    {13, 14, 0, 10, Combo6, Combo7},   {13, 13, 11, 100, Combo6, Combo6},
    {14, 14, 21, 100, Combo6, Combo6}, {15, 15, 0, 100, Combo7, Combo7},
};

std::array<zComboReward, rankCount> comboReward;
float comboMaxZoru = 0.0f;

s32 comboCounter = 0;
s32 comboPending = 0;  ///< What the first defeat adds once there is a second.
s32 comboLastCounter = 0;
float comboTimer = noCombo;
xVec3 sUnderCamPos;

xhud::text_widget* comboHUD = nullptr;
std::array<const ztextbox*, std::size(rivalBoxNames)> sHideText;
const xEnt* sHideUIF = nullptr;

ShinyColor bestColorWithin(s32 value) {
    // The first colour that fits is taken, so the list has to run from the most valuable down.
    for (const ShinyColor color :
         {ShinyColor::Purple, ShinyColor::Blue, ShinyColor::Green, ShinyColor::Yellow}) {
        if (zEntPickupShinyValue(color) <= value) {
            return color;
        }
    }
    // Red comes back even when it is worth more than the value, which takes the remainder in
    // fillCombo below zero and ends its loop.
    return ShinyColor::Red;
}

void zComboHideMessage(xhud::widget& message, xhud::motive&) {
    message.hide();
}

void announce(const zComboReward& reward) {
    if (comboHUD && reward.text) {
        comboHUD->set_text(reward.text);
        comboHUD->show();
    }
    // Noted even without a widget or text, so that the same count is not announced again next
    // frame.
    comboLastCounter = comboCounter;
}

bool otherTextIsUp() {
    const auto isUp = [](const ztextbox* box) { return box && box->visible(); };
    return std::ranges::any_of(sHideText, isUp) || (sHideUIF && xEntIsVisible(sHideUIF));
}

void cheer(s32 rank) {
    for (const Cheer& row : cheers) {
        // Both ends of the range belong to it, and the loop goes on after a match so that later
        // rows for the same rank get their turn.
        if (rank < row.lowestRank || rank > row.highestRank) {
            continue;
        }
        if (row.first == row.last) {
            zEntPlayer_SNDPlayStream(row.fewestSpatulas, row.mostSpatulas, row.first, 0);
        } else {
            zEntPlayer_SNDPlayStreamRandom(row.fewestSpatulas, row.mostSpatulas, row.first,
                                           row.last, 0.1f);
        }
    }
}

void endCombo(s32 rank) {
    const zComboReward& reward = comboReward[rank];
    if (reward.value > 0) {
        zEntPickup_SpawnNRewards(std::span(reward.kinds).first(reward.count), &sUnderCamPos);
        cheer(rank);
        if (comboHUD) {
            // The message stays up for two more seconds after the combo has ended.
            comboHUD->add_motive(xhud::delayMotive(comboDisplayZoru, zComboHideMessage));
        }
    }
    // comboPending needs no reset here: with the timer below zero, the next defeat overwrites it.
    comboTimer = noCombo;
    comboCounter = 0;
    comboLastCounter = 0;
}

}  // namespace

void fillCombo(zComboReward* reward) {
    reward->count = 0;
    for (s64 left = reward->value; left > 0 && reward->count < reward->kinds.size();) {
        const ShinyColor color = bestColorWithin(static_cast<s32>(left));
        // A Red worth nothing would leave the remainder as it is and fill the slots still free.
        if (color == ShinyColor::Red && zEntPickupShinyValue(color) <= 0) {
            break;
        }
        reward->kinds[reward->count++] = color;
        left -= zEntPickupShinyValue(color);
    }
}

void zComboSceneExit() {
    comboCounter = 0;
    comboLastCounter = 0;
    comboPending = 0;
    comboTimer = noCombo;
    comboHUD = nullptr;
    sHideText = {};
    sHideUIF = nullptr;
}

void zCombo_Setup() {
    comboMaxZoru = globals.g.ComboTimer;

    comboHUD = xhud::findWidget<xhud::text_widget>(xStrHash(hudName::comboMessage));
    if (comboHUD) {
        comboHUD->enable();
        comboHUD->hide();
    }

    for (s32 rank = 0; rank < rankCount; ++rank) {
        // This resets count and kinds too, so a second setup starts from empty rewards.
        comboReward[rank] = {globals.g.ShinyValueCombo[rank], xTextFind(xStrHash(textNames[rank]))};
        fillCombo(&comboReward[rank]);
    }

    std::ranges::transform(rivalBoxNames, sHideText.begin(), [](const char* name) {
        return objectCast<ztextbox>(zSceneFindObject(xStrHash(name)));
    });
    const xBase* talkHint = zSceneFindObject(xStrHash(menuName::talkPrompt));
    // The cast below is unchecked, so the flag has to confirm that the object is an entity.
    const bool isEntity = talkHint && talkHint->baseFlags.has(BaseFlag::Entity);
    sHideUIF = isEntity ? static_cast<const xEnt*>(talkHint) : nullptr;
}

void zCombo_Add(s32 points) {
    if (comboTimer < 0.0f) {
        // The first defeat counts one less than its points, and waits for a second. A first worth
        // 3 leaves 2 pending, and a second worth 1 makes the count 3; two defeats worth 1 each
        // make it 1.
        comboPending = points - 1;
    } else {
        comboCounter += points + comboPending;
        comboPending = 0;
    }
    comboTimer = comboMaxZoru;
}

void zCombo_Update(float dt) {
    // Taken before the timer is handled, since endCombo spawns the rewards at this point.
    sUnderCamPos = globals.camera.matrix.pos - globals.camera.matrix.up * 3.0f;

    // A count past the last rank goes on earning the last rank's reward.
    const s32 rank = std::clamp(comboCounter, 0, rankCount - 1);
    if (comboCounter != comboLastCounter && comboReward[rank].value != 0) {
        announce(comboReward[rank]);
    }
    // Comes after the announcement, so that a text set in this frame is blanked as well.
    if (otherTextIsUp()) {
        zCombo_HideImmediately();
    }
    if (comboTimer >= 0.0f) {
        comboTimer -= dt;
        if (comboTimer < 0.0f) {
            endCombo(rank);
        }
    }
}

void zCombo_HideImmediately() {
    if (comboHUD) {
        // The widget itself stays shown with no text, until a changed count sets a new one.
        comboHUD->set_text("");
    }
}

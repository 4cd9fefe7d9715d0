/*
 * Reads the system's date when a scene starts, raises the flags of any special day it matches, and
 * hands out both. The date is forgotten when the scene ends, but the flags are not.
 */
#include "world/flow/zGameExtras.h"

#include "foundation/system/iSystem.h"
#include "foundation/text/xStrHash.h"
#include "world/entity/xEnt.h"
#include "world/scene/zScene.h"

namespace {

struct Date {
    s32 month = 0;
    s32 day = 0;

    bool operator==(const Date&) const = default;
};

constexpr struct {
    Date date;
    DateFlag flag;
} specialDays[] = {
    {{1, 1}, DateFlag::NewYear},   {{2, 2}, DateFlag::Birthday},   {{3, 15}, DateFlag::MidMarch},
    {{3, 17}, DateFlag::Green},    {{3, 18}, DateFlag::Birthday},  {{3, 21}, DateFlag::Birthday},
    {{3, 22}, DateFlag::Birthday}, {{4, 1}, DateFlag::AprilFool},  {{6, 6}, DateFlag::EarlyJune},
    {{7, 4}, DateFlag::Fireworks}, {{8, 8}, DateFlag::Birthday},   {{9, 8}, DateFlag::Fireworks},
    {{10, 5}, DateFlag::Birthday}, {{10, 14}, DateFlag::Birthday}, {{10, 22}, DateFlag::Birthday},
    {{10, 31}, DateFlag::Spooky},  {{11, 5}, DateFlag::Birthday},
};

Date today;
Flags<DateFlag> dateFlags;

void EGG_check_ExtrasFlags() {
    for (const auto& special : specialDays) {
        if (special.date == today) {
            // Flags are only added: if scenes start on both 17 and 18 March in one run, Green and
            // Birthday are both set.
            dateFlags.set(special.flag);
        }
    }
}

}  // namespace

Flags<DateFlag> zGameExtras_ExtrasFlags() {
    return dateFlags;
}

void zGameExtras_MoDay(s32& month, s32& day) {
    month = today.month;
    day = today.day;
}

void zGameExtras_SceneInit() {
    today = {iGetMonth(), iGetDay()};
    EGG_check_ExtrasFlags();
}

void zGameExtras_SceneExit() {
    // Until the next scene starts, zGameExtras_MoDay gives month 0 and day 0, which is no entry in
    // the table.
    today = {};
}

bool zGame_HackIsGallery() {
    // The controller is also read between scenes, so the object is not kept.
    const xEnt* title = entityCast(zSceneFindObject(xStrHash("KIOSK SELECT UIF")));
    // The object must be visible as well as present; a scene without it gives false.
    return title && xEntIsVisible(title);
}

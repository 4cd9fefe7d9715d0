/*
 * Recognises button codes tapped on the pause screen while the shoulder buttons are held, and
 * answers with a change to the game, a flag or both, and a sound. In each paused frame zGameCheats
 * drops the entry, lets its timer run, or shifts a new press into the history and compares that
 * with the table of codes. A match changes the flags first, then runs the action and empties the
 * history. The flags outlive the entry: a getter hands them out, a new game clears them, and
 * saving and loading carry them over.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/input/xPad.h"
#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "packages/xSerial.h"
#include "player/sound/zPlayerSoundNames.h"
#include "player/zEntPlayerSound.h"
#include "sound/xSnd.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/zScene.h"
#include "world/scene/zSharedCounters.h"

namespace {

constexpr float pressInterval = 0.3f;  ///< The longest wait for the next press of a code.
constexpr int longestEntry = 32;

/// The last presses, oldest first, after as many empty places as are left.
using Presses = std::array<PadButtons, 16>;

Flags<CheatFlag> g_flg_chEnabled;

struct {
    Presses history;
    int pressCount = 0;
    float timer = 0.0f;
} entry;

// Sets the letters against the end of the array, as the history does with presses: "XXXXXXXY"
// fills places 8 to 15 and leaves 0 to 7 empty. A code of more than 16 letters does not compile,
// since the start would lie before the array.
consteval Presses code(std::string_view letters) {
    Presses presses;
    std::ranges::transform(letters, presses.end() - letters.size(),
                           [](char letter) { return letter == 'X' ? PadButton::X : PadButton::Y; });
    return presses;
}

void say(std::string_view line) {
    constexpr u32 priority = 128;
    xSndPlay(xStrHash(line), 1.0f, 0.0f, priority, {}, {}, sound_category::Effects, 0.0f);
}

void sayOneOf(std::initializer_list<std::string_view> lines) {
    say(xUtil_choose(lines.begin(), static_cast<s32>(lines.size())));
}

void GEC_dfltSound() {
    // One line is listed three times among the seven, so an even pick takes it three times in
    // seven.
    sayOneOf({playerSound::qzg01030, playerSound::qzg01030, playerSound::qzg01030,
              playerSound::qzg01017A, playerSound::qzg01017B, playerSound::qzg01018,
              playerSound::qzg01016});
}

void GEC_villSound() {
    sayOneOf({playerSound::qzg01066C, playerSound::qzg01066A, playerSound::qzg01067,
              playerSound::qzg01068A, playerSound::qzg01068D, playerSound::qzg01069});
}

void setShinyValues(s32 purple, s32 blue, s32 green, s32 yellow, s32 red) {
    globals.g.ShinyValuePurple = purple;
    globals.g.ShinyValueBlue = blue;
    globals.g.ShinyValueGreen = green;
    globals.g.ShinyValueYellow = yellow;
    globals.g.ShinyValueRed = red;
}

void unlock(std::string_view counterName) {
    // The count is written directly and no event is sent. An object that is missing or is not a
    // counter is passed over.
    if (auto* counter = objectCast<_xCounter>(zSceneFindObject(xStrHash(counterName)))) {
        counter->count = 1;
    }
}

void addShinies() {
    constexpr u32 limit = 50'000;
    u32& shinies = globals.player.shinies;
    // The outer max keeps a total that is already above the limit: 49,500 rises to 50,000, while
    // 60,000 stays as it is.
    shinies = std::max(shinies, std::min(shinies + 1000, limit));
    say(playerSound::qzg01019);
}

void addSpatulas() {
    globals.player.spatulas = std::min(globals.player.spatulas + 10, 100u);
    say(playerSound::gspatulaQz);
}

void giveBubbleBowl() {
    globals.player.bubbleBowlUnlocked = true;
    say(playerSound::qzg01092);
}

void giveCruiseBubble() {
    globals.player.cruiseBubbleUnlocked = true;
    say(playerSound::qzCruiseHit);
}

void openMonsterGallery() {
    for (int robot = 1; robot <= robotCounterCount; ++robot) {
        unlock(robotCounterName(robot));
    }
    zEntPlayer_SNDPlay(PlayerSound::Bus);
}

void openArtTheatre() {
    unlock("MD01_FREE_MOVIE_PASS");
    zEntPlayer_SNDPlay(PlayerSound::BusWhistle);
}

void raiseShinyValues() {
    setShinyValues(100, 50, 25, 10, 5);
    say(playerSound::qzg01019);
}

void restoreHealth() {
    globals.player.health = globals.player.maxHealth;
    sayOneOf({playerSound::qzg01021, playerSound::qzg01022});
}

void remarkOnPants() {
    say(playerSound::qzg01023);
}

void remarkOnCruising() {
    sayOneOf({playerSound::qzg01060C, playerSound::qzg01058B, playerSound::qzg01054B});
}

// A code is recognised as soon as it is complete, so none may begin with a shorter one.
constexpr Presses sCheatAddShiny = code("XXXXXXXY");
constexpr Presses sCheatAddSpatulas = code("XXXXXXYX");
constexpr Presses sCheatBubbleBowl = code("XXXXXYXX");
constexpr Presses sCheatCruiseBubble = code("XXXXYXXX");
constexpr Presses sCheatMonsterGallery = code("XXXYXXXX");
constexpr Presses sCheatArtTheatre = code("XXYXXXXX");
constexpr Presses sCheatChaChing = code("XYXYXYXYXYXYXYXY");
constexpr Presses sCheatExpertMode = code("XYYXXYYXXYYXXYYX");
constexpr Presses sCheatSwapCCLR = code("XXXXYYYY");
constexpr Presses sCheatSwapCCUD = code("XXYYYYXX");
constexpr Presses sCheatRestoreHealth = code("YYYYYYYYYYYX");
constexpr Presses sCheatShrapZib = code("YYYYYYYYYYXY");
constexpr Presses sCheatNoPants = code("YYYYYYYYYXYY");
constexpr Presses sCheatCruiseControl = code("YYYYYYYYXYYY");
constexpr Presses sCheatBigDorr = code("YYYYYYYXYYYY");
constexpr Presses sCheatSmallPeep = code("YYYYYYXYYYYY");
constexpr Presses sCheatSmallCoStars = code("YYYYYXYYYYYY");
constexpr Presses sCheatRichPeep = code("YYYYXYYYYYYY");
constexpr Presses sCheatPanHandle = code("YYYXYYYYYYYY");
constexpr Presses sCheatMedics = code("YYXYYYYYYYYY");
constexpr Presses sCheatDogTrix = code("YXYYYYYYYYYY");

enum class Change : u8 { Set, Toggle };

constexpr struct {
    Presses sequence;
    void (*action)();
    Flags<CheatFlag> flags;
    // Entries that name no change use Set, so entering the code again leaves the flag on but still
    // runs the action. A toggled code switches its flag off the second time.
    Change change = Change::Set;
} cheatList[] = {
    {sCheatAddShiny, addShinies, CheatFlag::GotShinies},
    {sCheatAddSpatulas, addSpatulas, CheatFlag::GotSpatulas},
    {sCheatBubbleBowl, giveBubbleBowl, CheatFlag::GotBubbleBowl},
    {sCheatCruiseBubble, giveCruiseBubble, CheatFlag::GotCruiseBubble},
    {sCheatMonsterGallery, openMonsterGallery, {}},
    {sCheatArtTheatre, openArtTheatre, {}},
    {sCheatChaChing, raiseShinyValues, CheatFlag::GotShinies},
    {sCheatExpertMode, GEC_dfltSound, CheatFlag::ExpertMode},
    {sCheatSwapCCLR, GEC_dfltSound, CheatFlag::MirrorCameraX, Change::Toggle},
    {sCheatSwapCCUD, GEC_dfltSound, CheatFlag::MirrorCameraY, Change::Toggle},
    {sCheatRestoreHealth, restoreHealth, CheatFlag::GotHealth},
    {sCheatShrapZib, GEC_dfltSound, CheatFlag::ShrapZib, Change::Toggle},
    {sCheatNoPants, remarkOnPants, CheatFlag::NoPants, Change::Toggle},
    {sCheatCruiseControl, remarkOnCruising, CheatFlag::CruiseControl, Change::Toggle},
    {sCheatBigDorr, GEC_villSound, CheatFlag::BigDorrig, Change::Toggle},
    {sCheatSmallPeep, GEC_villSound, CheatFlag::SmallTownsfolk, Change::Toggle},
    {sCheatSmallCoStars, GEC_villSound, CheatFlag::SmallCoStars, Change::Toggle},
    {sCheatRichPeep, GEC_villSound, CheatFlag::RichTownsfolk},
    {sCheatPanHandle, GEC_villSound, CheatFlag::Panhandle},
    {sCheatMedics, GEC_villSound, {CheatFlag::Medics, CheatFlag::GotHealth}},
    {sCheatDogTrix, GEC_villSound, CheatFlag::DogTricks},
};

void resetEntry() {
    // Members not named here fall back to their defaults, so the history and the count are emptied
    // too.
    entry = {.timer = pressInterval};
}

void AddToCheatPressed(PadButtons press) {
    // The oldest press drops out at the front, so a 17th press pushes out the first. X and Y
    // pressed in the same frame share one place, which then equals no letter of a code.
    std::shift_left(entry.history.begin(), entry.history.end(), 1);
    entry.history.back() = press;
    ++entry.pressCount;
    entry.timer = pressInterval;
}

bool TestCheat(const Presses& sequence) {
    // All 16 places are compared, the empty ones included. A code of eight letters therefore
    // matches only when nothing else was entered before it: with one extra X in front, place 7 is
    // no longer empty.
    return sequence == entry.history;
}

void applyEnteredCheat() {
    for (const auto& cheat : cheatList) {
        if (!TestCheat(cheat.sequence)) {
            continue;
        }
        if (cheat.change == Change::Toggle) {
            g_flg_chEnabled.toggle(cheat.flags);
        } else {
            g_flg_chEnabled.set(cheat.flags);
        }
        cheat.action();
        // The empty history lets the next code start afresh. The negative timer makes the next
        // paused frame without a press reset the whole entry, the press count included.
        entry.history = {};
        entry.timer = -1.0f;
        return;
    }
}

}  // namespace

Flags<CheatFlag> zGameExtras_CheatFlags() {
    return g_flg_chEnabled;
}

void zGameCheats(float dt) {
    // Outside the pause screen the entry is neither advanced nor cleared, and its timer stands
    // still.
    if (zGameModeGet() != eGameMode::Pause) {
        return;
    }
    constexpr PadButtons shoulders = {PadButton::L, PadButton::R};
    constexpr PadButtons letters = {PadButton::X, PadButton::Y};
    const _tagxPad& pad = *globals.pad;
    const PadButtons press = pad.pressed & letters;

    // Any button besides the shoulders and the two letters spoils the entry, as does letting go of
    // the shoulders.
    if ((pad.on | pad.pressed).without(shoulders | letters).any() || !pad.on.has(shoulders)) {
        resetEntry();
    } else if (press.none()) {
        // Time runs only in frames without a press, and a press starts it again at 0.3 s, about 18
        // frames at 60 a second.
        entry.timer -= dt;
        if (entry.timer <= 0.0f) {
            resetEntry();
        }
    } else if (entry.pressCount > longestEntry) {
        // The press that finds the count above the limit is dropped along with the entry.
        resetEntry();
    } else {
        AddToCheatPressed(press);
        applyEnteredCheat();
    }
}

void zGameExtras_NewGameReset() {
    g_flg_chEnabled = {};
    // These are the ordinary values, which raiseShinyValues replaces with 100, 50, 25, 10 and 5.
    setShinyValues(50, 10, 5, 2, 1);
}

void zGameExtras_Save(xSerial* serial) {
    // Only the low 16 bits are kept, although the saved field is 32 bits wide. A flag at bit 16 or
    // above would not come back on loading.
    const u16 savedFlags = static_cast<u16>(g_flg_chEnabled.raw());
    serial->Write(u32{savedFlags});
}

void zGameExtras_Load(xSerial* serial) {
    u32 savedFlags = 0;
    serial->Read(&savedFlags);
    // Loaded flags are added to those already on, and none is switched off. To end up with just
    // the saved ones, the flags must be cleared beforehand.
    g_flg_chEnabled.set(Flags<CheatFlag>::fromRaw(savedFlags));
}

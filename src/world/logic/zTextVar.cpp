/*
 * Supplies the words behind the var tag in texts. var_init registers the tag; when the text engine
 * meets it, parse_tag_var asks var_text, which finds the variable in a sorted table, runs its
 * expand function and writes the result into the buffer kept for that variable. The functions read
 * live game state, so a text shows the value from the time it was expanded. Some results are
 * themselves tags, which leaves the actual words to the text engine.
 */
#include "world/logic/zTextVar.h"

#include <array>
#include <string>

#include "foundation/system/iSystem.h"
#include "foundation/system/xTRC.h"
#include "packages/save/zAutoSave.h"
#include "packages/save/zSaveLoad.h"
#include "platform/base/convert.h"
#include "ui/text/xTextMarkup.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMainCard.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"

namespace {

using std::string;
using std::to_string;

// A reference, not a copy, so the functions below see the current values.
const zPlayerRecord& player = globals.player;

// 0 gives "A" and 1 gives "B". The braces make a string of that one character.
string cardLetter(s32 card) {
    return {static_cast<char>('A' + card)};
}

string badCard() {
    // The menu's number starts at 1, with 0 or less for no particular card: 2 becomes
    // cardLetter(1), which is "B".
    return zMenuGetBadCard() > 0 ? cardLetter(zMenuGetBadCard() - 1) : "A or B";
}

// Each name ends with a line break, the last one too. With no corrupt files the text is empty.
string corruptFileNames() {
    string names;
    for (const CardFileName& name : zMenuGetCorruptFiles()) {
        names += string(name) + "\n";
    }
    return names;
}

string currentArea() {
    // Without a current scene, the name is asked for with scene ID 0.
    return zSceneGetAreaname(globals.sceneCur ? globals.sceneCur->sceneID : 0);
}

string currentScene() {
    return globals.sceneCur ? SceneCodeText(globals.sceneCur->sceneID).text : "";
}

template <u32 (*Format)(std::span<char>)>
string calendarText() {
    // Format is a template argument, so that each instance is a plain function that fits the
    // table. It has 32 characters to fill, and must end them with a zero because the string is
    // built from the bare array.
    char text[32];
    Format(std::span(text));
    return text;
}

template <s32 Slot>
string gameSlot() {
    constexpr std::size_t longest = 63;
    // The emptiness test comes first, so a name is built only for a slot that holds a game. Names
    // are cut to 63 characters.
    return zSaveLoad_slotIsEmpty(Slot) ? zSaveLoadGame::emptyLabel
                                       : zSaveLoad_BuildName(Slot).substr(0, longest);
}

string accessType() {
    constexpr const char* words[] = {"Accessing", "Loading data", "Saving data",
                                     "Formatting memory card"};
    // The value of the access type is the index, so the words must stay in the order of that enum,
    // one for each value.
    return words[static_cast<int>(zSaveLoad_getMCAccessType())];
}

string cardName() {
    const s32 card = zSaveLoad_getcard();
    // Cards other than the first two give an empty text.
    return card == 0 ? "{i:LD MC1 TXT}" : card == 1 ? "{i:LD MC2 TXT}" : "";
}

string playerPronoun() {
    return gCurrentPlayer == Character::Tewla ? "{i:text_player_she}" : "{i:text_player_he}";
}

string playerName() {
    constexpr const char* names[characterCount] = {"{i:text_corvel_name}", "{i:text_grumbo_name}",
                                                   "{i:text_tewla_name}"};
    // The names must follow the order of Character, because the player's value is used as the
    // index.
    return names[static_cast<int>(gCurrentPlayer)];
}

string playerPosition() {
    // Without a scene or a player model this falls back to the origin, "0,0,0", and does not ask
    // for the entity's position.
    const xVec3 position = globals.sceneCur && player.ent.model ? xEntGetPos(&player.ent) : xVec3{};
    const auto whole = [](float value) { return to_string(saturate<s32>(value)); };
    return whole(position.x) + "," + whole(position.y) + "," + whole(position.z);
}

// 0 gives the tag for no shinies with no number, 1 gives "1 {i:text_shiny}", and 5 gives "5
// {i:text_shinies}".
string shinyCountText() {
    if (player.shinies == 0) {
        return "{i:text_noshinies}";
    }
    return to_string(player.shinies) +
           (player.shinies == 1 ? " {i:text_shiny}" : " {i:text_shinies}");
}

// `expand` is a bare function pointer, so a lambda in the table cannot capture anything and has to
// read its data from globals or functions.
struct TextVariable {
    substr name;
    string (*expand)();
};

/// Sorted by name, whatever the case.
constexpr TextVariable vars[] = {
    {"ActivePad", [] { return to_string(globals.padPort + 1); }},
    {"BadCard", badCard},
    {"BadCardAvailable", [] { return to_string(bad_card_available); }},
    {"BadCardNeeded", [] { return to_string(bad_card_needed); }},
    {"CorruptFileName", corruptFileNames},
    {"CurrentArea", currentArea},
    {"CurrentDate", calendarText<iGetCurrFormattedDate>},
    {"CurrentLevelCollectable", [] { return to_string(player.levelPickupCount); }},
    {"CurrentLevelGrumsSocks", [] { return to_string(player.levelSocks); }},
    {"CurrentScene", currentScene},
    {"CurrentZoru", calendarText<iGetCurrFormattedZoru>},
    {"GameSlot0", gameSlot<0>},
    {"GameSlot1", gameSlot<1>},
    {"GameSlot2", gameSlot<2>},
    {"GameSlot3", gameSlot<3>},
    {"GameSlot4", gameSlot<4>},
    {"GameSlot5", gameSlot<5>},
    {"GameSlot6", gameSlot<6>},
    {"GameSlot7", gameSlot<7>},
    {"MCAccessType", accessType},
    {"MCAutoSaveCard", [] { return cardLetter(zSaveLoadGetAutoSaveCard()); }},
    {"MCName", cardName},
    {"MCPS2MaxSpace", [] { return string("0"); }},
    {"MCPS2MinSpace", [] { return string("0"); }},
    {"MCSelectedCard", [] { return cardLetter(zSaveLoad_getcard()); }},
    {"MCSelectedGame", [] { return to_string(zSaveLoad_getgame() + 1); }},
    {"PlayerHeShe", playerPronoun},
    {"PlayerName", playerName},
    {"PlayerPosition", playerPosition},
    {"SelectedArea", currentArea},
    {"ShinyCount", [] { return to_string(player.shinies); }},
    {"ShinyCountText", shinyCountText},
    {textVar::effectsVolume, [] { return to_string(zVarEntryCB_SndFXVol()); }},
    {textVar::musicVolume, [] { return to_string(zVarEntryCB_SndMusicVol()); }},
    {"SpaceAvailable", [] { return to_string(zSaveLoad_getMCavailable()); }},
    {"SpaceAvailableString", [] { return to_string(zSaveLoad_getMCavailable()); }},
    {"SpaceNeeded", [] { return to_string(zSaveLoad_getMCneeded()); }},
    {"TotalGrumsSocks", [] { return to_string(player.totalSocks); }},
};

/// One for each variable. They never move, since a layout points into them.
std::array<char, 128> expansions[std::size(vars)];

// A binary search, so an entry out of order in the table may never be found. lower_bound gives the
// first name that is not less, which need not be a match: "Card" lands on CorruptFileName. Hence
// the comparison afterwards, and the test for the end, where a name beyond the last one lands.
const TextVariable* find_var(substr name) {
    const auto before = [](substr a, substr b) { return icompare(a, b) < 0; };
    const auto* found = std::ranges::lower_bound(vars, name, before, &TextVariable::name);
    return found != std::end(vars) && icompare(found->name, name) == 0 ? found : nullptr;
}

void parse_tag_var(xtextbox::jot& jot, const xtextbox&, const xtextbox&,
                   const xtextbox::split_tag& tag) {
    // Needs a colon and a value of at least two characters. Otherwise, or for an unknown name, the
    // jot is left untouched.
    const char* text = tag.op == ':' && tag.value.size() >= 2 ? var_text(tag.value) : nullptr;
    if (text) {
        jot.insert(text);
        jot.flags.set(JotFlag::Dynamic);
    }
}

}  // namespace

void var_init() {
    // Static, so that the table stays alive after this function returns.
    static constexpr xtextbox::tag_type tags[] = {{"var", parse_tag_var}};
    xtextbox::register_tags(tags);
}

const char* var_text(substr name) {
    const TextVariable* variable = find_var(name);
    if (!variable) {
        return nullptr;
    }
    // The variable's position in the table picks its buffer, so expanding one variable leaves the
    // texts of the others intact.
    auto& text = expansions[variable - vars];
    // Copies at most 127 characters and puts the zero right after the last one copied. A longer
    // expansion is cut, and an empty one gives an empty text, not null.
    text[variable->expand().copy(text.data(), text.size() - 1)] = '\0';
    return text.data();
}

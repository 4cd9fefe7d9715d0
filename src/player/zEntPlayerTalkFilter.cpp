/*
 * Works out, for each character in the scene, how many talk animations its table has and which of
 * them may be picked at random. Both results go into that character's settings. The count must
 * come first, because it limits how much of the parameter list is read and how many entries are
 * tested.
 */
#include "player/zEntPlayerTalkFilter.h"

#include <algorithm>

#include "npc/common/zNPCTuningKeys.h"
#include "player/zPlayerRig.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr std::string_view talkStates[zPlayerSettings::maxTalkAnims] = {
    animState::talk01, animState::talk02, animState::talk03, animState::talk04};

}  // namespace

void load_player_ini() {
    zPlayerRecord& player = globals.player;
    // In the same order as `modelByCharacter`, since one index serves both.
    const u32 modelIDs[characterCount] = {player.ent.asset->modelID, playerRig::grumboModelID,
                                          playerRig::tewlaModelID};
    for (int who = 0; who < characterCount; ++who) {
        if (const xModelInstance* model = player.modelByCharacter[who]) {
            load_player_ini(player.settingsByCharacter[who], *model,
                            zEntGetModelParams(modelIDs[who]));
        }
    }
}

void load_player_ini(zPlayerSettings& settings, const xModelInstance& model, ModelParams params) {
    settings.talkAnimCount = static_cast<u8>(count_talk_anims(model.anim->table));
    settings.talkFilterCount =
        static_cast<u8>(load_talk_filter(settings.talkFilter, params, settings.talkAnimCount));
}

u32 count_talk_anims(const xAnimTable* table) {
    u32 count = 0;
    for (const xAnimState* state = table->stateList; state && count < std::size(talkStates);
         state = state->next) {
        // Other states in between are skipped, but a gap in the numbers ends the count: Talk01,
        // Talk02, Talk04 gives 2.
        if (state->name == talkStates[count]) {
            ++count;
        }
    }
    return count;
}

u32 load_talk_filter(std::span<u8> out, ModelParams params, u32 animCount) {
    // The list counts the animations from 1, as their names do.
    float listed[zPlayerSettings::maxTalkAnims] = {};
    // Entries that the list does not fill stay 0 and match nothing, because the numbers compared
    // start at 1.
    zParamGetFloatList(params, npcTuningKey::nonRandomTalkAnims, {}, std::span(listed, animCount));

    u32 count = 0;
    out[0] = 0;
    for (u8 anim = 0; anim < animCount; ++anim) {
        // Stored numbers start at 0: with four animations and 2 listed, `out` gets 0, 2, 3.
        if (std::ranges::count(listed, anim + 1.0f) == 0) {
            out[count++] = anim;
        }
    }
    // If every animation is listed, or there are none, the 0 written beforehand stands as the
    // single choice.
    return std::max(count, 1u);
}

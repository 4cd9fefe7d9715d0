/// The animations that level links can play on any entity, numbered from 1 in their parameters.

#include "world/entity/zEntAnim.h"

#include <optional>

#include "foundation/util/xUtil.h"
#include "npc/support/zNPCSoundNames.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimList.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/entity/zEnt.h"

namespace {

// One digit ends a listed state's name, so ten is the most that playListed can tell apart:
// parameters 1 to 10 become the digits 0 to 9.
constexpr int animListLength = 10;

// Serves both as the built table's name and as the mark by which zEntAnimStartAuto recognises it
// on a model.
constexpr char autoTableName[] = "xEntAutoEventSimple";

// The order matters: a parameter of 1 picks the first row. Row 0 must stay the idle state, because
// AnimStop goes to it and playAuto leaves its flags alone.
constexpr xAnimStateRow autoStates[] = {
    {.name = animState::idle01, .flags = AnimStateFlag::Loop},
    {.name = animState::anim02, .flags = AnimStateFlag::Once},
    {.name = animState::anim03, .flags = AnimStateFlag::Once},
    {.name = animState::anim04, .flags = AnimStateFlag::Once},
    {.name = "Anim05", .flags = AnimStateFlag::Once},
};
constexpr int autoStateCount = std::size(autoStates);

// The way back to idle for the four other states. A state added to autoStates needs its name in
// this list too, or it has no transition to idle.
constexpr xAnimTransitionRow autoTransitions[] = {
    {.from = "Anim02 Anim03 Anim04 Anim05",
     .to = animState::idle01,
     .priority = 1,
     .blend = 0.25f,
     .flags = AnimTransitionFlag::Default},
};

// Null for an entity without a model and for a model without an animation player. zEntAnimEvent
// tests for that once, and the handlers below it dereference the result without asking again.
xAnimPlay* playerOf(const zEnt& ent) {
    return ent.model ? ent.model->anim : nullptr;
}

/// The index that a parameter names among `count` animations.
std::optional<int> indexFrom(float parameter, int count) {
    const int number = saturate<int>(parameter);
    // With ten animations, 1 gives index 0 and 10 gives index 9, while 0, 11 and negative numbers
    // give nothing. An unset parameter reads as zero and so picks nothing.
    return number >= 1 && number <= count ? std::optional(number - 1) : std::nullopt;
}

/// An index drawn from the range that the first two parameters name.
std::optional<int> randomIndexFrom(EventParams params, int count) {
    const std::optional<int> lowest = indexFrom(params[0], count);
    const std::optional<int> highest = indexFrom(params[1], count);
    // A reversed range is turned down here, which keeps the divisor below at 1 or more.
    if (!lowest || !highest || *lowest > *highest) {
        return std::nullopt;
    }
    // Both ends can be drawn. Parameters 3 and 6 become the indices 2 and 5, the remainder by 4 is
    // 0 to 3, and the result is 2 to 5.
    return *lowest + xrand() % (*highest - *lowest + 1);
}

// The second parameter is a percentage, so 25 becomes 0.25. The first one is already taken by the
// animation's number.
float chanceFrom(EventParams params) {
    return params[1] * 0.01f;
}

/// Answers whether there was such a state.
bool play(xAnimPlay& player, xAnimState* state, float speed = 1.0f) {
    if (!state) {
        return false;
    }
    xAnimPlaySetState(player.singles, state, 0.0f);
    player.singles->speed = speed;
    // No time passes in this update. It is there so that the evaluation after it works on the new
    // state at once instead of after the next regular update.
    xAnimPlayUpdate(&player, 0.0f);
    xAnimPlayEval(&player);
    return true;
}

// Entities with an animation list.

/// Plays a state such as "loop3".
bool playListed(zEnt& ent, std::string_view prefix, std::optional<int> index) {
    if (!index || !ent.animTable) {
        return false;
    }
    const char digit = static_cast<char>('0' + *index);
    // Carries the hash of the prefix on over the digit, which gives the hash of the whole name
    // without building a string. Parameter 4 has become index 3 by now, so "loop" leads to
    // "loop3": the name's digit is one less than the parameter.
    const u32 stateID = xStrHashCat(xStrHash(prefix), {&digit, 1});
    return play(*playerOf(ent), xAnimTableGetStateID(ent.animTable, stateID));
}

/// Lets a loop run to its end, by turning "loop3" into "stop3" where it stands.
void stopListed(const zEnt& ent, xAnimSingle& layer) {
    const std::string_view name = layer.state->name;
    // The idle state has no counterpart to change to, and substr would throw on an empty name.
    if (!ent.animTable || name == animListIdleState || name.size() < 2) {
        return;
    }
    // "loop" and "stop" differ only in their first two letters. "loop3" loses "lo", and "st"
    // before "op3" makes "stop3". A state that is already "stop3" yields itself.
    const u32 stateID = xStrHashCat(xStrHash("st"), name.substr(2));
    if (xAnimState* state = xAnimTableGetStateID(ent.animTable, stateID)) {
        // Only the state is exchanged. Going through play would start the animation again from its
        // beginning. If the list has no such state, the loop simply runs on.
        layer.state = state;
    }
}

void playCheckpointSound(const zEnt& ent) {
    constexpr float volume = 0.77f;
    constexpr u32 priority = 128;
    xSndPlay3D(xStrHash(npcSound::check1), volume, 0.0f, priority, {}, &xEntGetPos(&ent), 0.0f,
               sound_category::Effects, 0.0f);
}

void listEvent(zEnt& ent, Event event, EventParams params) {
    xAnimSingle& layer = *playerOf(ent)->singles;
    const std::optional<int> index = indexFrom(params[0], animListLength);
    switch (event) {
        case Event::AnimPlay:
            // The sound depends on playListed's answer, so a checkpoint whose list lacks the
            // animation stays silent.
            if (playListed(ent, "stop", index) && ent.asset->modelID == checkpointModelID) {
                playCheckpointSound(ent);
            }
            break;
        case Event::AnimPlayLoop:
            playListed(ent, "loop", index);
            break;
        case Event::AnimStop:
            stopListed(ent, layer);
            break;
        case Event::AnimTogglePause:
            // The earlier speed is not remembered: a layer at 0.5 goes to 0 and comes back at 1.
            layer.speed = layer.speed != 0.0f ? 0.0f : 1.0f;
            break;
        case Event::AnimPlayRandom:
            // Tested before the call because its argument draws a random number, which would
            // otherwise be used up for an entity that cannot play anything.
            if (ent.animTable) {
                playListed(ent, "stop", randomIndexFrom(params, animListLength));
            }
            break;
        case Event::AnimPlayMaybe:
            // A bad animation number ends the test before a random number is drawn.
            if (index && xurand() < chanceFrom(params)) {
                playListed(ent, "stop", index);
            }
            break;
        default:
            break;
    }
}

// Entities with the auto-animation table.

xAnimState* autoState(const xAnimPlay& player, int index) {
    return xAnimTableGetStateID(player.table, xStrHash(autoStates[index].name));
}

/// The idle state always loops. The others are changed in the table, for all that share it.
void playAuto(xAnimPlay& player, std::optional<int> index, AnimStateFlag endMode) {
    // Without an index the state stays null, and play then leaves the current animation as it is.
    xAnimState* state = index ? autoState(player, *index) : nullptr;
    if (state && *index > 0) {
        // The old end mode has to come out before the new one goes in. Otherwise a state that
        // AnimPlayLoop had set to loop would still carry that flag when AnimPlay asks for it once.
        state->flags = state->flags.without(AnimStateFlag::EndMask) | endMode;
    }
    play(player, state);
}

void zEntAnimEvent_AutoAnim(xAnimPlay& player, Event event, EventParams params) {
    const std::optional<int> index = indexFrom(params[0], autoStateCount);
    switch (event) {
        case Event::AnimPlay:
            playAuto(player, index, AnimStateFlag::Once);
            break;
        case Event::AnimPlayLoop:
            playAuto(player, index, AnimStateFlag::Loop);
            break;
        case Event::AnimStop:
            // Stopping means standing still at the idle state with speed 0. AnimResume,
            // AnimTogglePause or a newly played state sets the speed back to 1.
            play(player, autoState(player, 0), 0.0f);
            break;
        case Event::AnimTogglePause:
            player.singles->speed = player.singles->speed > 0.0f ? 0.0f : 1.0f;
            break;
        case Event::AnimPlayRandom:
            playAuto(player, randomIndexFrom(params, autoStateCount), AnimStateFlag::Once);
            break;
        case Event::AnimPlayMaybe:
            if (xUtil_yesno(chanceFrom(params))) {
                playAuto(player, index, AnimStateFlag::Once);
            }
            break;
        default:
            break;
    }
}

}  // namespace

xAnimTable* xEnt_AnimTable_AutoEventSmall() {
    return xAnimTableBuild(autoTableName, autoStates, autoTransitions);
}

// Does nothing for an entity without a player or whose list has no idle state. The model is
// evaluated right away, so its pose is up to date before the first regular update.
void zEntAnimStartIdle(zEnt& ent) {
    xAnimPlay* player = playerOf(ent);
    xAnimState* idle =
        ent.animTable ? xAnimTableGetState(ent.animTable, animListIdleState) : nullptr;
    if (player && idle) {
        xAnimPlaySetState(player->singles, idle, 0.0f);
        player->singles->speed = 1.0f;
        xModelEval(ent.model);
    }
}

void zEntAnimStartAuto(zEnt& ent) {
    xAnimPlay* player = playerOf(ent);
    // The mark makes a second call harmless, since it returns before the running animation is
    // reset. The player is tested ahead of the line that reads its table.
    if (ent.miscFlags.has(MiscFlag::AutoAnimation) || ent.asset->modelID == 0 || !player ||
        std::string_view(player->table->name) != autoTableName) {
        return;
    }
    xAnimPlaySetState(player->singles, player->table->stateList, 0.0f);
    // From here on zEntAnimEvent sends this entity's events to the auto-animation handler instead
    // of the animation list.
    ent.miscFlags.set(MiscFlag::AutoAnimation);
}

void zEntAnimEvent(zEnt* ent, Event event, EventParams params) {
    xAnimPlay* player = playerOf(*ent);
    // Both handlers use the player, and stopListed the name of its current state, without tests of
    // their own, so they must be reached through here.
    if (!player || !player->singles->state) {
        return;
    }
    // Pausing and resuming are the same for both kinds of entity and are settled before the two
    // part ways. The handlers have no case for them.
    if (event == Event::AnimPause) {
        player->singles->speed = 0.0f;
    } else if (event == Event::AnimResume) {
        player->singles->speed = 1.0f;
    } else if (ent->miscFlags.has(MiscFlag::AutoAnimation)) {
        zEntAnimEvent_AutoAnim(*player, event, params);
    } else {
        listEvent(*ent, event, params);
    }
}

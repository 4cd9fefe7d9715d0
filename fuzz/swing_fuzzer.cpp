// An asset standing in for one of Stingmeadow's hangables, its bungee hook or one of its camera
// tweaks, played by Corvel, who can ride the cord. The first byte of the input chooses the kind,
// and the rest is the asset. The hero jumps at the object from beside it, hangs on for a while and
// lets go; a camera tweak is run while he walks and stopped. He and the camera must keep places
// that are numbers.

#include <optional>

#include "fuzz/StandIn.h"
#include "player/bungee/bungeeAssets.h"
#include "player/bungee/bungee_state.h"
#include "player/zPlayerRecord.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr BaseType kinds[] = {BaseType::Hangable, BaseType::BungeeHook, BaseType::CameraTweak};

constexpr int stepFrames = 30;
constexpr int hangFrames = 180;
constexpr float flyThroughSeconds = 30.0f;
constexpr xVec2 walkOn = {0.0f, 1.0f};

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},        {Event::Run, {}, stepFrames},
    {Event::SwingerFollow, {}, stepFrames}, {Event::Stop, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

StandInsOfKinds& stingmeadow() {
    static StandInsOfKinds standIns = [] {
        gCurrentPlayer = Character::Corvel;  // Before the game starts.
        return StandInsOfKinds(sample::sceneCode::stingmeadow, kinds);
    }();
    return standIns;
}

/// Where the hero is set down: in the air at the hook point, where a falling hero is caught, or on
/// the entity. Nowhere for an object that is not in the level.
std::optional<xVec3> placeFor(xBase& object) {
    xVec3 place;
    if (auto* hook = objectCast<bungee_state::hook_type>(&object)) {
        if (!hook->ent || !hook->ent->model) {
            return std::nullopt;
        }
        place = xEntGetPos(hook->ent) + hook->asset->center.get();
    } else if (const xEnt* ent = entityCast(&object); ent && ent->model) {
        place = xEntGetPos(ent);
    } else {
        return std::nullopt;
    }
    return withinLevel(place) ? std::optional(place) : std::nullopt;
}

/// The hero is set down there and jumps, hangs on for a while and jumps off.
void jumpAt(StandIn& standIn) {
    const std::optional<xVec3> place = placeFor(standIn.object());
    if (!place) {
        return;
    }
    Game& game = standIn.game();
    // Stingmeadow's fly-through holds the hero for a while after the scene starts.
    game.runUntil([] { return globals.player.controlOff.none(); }, flyThroughSeconds);
    game.placePlayer(*place);
    game.tap(Button::A);
    game.runFrames(hangFrames);
    game.tap(Button::A);
    game.runFrames(stepFrames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn* const standIn = stingmeadow().build({data, size});
    if (!standIn) {
        return 0;
    }
    // The cord's hooks are gathered as the scene starts.
    bungee_state::init();
    jumpAt(*standIn);
    standIn->game().holdStick(walkOn);
    standIn->play(commands);
    requireHeroInSight(standIn->game());
    standIn->game().releaseAll();
    bungee_state::reset();  // As for a new life: off the cord, with the camera back.
    standIn->putBack();
    bungee_state::init();
    return 0;
}

// An asset standing in for one of Mirelake's entities, or for its boulder generator. The first byte
// of the input chooses the kind, and the rest is the asset. The object is sent the events that
// these kinds answer, and the hero is set down on it, when it lies in the level, and attacks. He
// and the camera must keep places that are numbers.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"

namespace {

// Mirelake holds one or more of each. Tracks are left out: no scene of the sample has one.
constexpr BaseType kinds[] = {
    BaseType::Trigger,      BaseType::Pickup,
    BaseType::SimpleObject, BaseType::Platform,
    BaseType::Pendulum,     BaseType::Button,
    BaseType::Destructible, BaseType::ElectricGenerator,
    BaseType::Boulder,      BaseType::BoulderGenerator,
};

constexpr int stepFrames = 10;
constexpr int visitFrames = 30;

constexpr Command commands[] = {
    {Event::Enable, {}, stepFrames},
    {Event::On, {}, stepFrames},
    {Event::Run, {1.0f}, stepFrames},
    {Event::ButtonPress, {}, stepFrames},
    {Event::Toggle, {}, stepFrames},
    {Event::GenerateBoulder, {}, stepFrames},
    {Event::LaunchBoulderAtPlayer, {}, stepFrames},
    {Event::Hit, {}, stepFrames},
    {Event::HitByThrowable, {}, stepFrames},
    {Event::ButtonUnpress, {}, stepFrames},
    {Event::Invisible, {}, stepFrames},
    {Event::Visible, {}, stepFrames},
    {Event::Stop, {}, stepFrames},
    {Event::Off, {}, stepFrames},
    {Event::Destroy, {}, stepFrames},
    {Event::Reset, {}, stepFrames},
};

StandInsOfKinds& mirelake() {
    static StandInsOfKinds standIns(sample::sceneCode::mirelake, kinds);
    return standIns;
}

/// Where the entity stands: a trigger has no model, and is where its asset puts it.
xVec3 placeOf(const xEnt& ent) {
    return ent.model ? xEntGetPos(&ent) : ent.asset->pos.get();
}

/// The hero lands on the entity and attacks it, unless landing there takes him out of the scene,
/// as a portal's trigger does: the object has gone with the scene then.
void visit(StandIn& standIn) {
    auto* const ent = entityCast(&standIn.object());
    if (!ent || !withinLevel(placeOf(*ent))) {
        return;
    }
    standIn.game().placePlayer(placeOf(*ent));
    if (!standIn.runFrames(visitFrames)) {
        return;
    }
    standIn.game().tap(Button::B);
    standIn.runFrames(visitFrames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn* const standIn = mirelake().build({data, size});
    if (!standIn) {
        return 0;
    }
    visit(*standIn);
    standIn->play(commands);
    requireHeroInSight(standIn->game());
    standIn->putBack();
    return 0;
}

// Notches where the sample's pieces that give no footing meet each other, a wall or a pole. A hero
// who lands on such a piece slides off it; one who slides down into a notch must land on footing
// there, rather than hang in the air, pushed to and fro by its sides, until the rescue comes.

#include <gtest/gtest.h>

#include <string>

#include "player/zPlayerRecord.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/sceneTable.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

struct Notch {
    const char* scene;
    const char* what;
    xVec3 from;  ///< Where he is let fall, a little above the piece beside the notch.
};

using sample::works::yardSouth;

/// Over the bench beyond the wall across at `wall`, just behind the checkpoint pole that stands in
/// the bench's front, where the seat falls toward the pole.
constexpr xVec3 behindThePole(float wall) {
    using sample::works::poleBeyondTheGate;
    using sample::works::poleHalfWidth;
    constexpr float overTheSeat = 2.4f;
    constexpr float behind = 0.25f;
    return {poleBeyondTheGate.x, overTheSeat, wall + poleBeyondTheGate.z - poleHalfWidth - behind};
}

constexpr Notch notches[] = {
    {sample::sceneCode::town, "the round house's bank against the cottage's", {-32, 2.6f, 14}},
    {sample::sceneCode::town, "the cottage's bank against the round house's", {-31, 2.8f, 13.5f}},
    {sample::sceneCode::town, "the cottage's bank behind the pond's ice", {-24.5f, 2.5f, 9}},
    {sample::sceneCode::town, "the cottage's bank behind the ice's west end", {-25, 2.7f, 9.5f}},
    {sample::sceneCode::town, "the works tower's bank, toward the pipe", {6.5f, 2.6f, 2.5f}},
    {sample::sceneCode::town, "the works tower's bank, by the pipe", {5.5f, 2.4f, 3}},
    {sample::sceneCode::works,
     "the second yard's bench behind its checkpoint pole",
     behindThePole(yardSouth(2))},
    {sample::sceneCode::works,
     "the court's bench behind the eighth yard's sign",
     {-4.5f, 2.85f, yardSouth(8) - 1}},
    {sample::sceneCode::works,
     "the ninth yard's bench behind its checkpoint pole",
     behindThePole(yardSouth(9))},
    {sample::sceneCode::works,
     "the machine hall's bench behind its checkpoint pole",
     behindThePole(sample::works::yardExit(sample::works::lastYard).z)},
};

/// A hero who slides off a bench or a bank stands on the ground in about half of this.
constexpr float landingSeconds = 1.0f;

/// So that no robot comes for him while he is let fall, over and over.
void beatEveryFoe() {
    for (xBase* object : globals.sceneCur->objects()) {
        if (object->baseType == BaseType::Npc) {
            zEntEvent(object, Event::NPCKillQuietly);
        }
    }
}

/// Back on his feet with the controls in hand, after a rescue too, whose hand waits at first for
/// its explanation to be read.
bool standAgain(Game& game) {
    constexpr int readings = 20;
    for (int reading = 0; reading < readings; ++reading) {
        if (settle(game, 1.0f)) {
            return true;
        }
        game.tap(Button::A);
    }
    return false;
}

class Notches : public testing::TestWithParam<std::string> {};

TEST_P(Notches, EveryHeroLetFallBesideANotchSoonStandsOnFooting) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(settle(game, 30));
    beatEveryFoe();
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        gCurrentPlayer = who;
        ASSERT_TRUE(settle(game));
        for (const Notch& notch : rowsIn(notches, GetParam())) {
            SCOPED_TRACE(testing::Message()
                         << "character " << static_cast<int>(who) << " at " << notch.what);
            game.placePlayer(notch.from);
            ASSERT_TRUE(game.runUntil([] { return !playerIsGrounded(); }, 0.2f));
            EXPECT_TRUE(game.runUntil(playerIsGrounded, landingSeconds))
                << "still in the air at " << game.playerPosition().x << ", "
                << game.playerPosition().y << ", " << game.playerPosition().z;
            ASSERT_TRUE(standAgain(game));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, Notches, testing::ValuesIn(scenesOf(notches)), sceneCodeName);

}  // namespace

/*
 * Describes small discs in memory and asks Disc::check whether the game could run them. soundScene
 * supplies a scene that passes, so a test can add one mistake to it and be sure which rule refuses
 * the disc. Refusals arrive as an Error whose message names the culprit.
 */
#include "authoring/Disc.h"

#include <gmock/gmock.h>

#include "authoring/Error.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "authoring/sound/SoundBank.h"
#include "sample/scenes/sceneCodes.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace authoring;
using testing::HasSubstr;
using testing::ThrowsMessage;

Scene& soundScene(Disc& disc) {
    Scene& scene = disc.scene(sample::sceneCode::town);
    scene.environment().solid(plane(10, 10));
    scene.player("hero");
    addSoundTable(scene);
    return scene;
}

TEST(AuthoredDisc, ALinkMayLeadIntoAResidentPackageAndBack) {
    Disc disc;
    // The target does not exist yet when this link is made, so names can only be resolved in
    // check(), once everything is described.
    soundScene(disc).portal("DOOR").on(Event::Open, "MENU DOOR", Event::Open);
    disc.resident(mnu4PackageCode).portal("MENU DOOR").on(Event::Close, "DOOR", Event::Close);
    EXPECT_NO_THROW(disc.check());
}

TEST(AuthoredDisc, WhatTheGameCouldNotRunIsRefusedByName) {
    const struct {
        void (*describe)(Disc&);
        const char* message;
    } mistakes[] = {
        {[](Disc& disc) { soundScene(disc).portal("DOOR").on(Event::Open, "GATE", Event::Run); },
         "DOOR has a link to \"GATE\""},
        {[](Disc& disc) {
             // The codes of { and [ differ by 32, like a small and a capital letter, and the hash
             // makes them equal. The clash counts even across two packages.
             soundScene(disc).marker("A{", {});
             disc.resident(bootPackageCode).marker("A[", {});
         },
         "A{ has the hash of A["},
        {[](Disc& disc) {
             Scene& scene = soundScene(disc);
             // The first 3135 doors fit and the last does not, so this pins the exact limit.
             for (int number = 1; number <= 3136; ++number) {
                 scene.portal("DOOR " + std::to_string(number)).persistent();
             }
         },
         "no room is left to save DOOR 3136"},
        {[](Disc& disc) { disc.scene(sample::sceneCode::town).environment(); },
         "MD01 has no player"},
        {[](Disc& disc) { disc.scene(sample::sceneCode::town).player("hero"); }, "one environment"},
        {[](Disc& disc) {
             disc.scene(sample::sceneCode::town).player("hero");
             disc.scene(sample::sceneCode::town).environment();
         },
         "one sound table"},
    };
    for (const auto& mistake : mistakes) {
        Disc disc;
        // Runs outside the expectation, so only check() may throw the Error.
        mistake.describe(disc);
        EXPECT_THAT([&] { disc.check(); }, ThrowsMessage<Error>(HasSubstr(mistake.message)));
    }
}

}  // namespace

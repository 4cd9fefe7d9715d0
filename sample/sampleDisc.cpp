/*
 * Builds the whole game in one Disc object and writes it out at the end. Shared content goes into
 * the resident packages first, then each place adds its scenes, and a last pass goes over the
 * finished scenes.
 */
#include "sample/sampleDisc.h"

#include "sample/art/textures.h"
#include "sample/audio/music.h"
#include "sample/audio/sounds.h"
#include "sample/characters/heroes.h"
#include "sample/menus/menus.h"
#include "sample/pieces/talk.h"
#include "sample/resident/resident.h"
#include "sample/scenes/scenes.h"
#include "world/scene/zSceneCode.h"

namespace sample {

void writeDisc(const std::filesystem::path& folder) {
    authoring::Disc disc;
    // The returned packages are dropped here, since the calls matter for asking for all five by
    // code. Two of them, platformPackageCode and mnu4PackageCode, are not named again in this
    // function.
    for (const char* code : {fontPackageCode, bootPackageCode, platformPackageCode, mnu4PackageCode,
                             mnu5PackageCode}) {
        disc.resident(code);
    }

    addSettings(disc);
    addCardPictures(disc);
    addMovies(disc);
    addFonts(disc);
    addCommonTextures(disc.resident(bootPackageCode));
    addHeroes(disc.resident(bootPackageCode));
    addCruiseBubble(disc);
    addHeroSounds(disc);
    addWorldSounds(disc.resident(bootPackageCode));
    addMusic(disc.resident(mnu5PackageCode));
    addPickups(disc);
    addBubbleBowl(disc);
    addTaxiWarning(disc);
    addParticles(disc);
    addShrapnel(disc);
    addHazards(disc);
    addHud(disc);
    addDialogBoxes(disc);
    addGlyphs(disc);
    addEffectArt(disc);
    addNpcParticleArt(disc);
    addMenus(disc);
    addPlayerProps(disc);

    addMossgate(disc);
    addTown(disc);
    addDuneridge(disc);
    addDanceHall(disc);
    addCellar(disc);
    addStingmeadow(disc);
    addMirelake(disc);
    addBathhouse(disc);
    addGraveyard(disc);
    addDream(disc);
    addWestArena(disc);
    addConveyorHall(disc);
    addVillainsYard(disc);
    addFinalFight(disc);
    addWorks(disc);
    // This has to come after the last scene is added, as a scene added later would miss the pass.
    for (authoring::Scene& scene : disc.scenes()) {
        hideHintsUnderTheBars(scene);
    }

    // Everything above only fills `disc`, so content added below this call would not be in the
    // written files.
    disc.write(folder);
}

}  // namespace sample

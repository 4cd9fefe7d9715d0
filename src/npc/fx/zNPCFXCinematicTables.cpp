/// The effects of each cutscene, in the coordinates of its set. Models and bones are the cutscene's
/// model ordinals and bone indices; offsets are in the bone's frame.

#include "npc/fx/zNPCFXCinematicTables.h"

#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCFXCinematicNames.h"

namespace {

using K = NCINKind;

/// The two callbacks of an effect.
struct Effect {
    // The order matters, because the effects below are written as plain brace lists: the update
    // comes first, and a list of one leaves the model callback null.
    NCINUpdateCB update = nullptr;
    NCINModelCB model = nullptr;
};

// Four vectors without a meaning of their own. The builder that fills them and the callback that
// reads them must agree on the layout: `a0` and `a1` become the entry's `posA`, `b0` and `b1` its
// `posB`.
struct Params {
    xVec3 a0;
    xVec3 a1;
    xVec3 b0;
    xVec3 b1;
};

// For effects that read nothing from their entry. The hammer's swooshes, for example, find their
// model and bones in constants beside their own callbacks.
constexpr Params none = {};

/// A model ordinal or bone as the tables store it.
constexpr float stored(int index) {
    // The added tenth keeps the float clear of the whole number below it, so that cutting off the
    // fraction gives the index back: 3 is stored as 3.1 and read as 3, and 0 is stored as 0.1.
    return static_cast<float>(index) + 0.1f;
}

/// For entries that take the bone of their emitter.
constexpr float emitterBone = -0.9f;

// The other three vectors stay zero, so this suits only effects that need a single point of the
// set, such as the hammer's impact, which reads `posA[0]`.
constexpr Params at(xVec3 pos) {
    return {.a0 = pos};
}

// The zapper takes the first vector as the start of its bolt and the second as the end. The bubble
// wipes pass {0, 0, -1} as the second, which is no place in the set.
constexpr Params fromTo(xVec3 from, xVec3 to) {
    return {.a0 = from, .a1 = to};
}

// For effects that concern a whole model. Bone 0 is still stored, as 0.1, and the offset stays
// zero.
constexpr Params onModel(int model) {
    return {.a1 = {stored(model), stored(0), 0}};
}

// Without an offset the point is the bone's own origin. The model goes to `posA[1].x` and the bone
// to `posA[1].y`, the places that the other bone builders use too.
constexpr Params onBone(int model, int bone, xVec3 offset = {}) {
    return {.a0 = offset, .a1 = {stored(model), stored(bone), 0}};
}

// The marker is what `stored` would make of -1: -1 + 0.1 = -0.9. Being negative, it can't be taken
// for a real bone, the lowest of which is stored as 0.1.
constexpr Params onEmitterBone(int model) {
    return {.a1 = {stored(model), emitterBone, 0}};
}

/// Smoke from a bone, thrown along `blast` for a moment.
constexpr Params smokeFrom(int model, int bone, xVec3 offset, xVec3 blast) {
    // The gun smoke turns only the offset by the bone's matrix. It adds `blast`, scaled by the
    // strength of the moment, to the velocity as it stands, so `blast` is a direction of the set
    // and not of the bone.
    return {.a0 = offset, .a1 = {stored(model), stored(bone), 0}, .b0 = blast};
}

/// A bolt from one bone to a random point within `range` of `base`, in the bone's frame.
constexpr Params flicker(int model, int bone, xVec3 offset, xVec3 range, xVec3 base) {
    // The spread goes to `posB[0]` and its base to `posB[1]`. A range may be negative on an axis,
    // as {5, -2, 5} is, which makes the spread run downwards there from the base.
    return {.a0 = offset, .a1 = {stored(model), stored(bone), 0}, .b0 = range, .b1 = base};
}

/// A bolt from a point of one bone to a point of another.
constexpr Params betweenBones(int startModel, int startBone, xVec3 startOffset, int endModel,
                              int endBone, xVec3 endOffset) {
    // Both halves have the same layout, an offset followed by model and bone, so `posB` describes
    // the end just as `posA` describes the start. The two ends may be on different models.
    return {.a0 = startOffset,
            .a1 = {stored(startModel), stored(startBone), 0},
            .b0 = endOffset,
            .b1 = {stored(endModel), stored(endBone), 0}};
}

/// A glow of that colour (red, green, blue, alpha from 0 to 255) and size.
constexpr Params glow(int model, int bone, iColor_tag color, float size) {
    // The colour doesn't fit in one vector, so alpha moves on to `posB[1]` beside the size. The
    // spatula's gold at size 2 becomes {240, 235, 224} and {128, 2, 0}. The channels aren't scaled
    // to 1 here.
    return {.a1 = {stored(model), stored(bone), 0},
            .b0 = {static_cast<float>(color.r), static_cast<float>(color.g),
                   static_cast<float>(color.b)},
            .b1 = {static_cast<float>(color.a), size, 0}};
}

// The layout is that of `smokeFrom`: offset, model and bone, then a direction in `posB[0]`.
constexpr Params breath(int model, int bone, xVec3 offset, xVec3 direction) {
    return {.a0 = offset, .a1 = {stored(model), stored(bone), 0}, .b0 = direction};
}

/// Bubbles leaking from a bone: so many a second, from an offset, at a velocity in the bone's
/// frame, with random spreads of position and velocity.
constexpr Params leak(int model, int bone, float perSecond, xVec3 offset, xVec3 velocity,
                      float posSpread, float velSpread, float size) {
    // The rate takes the third place of `posA[1]`, which the other builders leave at zero. At 400
    // a second, a window from 22.0333 to 22.6 yields about 227 bubbles. Frames rarely come out at
    // a whole number of bubbles, which is why the effect's state keeps what is owed.
    return {.a0 = offset,
            .a1 = {stored(model), stored(bone), perSecond},
            .b0 = velocity,
            .b1 = {posSpread, velSpread, size}};
}

// Times are seconds of the cutscene. What isn't named here, such as the effect's state, keeps its
// default. The designated fields must stay in the order in which the entry declares them, or this
// won't compile.
NCINEntry entry(NCINKind kind, const char* name, Effect effect, float begin, float end,
                const Params& params = none) {
    return {.kind = kind,
            .cbUpdate = effect.update,
            .cbModel = effect.model,
            .tym_beg = begin,
            .tym_end = end,
            .posA = {params.a0, params.a1},
            .posB = {params.b0, params.b1},
            .name = name};
}

// Closes each of the tables below. It is made wholly of defaults, with no name or window given,
// and new entries go in front of it.
NCINEntry endOfTable() {
    return {};
}

// Has no model callback, because both ends of the bolt are fixed points of the set and no bone has
// to be followed. The same holds for the hammer's impact.
constexpr Effect zapper = {NCIN_Zapper};
constexpr Effect bubSlam = {NCIN_BubSlam};
constexpr Effect bubWipe = {NCIN_BubWipe};
constexpr Effect bubHit = {NCIN_BubHit};
// Shares its update with the gun smoke, and has a model callback of its own, which is where a
// bone's matrix is at hand.
constexpr Effect bubTrailBone = {NCIN_Generic_Upd, NCIN_BubTrailBone_AR};
constexpr Effect bubbleTrail = {NCIN_BubbleTrail_Upd, NCIN_BubbleTrail_AR};
constexpr Effect midFish = {NCIN_MidFish_Upd, NCIN_MidFish_AR};
constexpr Effect hookRecoil = {NCIN_HookRecoil_Upd, NCIN_HookRecoil_AR};
constexpr Effect bombTrail = {NCIN_BombTrail_Upd, NCIN_BombTrail_AR};
constexpr Effect boneTrail = {NCIN_BoneTrail_Upd, NCIN_BoneTrail_AR};
constexpr Effect shieldPop = {NCIN_ShieldPop};
// Its entries are built with `betweenBones`, those of the one-bone bolt after it with `flicker`.
// The two layouts use `posB` differently, so effect and builder must be changed together.
constexpr Effect lightnin2Bones = {NCIN_Lightnin2Bones_Upd, NCIN_Lightnin2Bones_AR};
constexpr Effect lightninBone = {NCIN_LightninBone_Upd, NCIN_LightninBone_AR};
// Throws both the tar shots and the oil shot. Their entries have the same layout, two points of
// the set, and differ in kind.
constexpr Effect hazProjShoot = {NCIN_HazProjShoot};
constexpr Effect hazTTSteam = {NCIN_HazTTSteam_Upd, NCIN_HazTTSteam_AR};
constexpr Effect arfDogBoom = {NCIN_ArfDogBoom};
constexpr Effect voskBoom = {NCIN_VoskBoom};
constexpr Effect oilHazard = {NCIN_OilHazard};
// This one is placed with `at`, at a point of the set, and the one after it with `onBone`. Both go
// with the kind `FodderProd`, so the kind alone doesn't tell which layout an entry has.
constexpr Effect fodProd = {NCIN_FodProd_Upd, NCIN_FodProd_AR};
constexpr Effect fodProdBone = {NCIN_FodProdBone_Upd, NCIN_FodProdBone_AR};
constexpr Effect waterSplash = {NCIN_WaterSplash};
// All of the smoke comes from the model callback, which needs the bone's matrix to place it.
constexpr Effect ttGunSmoke = {NCIN_Generic_Upd, NCIN_TTGunSmoke_AR};
// The flames come from the model callback. The update acts only on the closing call, when it kills
// the whole party of flames and finishes the entry, so no flame outlasts the window.
constexpr Effect fireSpiral = {NCIN_FireSpiral_Upd, NCIN_FireSpiral_AR};
constexpr Effect ruskBonk = {NCIN_RuskBonk};
constexpr Effect hammerShock = {NCIN_HammerShock};
// The update makes and stops the pair of streaks, and the model callback moves them. Without the
// second the streaks would exist but never be given an edge.
constexpr Effect hammerStreak = {NCIN_HammerStreak_Upd, NCIN_HammerStreak_AR};
constexpr Effect shockwave = {NCIN_B101Shockwave_Upd};
constexpr Effect gooLever = {NCIN_GooLever_Upd, NCIN_GooLever_AR};
constexpr Effect doraroLamp = {NCIN_DoraroLamp_Upd, NCIN_DoraroLamp_AR};
constexpr Effect doraroDRay = {NCIN_DoraroDRay_Upd, NCIN_DoraroDRay_AR};
constexpr Effect gloveShrapnel = {NCIN_GloveShrapnel_Upd, NCIN_GloveShrapnel_AR};
constexpr Effect grumBossShrapnel = {NCIN_GrumBossShrapnel_Upd, NCIN_GrumBossShrapnel_AR};
constexpr Effect spatGlow = {NCIN_SpatGlow_Upd, NCIN_SpatGlow_AR};
constexpr Effect freezeBreath = {NCIN_FreezeBreath_Upd, NCIN_FreezeBreath_AR};
constexpr Effect hideBelt = {NCIN_B201HideBelt_Upd};
constexpr Effect qzbNodes = {NCIN_QZBNode_Upd, NCIN_QZBNode_AR};

// The eleven bone emitters.
constexpr Effect bdorrJet1 = {NCIN_Par_BDORR_JET_1_Upd, NCIN_EntityBonePar_AR};
// These effects differ only in their update callback and share the model callback. Another emitter
// therefore needs its own update and an entry built with `onEmitterBone`.
constexpr Effect bdorrJet2 = {NCIN_Par_BDORR_JET_2_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbFlames1 = {NCIN_Par_BDORR_QZB_FLAMES_1_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbFlames2 = {NCIN_Par_BDORR_QZB_FLAMES_2_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbJet1 = {NCIN_Par_BDORR_QZB_JET_1_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbJet2 = {NCIN_Par_BDORR_QZB_JET_2_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbSmoke1 = {NCIN_Par_BDORR_QZB_SMOKE_1_Upd, NCIN_EntityBonePar_AR};
constexpr Effect qzbSmoke2 = {NCIN_Par_BDORR_QZB_SMOKE_2_Upd, NCIN_EntityBonePar_AR};
constexpr Effect bigDupSmoke = {NCIN_Par_CIN_BIGDUP_SMOKE_Upd, NCIN_EntityBonePar_AR};
constexpr Effect bigDupSpawn = {NCIN_Par_CIN_BIGDUP_SPAWN_Upd, NCIN_EntityBonePar_AR};
constexpr Effect platformJets = {NCIN_Par_CIN_PLATFORM_JETS_Upd, NCIN_EntityBonePar_AR};

// The alpha of 128 is about half of 255. The glows of three cutscenes share this colour and differ
// in size: 2, 3.5 and 1.
constexpr iColor_tag spatulaGold = {240, 235, 224, 128};

// The three bolts share start and window and differ only in their ends, so they strike together as
// a fan. Each lasts 0.3333 seconds of window and half a second of afterglow. The two `FODDERPROD`
// entries are one place used twice, because an entry has a single window.
NCINEntry g_SW01_cin_fodder[] = {
    entry(K::JellyZap, "JELLYLIGHT_01 a", zapper, 15.6333f, 15.9667f,
          fromTo({21.693f, 2.663f, 74.889f}, {22.186f, 1.863f, 74.348f})),
    entry(K::JellyZap, "JELLYLIGHT_01 b", zapper, 15.6333f, 15.9667f,
          fromTo({21.693f, 2.663f, 74.889f}, {22.039f, 1.863f, 74.628f})),
    entry(K::JellyZap, "JELLYLIGHT_01 c", zapper, 15.6333f, 15.9667f,
          fromTo({21.693f, 2.663f, 74.889f}, {22.157f, 1.863f, 74.995f})),
    entry(K::BubSlamLarge, "BUBSLAM_LG", bubSlam, 17.1667f, 17.2f, at({27.262f, 3.154f, 88.222f})),
    entry(K::FodderProd, "FODDERPROD a", fodProd, 1.8333f, 6.1667f, at({27.893f, 3.949f, 89.272f})),
    entry(K::FodderProd, "FODDERPROD b", fodProd, 18.6667f, 19.6667f,
          at({27.893f, 3.949f, 89.272f})),
    endOfTable(),
};

// The slam is centred 0.3 below the shock and starts 0.1333 seconds after it. The swoosh needs an
// entry for each swing: the three windows leave gaps, from 2.0 to 2.3333 and from 3.3333 to
// 3.5667, and each entry makes and stops its own pair of streaks.
NCINEntry g_SW01_cin_hammer[] = {
    entry(K::HammerShock, "HAMSHOCK", hammerShock, 1.5667f, 1.6667f,
          at({11.586f, 16.481f, -59.963f})),
    entry(K::BubSlamLarge, "BUBSLAM_LG", bubSlam, 1.7f, 1.8f, at({11.586f, 16.181f, -59.963f})),
    entry(K::HammerStreak, "HAMSTREAK a", hammerStreak, 1.2333f, 2.0f),
    entry(K::HammerStreak, "HAMSTREAK b", hammerStreak, 2.3333f, 3.3333f),
    entry(K::HammerStreak, "HAMSTREAK c", hammerStreak, 3.5667f, 3.9333f),
    entry(K::BubSlamSmall, "BUBSLAM_SM a", bubSlam, 8.9f, 9.0f, at({12.604f, 17.0f, -58.185f})),
    entry(K::BubSlamSmall, "BUBSLAM_SM b", bubSlam, 9.5667f, 9.6667f,
          at({12.604f, 16.4f, -58.185f})),
    endOfTable(),
};

// The six shots follow one another without overlap, and the last three leave from nearly the same
// point. The gun smoke's window, 21.3333 to 23.2, must contain the blast, which its callback sets
// at 22.0 to 23.1667 of the cutscene. Before and after the blast the smoke only rises. Moving the
// window alone wouldn't move the blast.
NCINEntry g_SW03_cin_tartar[] = {
    entry(K::TarShot, "TARTARSHOOT a", hazProjShoot, 12.6f, 12.8333f,
          fromTo({-9.294f, 2.176f, 73.936f}, {-6.553f, 2.284f, 74.638f})),
    entry(K::TarShot, "TARTARSHOOT b", hazProjShoot, 12.9333f, 13.1667f,
          fromTo({-9.181f, 2.236f, 73.556f}, {-6.357f, 2.25f, 73.469f})),
    entry(K::TarShot, "TARTARSHOOT c", hazProjShoot, 13.2f, 13.3667f,
          fromTo({-9.286f, 2.214f, 72.854f}, {-6.942f, 2.164f, 70.731f})),
    entry(K::TarShot, "TARTARSHOOT d", hazProjShoot, 13.9f, 14.0667f,
          fromTo({-14.262f, 1.952f, 75.581f}, {-5.214f, 2.273f, 75.341f})),
    entry(K::TarShot, "TARTARSHOOT e", hazProjShoot, 14.5667f, 14.8f,
          fromTo({-14.262f, 1.952f, 75.581f}, {-5.044f, 2.272f, 73.945f})),
    entry(K::TarShot, "TARTARSHOOT f", hazProjShoot, 15.1f, 15.3f,
          fromTo({-14.262f, 2.1952f, 75.581f}, {-5.226f, 2.272f, 72.566f})),
    entry(K::TarSteam, "TARTARSTEAM A", hazTTSteam, 14.0f, 20.8333f, onBone(4, 0, {0, 1, 0})),
    entry(K::TarSteam, "TARTARSTEAM B", hazTTSteam, 19.3333f, 20.8333f, onBone(3, 0, {0, 1, 0})),
    entry(K::TarGunSmoke, "TARTARGUNSMOKE A", ttGunSmoke, 21.3333f, 23.2f,
          smokeFrom(0, 19, {0, 0, 0.7f}, {1, 0, 0})),
    endOfTable(),
};

// Three slams go off at once in one column, at heights 0.016, 0.266 and 0.616, together with the
// shrapnel of model 3. A change to that moment has to be made in all four entries. The fish
// outlast the start of the smash by 0.2 seconds.
NCINEntry g_XN01_cin_glove[] = {
    entry(K::BubSlamLarge, "BUBSLAM_LG a", bubSlam, 17.0f, 17.1667f,
          at({-36.396f, 0.016f, -34.518f})),
    entry(K::BubSlamLarge, "BUBSLAM_LG b", bubSlam, 17.0f, 17.1667f,
          at({-36.396f, 0.266f, -34.518f})),
    entry(K::BubSlamLarge, "BUBSLAM_LG c", bubSlam, 17.0f, 17.1667f,
          at({-36.396f, 0.616f, -34.518f})),
    entry(K::GloveSmash, "Glove Smash", gloveShrapnel, 17.0f, 17.1667f, onModel(3)),
    entry(K::MidFish, "MIDFISH", midFish, 15.2333f, 17.2f),
    endOfTable(),
};

// The bolt falls straight down: x and z are the same at both ends, and y goes from 9.0 to 6.619.
// The kind matters here, since the zapper would give any other one the pink jelly preset.
NCINEntry g_QB01_cin_monsoon[] = {
    entry(K::MonsoonZap, "MONCLOUD", zapper, 16.3667f, 16.7f,
          fromTo({213.488f, 9.0f, 32.119f}, {213.488f, 6.619f, 32.119f})),
    endOfTable(),
};

// The lamp takes nothing from its entry, while the ray is given a point of the set. The windows
// don't meet: the lamp closes at 5.8333 and the ray opens at 8.7667.
NCINEntry g_UY01_cin_sleepytime[] = {
    entry(K::DoraroLamp, "DORAROLAMP", doraroLamp, 0.0f, 5.8333f),
    entry(K::DoraroDRay, "DORARODRAY", doraroDRay, 8.7667f, 9.5f, at({-20.968f, 0.985f, 10.8389f})),
    endOfTable(),
};

// Entries needn't be in order of time: boom c begins at 12.5, before boom b at 12.6, and the
// hook's first recoil stands after both. The slam has no name, so whatever reads an entry's name
// must allow for null.
NCINEntry g_JV01_cin_arfarf[] = {
    entry(K::ArfDogBoom, "ARFDOGBOOM a", arfDogBoom, 7.3333f, 8.3333f,
          at({22.008f, 2.894f, 8.802f})),
    entry(K::ArfDogBoom, "ARFDOGBOOM b", arfDogBoom, 12.6f, 13.1f, at({22.465f, 3.695f, 8.574f})),
    entry(K::ArfDogBoom, "ARFDOGBOOM c", arfDogBoom, 12.5f, 13.3333f, at({22.665f, 3.224f, 9.5f})),
    entry(K::BoneTrail, "BONETRAIL", boneTrail, 13.9333f, 14.4f),
    entry(K::HookRecoil, "HOOKRECOIL a", hookRecoil, 0.6667f, 2.0f),
    entry(K::HookRecoil, "HOOKRECOIL b", hookRecoil, 14.3333f, 14.6f),
    entry(K::HookRecoil, "HOOKRECOIL c", hookRecoil, 16.8333f, 17.2667f),
    entry(K::BubSlamSmall, nullptr, bubSlam, 14.2667f, 14.4333f, at({21.7136f, 4.1645f, 9.5129f})),
    endOfTable(),
};

// The trail ends at 10.6667, the moment when the splash's window closes, so the bomb leaves its
// trail until it has hit the water. Retime the two together.
NCINEntry g_XN01_cin_chuck[] = {
    entry(K::WaterSplash, "WATERSPLASH", waterSplash, 10.6f, 10.6667f,
          at({24.947f, -0.804f, 39.105f})),
    entry(K::BombTrail, "BOMBTRAIL", bombTrail, 4.8333f, 10.6667f),
    endOfTable(),
};

// The fire's model, bone and speed are constants of its callback, so its entry gives only the
// window. That also sets the life of a flame, held between 0.25 and 1 second: this window of
// 6.4333 gives 1. The bonk falls at 6.3, just before the fire is put out.
NCINEntry g_WW01_cin_tubelet[] = {
    entry(K::FireSpiral, "FIRESPIRAL", fireSpiral, 0.0f, 6.4333f),
    entry(K::RuskBonk, "RUSKBONK", ruskBonk, 6.3f, 6.3667f, at({-66.52f, 2.385f, 1.765f})),
    entry(K::VoskBoom, "VOSKBOOM", voskBoom, 10.6f, 11.3333f, at({-66.481f, 5.584f, 1.458f})),
    entry(K::BubSlamLarge, "BUBSLAM_LG", bubSlam, 16.1f, 16.1667f, at({-68.625f, 1.334f, -1.131f})),
    endOfTable(),
};

// The oil hazard lies at the very point where the shot ends, {8.64, 9.411, 1.659}, and opens at
// 5.5667, 0.0333 seconds before the shot's window closes. If one of the two points moves, the
// other must move with it.
NCINEntry g_GY01_cin_slick[] = {
    entry(K::ShieldPop, "SHIELDPOP", shieldPop, 3.3333f, 3.6667f, at({4.8f, 11.2f, 3.7f})),
    entry(K::OilShot, "OILSHOOT", hazProjShoot, 5.2f, 5.6f,
          fromTo({4.8f, 12.5f, 3.7f}, {8.64f, 9.411f, 1.659f})),
    entry(K::OilHazard, "OILHAZARD", oilHazard, 5.5667f, 8.1333f, at({8.64f, 9.411f, 1.659f})),
    entry(K::BubSlamSmall, "BUBSLAM_SM", bubSlam, 9.2667f, 9.4f, at({4.8f, 14.65f, 3.7f})),
    endOfTable(),
};

// Model ordinals hold for one cutscene only. The glow is on model 5 here and on model 3 in the
// graveyard's ending, so an entry can't be copied between tables without a new ordinal.
NCINEntry g_GY01_cin_gy_open[] = {
    entry(K::SpatulaGlow, "Spatula Glow", spatGlow, 6.6667f, 18.3333f,
          glow(5, 0, spatulaGold, 2.0f)),
    endOfTable(),
};

NCINEntry g_GY01_cin_gy_end[] = {
    entry(K::SpatulaGlow, "Spatula Glow", spatGlow, 25.0f, 28.3333f, glow(3, 0, spatulaGold, 3.5f)),
    endOfTable(),
};

// The two entrances overlap from 1.8333 to 2.25, each at its own point. The shockwave is centred
// half a unit below the set's zero height, as is the one in this boss's ending.
NCINEntry g_B101_b1_open[] = {
    entry(K::QZEnter, "OPEN_QZENTER", bubHit, 1.5f, 2.25f, at({3.34f, 0.6f, 3.14f})),
    entry(K::GrumEnter, "OPEN_GRUMENTER", bubHit, 1.8333f, 2.3333f, at({4.64f, 0.58f, 3.26f})),
    entry(K::LandShockwave, "OPEN_LANDSHOCKWAVE", shockwave, 35.5f, 38.3333f,
          at({0.0f, -0.5f, -9.5f})),
    endOfTable(),
};

// All three bolts run through the same five seconds. In the first, the base is minus half the
// range on x and z, while on y both are -2. The third ties bones 5 and 8 of one model, each end
// half a unit along its bone's z.
NCINEntry g_B101_b1_round2[] = {
    entry(K::RoundShock1, "B101ROUND1_SHOCK1", lightninBone, 0.0f, 5.0f,
          flicker(0, 2, {0, 0.7f, 0}, {5, -2, 5}, {-2.5f, -2, -2.5f})),
    entry(K::RoundShock2, "B101ROUND1_SHOCK2", lightninBone, 0.0f, 5.0f,
          flicker(0, 2, {0, 2.6f, 3.2f}, {5, 5, 2}, {-2.5f, -2.5f, 2})),
    entry(K::RoundShock3, "B101ROUND1_SHOCK3", lightnin2Bones, 0.0f, 5.0f,
          betweenBones(0, 5, {0, 0, 0.5f}, 0, 8, {0, 0, 0.5f})),
    endOfTable(),
};

// The right shoulder mirrors the left one on x, with a range of -4 and a base of 0.5 against 4 and
// -0.5. The later bolts at the left shoulder and the helmet have smaller ranges, {2, 2, 1} and {2,
// 2, 2}. For the helmet the base shrinks too, from -1.5 to -1, and so stays at minus half the
// range.
NCINEntry g_B101_b1_ending[] = {
    entry(K::EndingNeck, "ENDING_NECK1", lightnin2Bones, 0.1667f, 0.4667f,
          betweenBones(2, 4, {0, 0.4f, 0}, 2, 5, {0, 0, 0})),
    entry(K::EndingNeck, "ENDING_NECK2", lightnin2Bones, 0.8f, 0.9f,
          betweenBones(2, 4, {0, 0.4f, 0}, 2, 5, {0, 0, 0})),
    entry(K::LeftShoulder, "ENDING_LEFTSHOULDER", lightninBone, 0.5f, 2.0f,
          flicker(2, 17, {0, 0, 0}, {4, 4, 2}, {-0.5f, -0.5f, -1})),
    entry(K::HelmetBall, "ENDING_HELMETBALL", lightninBone, 1.5f, 3.0f,
          flicker(2, 16, {-0.18f, 0.39f, 0.18f}, {3, 3, 3}, {-1.5f, -1.5f, -1.5f})),
    entry(K::RightShoulder, "ENDING_RIGHTSHOULDER", lightninBone, 2.5f, 4.3333f,
          flicker(2, 24, {0, 0, 0}, {-4, 4, 2}, {0.5f, -0.5f, -1})),
    entry(K::FallShockwave, "ENDING_FALLSHOCKWAVE", shockwave, 4.4333f, 6.6667f,
          at({0.0f, -0.5f, -1.0f})),
    entry(K::LeftShoulder, "ENDING_LEFTSHOULDER b", lightninBone, 25.0f, 25.8333f,
          flicker(2, 17, {0, 0, 0}, {2, 2, 1}, {-0.5f, -0.5f, -1})),
    entry(K::HelmetBall, "ENDING_HELMETBALL b", lightninBone, 26.8333f, 27.6667f,
          flicker(2, 16, {-0.18f, 0.39f, 0.18f}, {2, 2, 2}, {-1, -1, -1})),
    entry(K::SpatulaGlow, "Spatula Glow", spatGlow, 20.5f, 24.3333f, glow(5, 0, spatulaGold, 1.0f)),
    endOfTable(),
};

// The breath starts 0.2 below the origin of bone 29 on the bone's y axis. The second round gives
// its own breath the same model, bone, offset and direction.
NCINEntry g_B201_b2_open[] = {
    entry(K::OpeningFreezeBreath, "Openning Freeze Breath", freezeBreath, 3.3333f, 5.0f,
          breath(0, 29, {0, -0.2f, 0}, {0, 0, 1})),
    endOfTable(),
};

// The belt is hidden twice, and the breath, from 9.3333 to 10.0, falls in the gap from 8.6667 to
// 10.9667. Each hiding is an entry of its own and so holds its own list of hidden objects.
NCINEntry g_B201_b2_round2[] = {
    entry(K::HideConveyor, "Hide Conveyor a", hideBelt, 7.2333f, 8.6667f),
    entry(K::RoundFreezeBreath, "Round 1 Freeze Breath", freezeBreath, 9.3333f, 10.0f,
          breath(0, 29, {0, -0.2f, 0}, {0, 0, 1})),
    entry(K::HideConveyor, "Hide Conveyor b", hideBelt, 10.9667f, 12.6667f),
    endOfTable(),
};

// No offset is given, so the effect sits at the origin of bone 2 of model 1.
NCINEntry g_B201_b2_round3[] = {
    entry(K::GooLever, "Goo Lever", gooLever, 0.8333f, 3.3667f, onBone(1, 2)),
    endOfTable(),
};

NCINEntry g_B201_b2_ending[] = {
    entry(K::GrumSplode, "Grum Splode", grumBossShrapnel, 1.6667f, 2.0f, onModel(1)),
    endOfTable(),
};

// The number before each name groups entries that start and stop together. The six QZB emitters
// ride on model 2 and return in three windows, which takes eighteen entries, because an entry has
// one window. The BDORR jets ride on model 3. The nodes stay bound from 0 to 166.6667, which
// covers every other window here.
NCINEntry g_B302_begin[] = {
    entry(K::BoneParticles, "0-QZB_FLAMES_1", qzbFlames1, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "0-QZB_FLAMES_2", qzbFlames2, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "0-QZB_JET_1", qzbJet1, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "0-QZB_JET_2", qzbJet2, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "0-QZB_SMOKE_1", qzbSmoke1, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "0-QZB_SMOKE_2", qzbSmoke2, 0.0f, 3.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "1-CIN_BIGDUP_SMOKE", bigDupSmoke, 36.6667f, 42.0f, onEmitterBone(1)),
    entry(K::BoneParticles, "2-BDORR_JET_1", bdorrJet1, 66.6667f, 72.0f, onEmitterBone(3)),
    entry(K::BoneParticles, "2-BDORR_JET_2", bdorrJet2, 66.6667f, 72.0f, onEmitterBone(3)),
    entry(K::BoneParticles, "3-QZB_FLAMES_1", qzbFlames1, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-QZB_FLAMES_2", qzbFlames2, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-QZB_JET_1", qzbJet1, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-QZB_JET_2", qzbJet2, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-QZB_SMOKE_1", qzbSmoke1, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-QZB_SMOKE_2", qzbSmoke2, 76.6667f, 84.0f, onEmitterBone(2)),
    entry(K::BoneParticles, "4-BDORR_JET_1", bdorrJet1, 76.6667f, 84.0f, onEmitterBone(3)),
    entry(K::BoneParticles, "4-BDORR_JET_2", bdorrJet2, 76.6667f, 84.0f, onEmitterBone(3)),
    entry(K::BoneParticles, "5-QZB_FLAMES_1", qzbFlames1, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-QZB_FLAMES_2", qzbFlames2, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-QZB_JET_1", qzbJet1, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-QZB_JET_2", qzbJet2, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-QZB_SMOKE_1", qzbSmoke1, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-QZB_SMOKE_2", qzbSmoke2, 90.0f, 166.6667f, onEmitterBone(2)),
    entry(K::BoneParticles, "6-BDORR_JET_1", bdorrJet1, 90.0f, 166.6667f, onEmitterBone(3)),
    entry(K::BoneParticles, "6-BDORR_JET_2", bdorrJet2, 90.0f, 166.6667f, onEmitterBone(3)),
    entry(K::QZBoss, "QZB Nodes", qzbNodes, 0.0f, 166.6667f, onModel(2)),
    endOfTable(),
};

// Played by `B3_transition`. Each of the sixteen platform jets has a model of its own, and
// together they take ordinals 10 to 25 once each. All start at 0, and their ends are staggered
// from 4.04 to 12.6667, so the jets go out one after another. The two leaks throw their bubbles to
// opposite sides, with -30 and 30 on z.
NCINEntry g_B302_end[] = {
    entry(K::BoneParticles, "0-QZB_JET_1", qzbJet1, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "0-QZB_JET_2", qzbJet2, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-01", platformJets, 0.0f, 4.04f, onEmitterBone(11)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-02", platformJets, 0.0f, 4.0733f,
          onEmitterBone(12)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-03", platformJets, 0.0f, 4.0933f,
          onEmitterBone(17)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-04", platformJets, 0.0f, 4.1133f,
          onEmitterBone(14)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-05", platformJets, 0.0f, 4.1333f,
          onEmitterBone(19)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-07", platformJets, 0.0f, 5.5033f,
          onEmitterBone(13)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-08", platformJets, 0.0f, 5.54f, onEmitterBone(22)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-09", platformJets, 0.0f, 5.5533f,
          onEmitterBone(10)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-10", platformJets, 0.0f, 5.5967f,
          onEmitterBone(20)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-11", platformJets, 0.0f, 5.6167f,
          onEmitterBone(25)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-12", platformJets, 0.0f, 5.7f, onEmitterBone(18)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-13", platformJets, 0.0f, 11.9667f,
          onEmitterBone(24)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-14", platformJets, 0.0f, 12.6667f,
          onEmitterBone(16)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-15", platformJets, 0.0f, 12.6667f,
          onEmitterBone(21)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-16", platformJets, 0.0f, 12.6667f,
          onEmitterBone(23)),
    entry(K::BoneParticles, "1-CIN_PLATFORM_JETS-06", platformJets, 0.0f, 12.6667f,
          onEmitterBone(15)),
    entry(K::BoneParticles, "2-QZB_FLAMES_1", qzbFlames1, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "2-QZB_FLAMES_2", qzbFlames2, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "2-QZB_SMOKE_1", qzbSmoke1, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "2-QZB_SMOKE_2", qzbSmoke2, 0.0f, 12.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "3-BDORR_JET_1", bdorrJet1, 12.9f, 13.8f, onEmitterBone(2)),
    entry(K::BoneParticles, "3-BDORR_JET_2", bdorrJet2, 12.9f, 13.8f, onEmitterBone(2)),
    entry(K::BoneParticles, "4-BDORR_JET_1", bdorrJet1, 20.3333f, 24.1667f, onEmitterBone(2)),
    entry(K::BoneParticles, "4-BDORR_JET_2", bdorrJet2, 20.3333f, 24.1667f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-BDORR_JET_1", bdorrJet1, 30.6667f, 32.4f, onEmitterBone(2)),
    entry(K::BoneParticles, "5-BDORR_JET_2", bdorrJet2, 30.6667f, 32.4f, onEmitterBone(2)),
    entry(K::QZBoss, "QZB Leakage Left", bubbleTrail, 22.0333f, 22.6f,
          leak(0, 0, 400, {10, 5, -8}, {0, 30, -30}, 3, 20, 4)),
    entry(K::QZBoss, "QZB Leakage Right", bubbleTrail, 22.0333f, 22.6f,
          leak(0, 0, 400, {11, 2, 8}, {0, 30, 30}, 3, 20, 4)),
    endOfTable(),
};

NCINEntry g_B303_end[] = {
    entry(K::BoneParticles, "00-QZB_FLAMES_1", qzbFlames1, 9.1667f, 33.3f, onEmitterBone(0)),
    entry(K::BoneParticles, "00-QZB_FLAMES_2", qzbFlames2, 9.1667f, 33.3f, onEmitterBone(0)),
    entry(K::BoneParticles, "00-QZB_SMOKE_1", qzbSmoke1, 9.1667f, 33.3f, onEmitterBone(0)),
    entry(K::BoneParticles, "00-QZB_SMOKE_2", qzbSmoke2, 9.1667f, 33.3f, onEmitterBone(0)),
    entry(K::BoneParticles, "01-QZB_JET_1", qzbJet1, 9.1667f, 38.1667f, onEmitterBone(0)),
    entry(K::BoneParticles, "01-QZB_JET_2", qzbJet2, 9.1667f, 38.1667f, onEmitterBone(0)),
    entry(K::BoneParticles, "02-BDORR_JET_1", bdorrJet1, 22.6667f, 25.3333f, onEmitterBone(4)),
    entry(K::BoneParticles, "02-BDORR_JET_2", bdorrJet2, 22.6667f, 25.3333f, onEmitterBone(4)),
    entry(K::BoneParticles, "03-BDORR_JET_1", bdorrJet1, 50.0f, 53.5f, onEmitterBone(4)),
    entry(K::BoneParticles, "03-BDORR_JET_2", bdorrJet2, 50.0f, 53.5f, onEmitterBone(4)),
    entry(K::BoneParticles, "04-CIN_BIGDUP_SMOKE", bigDupSmoke, 36.6667f, 90.0f, onEmitterBone(16)),
    entry(K::BoneParticles, "05-CIN_BIGDUP_SPAWN", bigDupSpawn, 55.3333f, 56.3333f,
          onEmitterBone(16)),
    entry(K::BoneParticles, "06-BDORR_JET_1", bdorrJet1, 56.0f, 58.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "06-BDORR_JET_2", bdorrJet2, 56.0f, 58.6667f, onEmitterBone(1)),
    entry(K::BoneParticles, "07-CIN_BIGDUP_SPAWN", bigDupSpawn, 64.6f, 65.6f, onEmitterBone(16)),
    entry(K::BoneParticles, "08-BDORR_JET_1", bdorrJet1, 65.2667f, 74.1667f, onEmitterBone(2)),
    entry(K::BoneParticles, "08-BDORR_JET_2", bdorrJet2, 65.2667f, 74.1667f, onEmitterBone(2)),
    entry(K::BoneParticles, "09-CIN_BIGDUP_SPAWN", bigDupSpawn, 68.6667f, 69.6667f,
          onEmitterBone(16)),
    entry(K::BoneParticles, "10-BDORR_JET_1", bdorrJet1, 69.3333f, 74.1667f, onEmitterBone(3)),
    entry(K::BoneParticles, "10-BDORR_JET_2", bdorrJet2, 69.3333f, 74.1667f, onEmitterBone(3)),
    entry(K::BoneParticles, "11-BDORR_JET_1", bdorrJet1, 77.6667f, 89.3667f, onEmitterBone(5)),
    entry(K::BoneParticles, "11-BDORR_JET_2", bdorrJet2, 77.6667f, 89.3667f, onEmitterBone(5)),
    entry(K::BoneParticles, "12-CIN_BIGDUP_SPAWN", bigDupSpawn, 83.9333f, 84.9333f,
          onEmitterBone(16)),
    entry(K::BoneParticles, "13-BDORR_JET_1", bdorrJet1, 84.6f, 87.5f, onEmitterBone(7)),
    entry(K::BoneParticles, "13-BDORR_JET_2", bdorrJet2, 84.6f, 87.5f, onEmitterBone(7)),
    entry(K::QZBoss, "QZB Leakage Left", bubbleTrail, 25.6667f, 27.6667f,
          leak(13, 24, 1000, {3, 0, 4.8f}, {0, 0, 12}, 0.5f, 10, 4)),
    entry(K::QZBoss, "QZB Leakage Right", bubbleTrail, 29.0f, 30.3333f,
          leak(14, 16, 1000, {-3, 0, 4.8f}, {0, 0, 12}, 0.5f, 10, 4)),
    endOfTable(),
};

// Names repeat here, as `BUBBLETRAILBONE 4` and `FODDERPROD r` do, so a name can't serve as a key.
// The two trails numbered 4 join at 60.6667, where the bubbles pass from model 5 to model 7.
// Fodder producers a to d start half a second apart, from 65.3333 to 66.8333, and all end at 70.0.
NCINEntry g_MD00_prologue[] = {
    entry(K::BubTrailBone, "BUBBLETRAILBONE 0", bubTrailBone, 56.2667f, 56.6667f, onBone(11, 0)),
    entry(K::BoneParticles, "CIN_DUPLO_SMOKE-01", bigDupSmoke, 31.6667f, 42.3333f,
          onEmitterBone(0)),
    entry(K::BoneParticles, "CIN_BIGDUP_SPAWN-01", bigDupSpawn, 57.3333f, 57.8333f,
          onEmitterBone(0)),
    entry(K::BoneParticles, "CIN_BIGDUP_SPAWN-02", bigDupSpawn, 58.5f, 59.0f, onEmitterBone(0)),
    entry(K::BoneParticles, "CIN_BIGDUP_SPAWN-03", bigDupSpawn, 59.1667f, 60.0f, onEmitterBone(0)),
    entry(K::BoneParticles, "CIN_BIGDUP_SPAWN-04", bigDupSpawn, 59.8333f, 60.3333f,
          onEmitterBone(0)),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 1", bubTrailBone, 57.0f, 58.6667f, onBone(7, 6)),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 2", bubTrailBone, 58.5f, 59.3333f, onBone(7, 6)),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 3", bubTrailBone, 59.0f, 63.0f, onBone(5, 6)),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 4", bubTrailBone, 60.0f, 60.6667f, onBone(5, 6)),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 4", bubTrailBone, 60.6667f, 62.9333f, onBone(7, 6)),
    entry(K::FodderProd, "FODDERPROD a", fodProdBone, 65.3333f, 70.0f,
          onBone(2, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD b", fodProdBone, 65.8333f, 70.0f,
          onBone(7, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD c", fodProdBone, 66.3333f, 70.0f,
          onBone(6, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD d", fodProdBone, 66.8333f, 70.0f,
          onBone(5, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD r", fodProdBone, 74.8333f, 75.2667f,
          onBone(6, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD r", fodProdBone, 75.7f, 76.3333f,
          onBone(6, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD s", fodProdBone, 75.8333f, 76.6667f,
          onBone(3, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD t", fodProdBone, 77.1667f, 78.0f,
          onBone(6, 5, {0.2f, 0, 0.5f})),
    entry(K::FodderProd, "FODDERPROD w", fodProdBone, 86.0f, 87.6667f,
          onBone(7, 5, {0.2f, 0, 0.5f})),
    entry(K::BubWipe, "BUBBLEWIPE 1", bubWipe, 91.3333f, 92.8333f,
          fromTo({-427.8f, 4.75f, 589.0f}, {0, 0, -1})),
    entry(K::BubWipe, "BUBBLEWIPE 2", bubWipe, 91.3333f, 93.3333f,
          fromTo({-327.0f, 17.0f, 690.0f}, {0, 0, -1})),
    entry(K::BubTrailBone, "BUBBLETRAILBONE 7", bubTrailBone, 193.3333f, 200.0f, onBone(7, 6)),
    endOfTable(),
};

}  // namespace

// The tables have internal linkage, so other sources reach them only through this map. The names
// must match those in the levels, including the capital in `B3_open`. The empty row closes the
// map, and a new cutscene goes in front of it.
NCINCutMap g_cutmap[] = {
    {cinematicName::cinFodder, g_SW01_cin_fodder},
    {cinematicName::cinHammer, g_SW01_cin_hammer},
    {"cin_tartar", g_SW03_cin_tartar},
    {cinematicName::cinGlove, g_XN01_cin_glove},
    {"cin_monsoon", g_QB01_cin_monsoon},
    {"cin_sleepytime_intro", g_UY01_cin_sleepytime},
    {"cin_arf_intro", g_JV01_cin_arfarf},
    {"cin_chuck", g_XN01_cin_chuck},
    {cinematicName::cinTubletIntro, g_WW01_cin_tubelet},
    {cinematicName::cinSlick, g_GY01_cin_slick},
    {"gy_grimwake_open", g_GY01_cin_gy_open},
    {"gy_grimwake_end", g_GY01_cin_gy_end},
    {cinematicName::b1Open, g_B101_b1_open},
    {cinematicName::b1Round2, g_B101_b1_round2},
    {cinematicName::b1Ending, g_B101_b1_ending},
    {cinematicName::b2Open, g_B201_b2_open},
    {cinematicName::b2Round2, g_B201_b2_round2},
    {cinematicName::b2Round3, g_B201_b2_round3},
    {cinematicName::b2Ending, g_B201_b2_ending},
    {cinematicName::b3Open, g_B302_begin},
    {"B3_transition", g_B302_end},
    {"B3_end_game_win", g_B303_end},
    {"cin_prolog", g_MD00_prologue},
    {},
};

// Building the player when a scene starts.

#include <algorithm>

#include "collision/movers/xEntBoulder.h"
#include "collision/response/xEntCollis.h"
#include "effects/chains/xFFX.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/lasso/zLasso.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zEntPlayerBall.h"
#include "player/zEntPlayerDome.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerRender.h"
#include "player/zEntPlayerSound.h"
#include "player/zEntPlayerTalkFilter.h"
#include "player/zPlayerModelNames.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "render/light/xLightKit.h"
#include "world/objects/zGust.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

bool isAnimated(const xModelInstance* model) {
    // A model counts only if its first animation slot has a state to play. The scene start fails
    // when the hero does not pass, while a friend who does not is treated as absent.
    return model && model->anim && model->anim->singles[0].state;
}

/// Its identifier follows the links.
xLightKit* findLightKit(const AssetView& asset, const xEntAsset& record) {
    // In the asset the fixed record comes first, then its links, then this identifier. With 2
    // links it sits two xLinkAsset sizes past the record. Either no such data or an identifier of
    // 0 means no light kit.
    const auto* id = asset.record<be<u32>>(sizeof record + record.linkCount * sizeof(xLinkAsset));
    return id && *id != 0 ? xLightKitFromAsset(xSTFindAsset(*id)) : nullptr;
}

/// A tag on a part that is absent stays at its point in the model's frame.
void bindTag(xModelTag& tag, const xModelInstance* model, const xVec3& point) {
    // Assigning the whole tag also wipes what it was bound to in the last scene.
    tag = {.position = point};
    if (model) {
        iModelTagSetup(tag, model->data, point.x, point.y, point.z);
    }
}

/// The models that hold a character's limbs.
struct LimbModels {
    const xModelInstance* leftArm;
    const xModelInstance* rightArm;
    const xModelInstance* leftLeg;
    const xModelInstance* rightLeg;
};

void bindLimbs(Character who, const playerRig::LimbPoints& left, const LimbModels& models) {
    // Only the left side is measured. The right side comes from mirroring the same points, so a
    // changed left point moves both.
    const auto bind = [who](Limb limb, const xModelInstance* model, xVec3 tip, xVec3 joint) {
        bindTag(sPlayer.tags.of(who, limb).tip, model, tip);
        bindTag(sPlayer.tags.of(who, limb).joint, model, joint);
    };
    using playerRig::mirrored;
    bind(Limb::LeftArm, models.leftArm, left.hand, left.elbow);
    bind(Limb::RightArm, models.rightArm, mirrored(left.hand), mirrored(left.elbow));
    bind(Limb::LeftLeg, models.leftLeg, left.foot, left.knee);
    bind(Limb::RightLeg, models.rightLeg, mirrored(left.foot), mirrored(left.knee));
}

void findHeroParts(xModelInstance* hero) {
    for (int part = 0; part < heroPartCount; ++part) {
        player.heroParts[part] = chainInstance(hero, player.partIndex[part]);
    }
}

/// The shadow parts are never evaluated: they are drawn with the body's own matrices.
void attachShadowParts(xModelInstance* hero) {
    for (const HeroPart which :
         {HeroPart::ShadowBody, HeroPart::ShadowArmL, HeroPart::ShadowArmR, HeroPart::ShadowWand}) {
        xModelInstance* part = player.heroPart(which);
        // The part must not become its own parent, and it may not have more bones than the hero,
        // because it reads his matrices and would run past their end.
        if (part && part != hero && part->boneCount <= hero->boneCount) {
            part->parent = hero;
            part->flags = ModelFlag::ShareParent;
            part->mat = hero->mat;
        }
    }
}

void setUpHero(xModelInstance* hero) {
    player.modelByCharacter[static_cast<int>(Character::Corvel)] = hero;
    // Has to come first: the steps below look the parts up through heroPart.
    findHeroParts(hero);
    PlayerHackFixBbashMiss(hero);
    attachShadowParts(hero);

    player.wandModel = player.heroPart(HeroPart::Wand);
    bindTag(player.wandTag0, player.wandModel, playerRig::wandNeck);
    bindTag(player.wandTag1, player.wandModel, playerRig::wandTip);
    bindTag(sPlayer.tags.sStankTag, hero, playerRig::corvelBreath);
    bindLimbs(Character::Corvel, playerRig::corvelLimbs,
              {player.heroPart(HeroPart::ArmL), player.heroPart(HeroPart::ArmR),
               player.heroPart(HeroPart::BubbleShoeL), player.heroPart(HeroPart::BubbleShoeR)});

    // He rises at this speed, and slows under gravity from `BBashCVZoru` on.
    const zGlobalSettings& g = globals.g;
    // Full speed over the whole BBashZoru, less what gravity takes after BBashCVZoru, must equal
    // BBashHeight. With gravity 10, times of 0.6 and 0.2 and a height of 2.2, the loss is 0.8 and
    // the speed 3.0 / 0.6 = 5. A BBashZoru of 0 gives a speed of 0.
    const float lostToGravity = 0.5f * g.Gravity * SQ(g.BBashZoru - g.BBashCVZoru);
    sPlayer.hero.bbash_vel = divideOr(g.BBashHeight + lostToGravity, g.BBashZoru, 0.0f);
}

/// Null when the scene does not have that character.
xModelInstance* loadFriend(Character who, u32 modelID, const playerRig::LimbPoints& limbs) {
    xModelInstance* model = zEntRecurseModelInfo(xSTFindAsset(modelID), &player.ent);
    if (isAnimated(model)) {
        // A friend is one model, unlike the hero, whose limbs are separate parts, so all four
        // limbs bind to it.
        bindLimbs(who, limbs, {model, model, model, model});
    } else {
        model = nullptr;
    }
    // Null is stored too, so a friend from the last scene does not linger in the table.
    return player.modelByCharacter[static_cast<int>(who)] = model;
}

void setUpFriends() {
    using namespace playerRig;
    if (const xModelInstance* grumbo = loadFriend(Character::Grumbo, grumboModelID, grumboLimbs)) {
        bindTag(sPlayer.tags.sGrumboMelee, grumbo, grumboMelee);
    }
    if (xModelInstance* tewla = loadFriend(Character::Tewla, tewlaModelID, tewlaLimbs)) {
        // The lasso is set up on Tewla's own model, so a scene without her skips it.
        zLasso_Init(&player.lasso, tewla, lassoHand.x, lassoHand.y, lassoHand.z);
    }
}

void findEmitters() {
    PlayerSceneAssets& assets = sPlayer.assets;
    assets.sEmitSpinBubbles = zParEmitterFind(emitterName::grabBubbles);
    assets.sEmitSundae = zParEmitterFind(emitterName::cloud);
    assets.sEmitStankBreath = zParEmitterFind(emitterName::stank);
    assets.gEmitBFX = zParEmitterFind(emitterName::bfx);
}

void addEntityEffects(xEnt* ent, const zScene& scene) {
    sPlayer.step.gust_data = {};
    // The effect is added only where there are gusts, which spares other scenes its update. The
    // data is cleared in either case.
    if (scene.countOf(BaseType::Gust) > 0) {
        xFFXAddEffect(ent, zGustUpdateEnt, &sPlayer.step.gust_data);
    }
    // When no state can be had, the player goes without this effect and the set-up carries on.
    if (xFFXRotMatchState* match = xFFXRotMatchAlloc()) {
        match->maxAngle = globals.g.RotMatchMaxAngle;
        match->matchZoru = globals.g.RotMatchMatchZoru;
        match->relaxZoru = globals.g.RotMatchRelaxZoru;
        match->matching = false;
        match->timer = 0.0f;
        xFFXAddEffect(ent, PlayerRotMatchUpdateEnt, match);
    }
}

void findBall() {
    xEntBoulder* ball = objectCast<xEntBoulder>(zSceneFindObject(xStrHash(boulderVehicleName)));
    // Stored even when null, so that a scene without the ball does not keep a pointer to the last
    // one.
    sPlayer.ball.boulderVehicle = ball;
    if (ball) {
        ball->eventFunc = BoulderVEventCB;
    }
}

void findHitches(const zScene& scene) {
    PlayerTewlaState& tewla = sPlayer.tewla;
    // Resetting the count is enough to drop the old entries, since the list is filled again from
    // the start.
    tewla.sNumHitches = 0;
    tewla.sHitchAngle = 0.0f;
    for (xEnt* ent : scene.allEnts) {
        const bool mayBeHitch = ent->baseType == BaseType::Destructible ||
                                ent->baseType == BaseType::Platform ||
                                ent->baseType == BaseType::SimpleObject;
        // The type is checked before the model, and hitches beyond maxHitches are left out instead
        // of overrunning the array.
        if (mayBeHitch && ent->asset->modelID == xStrHash(playerModel::trailerHitch) &&
            tewla.sNumHitches < tewla.maxHitches) {
            tewla.sHitch[tewla.sNumHitches++] = ent;
        }
    }
}

/// What the reset does not clear, or looks at before it does.
void forgetLastScene() {
    player.carried = nullptr;
    player.lastThrowTarget = nullptr;
    player.lastDamageSource = nullptr;
    player.arriveTarget = nullptr;
    player.lassoNpcState = nullptr;
    player.settings = &player.settingsOf(Character::Corvel);
    // None matches no playable character, so the last scene's character cannot be taken for the
    // current one.
    sPlayer.step.lastgCurrentPlayer = Character::None;
    sPlayer.jump.sWallCollisionSurface = nullptr;
    zEntPlayerForgetStreaks();
}

}  // namespace

bool zEntPlayer_Init(zEnt* ent, AssetView asset) {
    xEntAsset* record = objectRecord<xEntAsset>(asset);
    // The order matters: the record must exist before zEntInit uses it, and the model is looked at
    // only after zEntInit has succeeded. A failure returns before any of the player's other state
    // is touched.
    if (!record || !zEntInit(ent, record, AssetType::Player) || !isAnimated(ent->model)) {
        return false;
    }
    // The current scene must already be set when this runs, with its entities listed, because
    // findHitches walks them.
    const zScene& scene = *globals.sceneCur;
    forgetLastScene();

    xEntInitShadow(*ent, player.entShadow);
    ent->simpleShadow = &player.shadowCache;
    xShadowSimple_CacheInit(ent->simpleShadow, ent, 80);
    ent->lightKit = findLightKit(asset, *record);

    setUpHero(ent->model);
    findEmitters();
    setUpFriends();
    // Needs the parts that setUpHero has found, since it swaps meshes on them.
    zEntPlayerPutOnDomeSuit();
    cruise_bubble::init();
    load_player_ini();

    xEntEnable(ent);
    xEntShow(ent);
    // The jump step has its own gravity, and the trigger step its own tests.
    ent->physicsFlags.clear(PhysicsFlag::Gravity);
    ent->collis->check_mask.clear(CollisionClass::Trigger);
    ent->eventFunc = zEntPlayerEventCB;
    // The links start right after the fixed record, the same layout that findLightKit skips over.
    xBaseBindLinks(ent, asset, sizeof *record);

    addEntityEffects(ent, scene);
    bungee_state::init();
    oob_state::init();
    findBall();
    findHitches(scene);

    // The resets wait until the models, tags, emitters and scene objects are in place, so they do
    // not work with pointers from the last scene.
    zEntPlayerPreReset();
    zEntPlayerReset(ent);
    zEntPlayer_SNDInit();
    // `die` sets this flag. It is cleared here after the resets, not before them, so they run
    // while it still tells how the last life ended.
    sPlayer.reaction.sPlayerDiedLastZoru = false;
    return true;
}

void zEntPlayerExit(zEnt* ent) {
    bungee_state::destroy();
    // The hero's animation files stay loaded, but the suit's key data goes with the scene. Left in
    // place, the patches would point into freed memory.
    zEntPlayerTakeOffDomeSuit();
    player.bowlBoulder = nullptr;
    // Control may be taken before the next scene has a player, and that drops what is carried.
    player.carried = nullptr;
    // The record outlives the scene, but its models and frame go with the scene's memory: until
    // the next scene's set-up there is no player to look at.
    xEntForgetScene(ent);
    ent->asset = nullptr;
    // These tables point to models in the scene's memory. loadFriend, setUpHero and findHeroParts
    // fill them again at the next start.
    std::ranges::fill(player.modelByCharacter, nullptr);
    std::ranges::fill(player.heroParts, nullptr);
    player.wandModel = nullptr;
}

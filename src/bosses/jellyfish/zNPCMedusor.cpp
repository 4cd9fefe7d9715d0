/*
 * Ties the jellyfish boss to the engine: set-up gives it its tuning, children and goals, Reset
 * returns it to the first round, and Process steps it. Outside a fight Process leaves nearly
 * everything to the common step; during one it steps the goals first, then the camera, the
 * lightning, the blink and the contact with the player. A hit passes from Damage to set_life,
 * which switches to the damage goal, and the goals call back to move the round on and to end the
 * fight. `fightStarted` and `fightOver` mark the fight's two ends, so that repeated calls do not
 * start or tear it down twice.
 */
#include "bosses/jellyfish/zNPCMedusor.h"

#include <cstdlib>
#include <iterator>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossCamera.h"
#include "bosses/base/bossChildren.h"
#include "bosses/jellyfish/medusorState.h"
#include "effects/lightning/zLightning.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "platform/base/convert.h"
#include "render/anim/xAnimTable.h"
#include "sound/zMusic.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using medusor::tweak;

/// The boss camera stands 8 behind the player and 4 up, looking 3 above him.
constexpr xBinaryCamera::Config bossCameraConfig =
    bossCameraConfigOf({.rest = {8, 4, 3}, .turnLimit = 50, .margin = 0});

/// The shadow that it casts, over what its configuration says.
constexpr float shadowCastDistance = 4.5f;
constexpr float shadowCacheRadius = 9.0f;
constexpr float shadowRasterRadius = 9.1f;

/// What each goal plays; the bored goal picks one of `bored_anims` instead.
constexpr SubBossGoalAnim goalAnims[] = {
    {GoalId::QMIdle, SubBossAnim::Idle01},     {GoalId::QMSpawnKids, SubBossAnim::SpawnKids01},
    {GoalId::QMTaunt, SubBossAnim::Taunt01},   {GoalId::QMShockGround, SubBossAnim::AttackWindup01},
    {GoalId::QMDamage, SubBossAnim::Damage01}, {GoalId::QMDeath, SubBossAnim::Unknown},
};

// AnimPick indexes this with 0 or 1, so its limits must change together with the number of
// entries.
constexpr SubBossAnim bored_anims[] = {SubBossAnim::Idle02, SubBossAnim::Idle03};

}  // namespace

zNPCMedusor::zNPCMedusor(NpcType type) : zNPCSubBoss(type) {
    medusor::initSounds();
}

void zNPCMedusor::Init(xEntAsset* entAsset) {
    zNPCSubBoss::Init(entAsset);
    flg_basic.set(NpcBasicFlag::ShadowOnAllReceivers);
    fightStarted = fightOver = charging = gliding = firstUpdateDone = false;
    medusor::boss_cam.init();
    medusor::boss_cam.config = bossCameraConfig;
}

void zNPCMedusor::Setup() {
    // The links read during set-up fill the children afterwards.
    childrenSize = 0;
    load_model();
    load_curtain_model();
    zNPCSubBoss::Setup();
}

void zNPCMedusor::ParseINI() {
    zNPCSubBoss::ParseINI();
    // Both lists are the same table, so preparing it once serves both.
    cfg_npc->ownSounds = g_sndTrax_Medusor;
    cfg_npc->otherSounds = g_sndTrax_Medusor;
    NPCS_SndTablePrepare(cfg_npc->ownSounds);
    tweak.load(parmdata);
}

/// Each link on "Connect_IOwnYou" names a child, or a group of them; its first parameter is the
/// round in which the child comes out.
void zNPCMedusor::ParseLinks() {
    zNPCSubBoss::ParseLinks();
    for (const xLinkAsset& link : links()) {
        if (link.dstEvent != Event::ConnectIOwnYou) {
            continue;
        }
        // When the link names a group, each of its members gets this same round.
        const u8 wave = medusor::lowByte(link.params()[0]);
        forEachOwnedObject(*this, "jellyfish boss", link.dstAssetID,
                           [&](xBase& object) { add_child(&object, wave); });
    }
}

void zNPCMedusor::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    // The loop counts through the raw codes, so the ids from QMIdle to QMDeath must stay
    // consecutive. A goal with a code outside that run has to be added by hand, as Limbo is.
    for (u32 code = static_cast<u32>(GoalId::QMIdle); code <= static_cast<u32>(GoalId::QMDeath);
         ++code) {
        psy_instinct->AddGoal(GoalId{code});
    }
    psy_instinct->AddGoal(GoalId::Limbo);
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::QMIdle);
}

void zNPCMedusor::Reset() {
    zNPCSubBoss::Reset();
    // A fight under way is torn down and the boss shown; one that is over leaves it vanished,
    // which the common reset has undone by showing it as its asset says.
    if (!fightOver) {
        decompose();
        post_decompose();
        reappear();
    } else {
        vanish();
    }
    // decompose may just have set `fightOver`. If it stayed set, start_fight would still run, but
    // Process would step no goals.
    fightStarted = fightOver = charging = gliding = firstUpdateDone = false;
    round = 0;
    attackCount = 0;
    life = tweak.max_life;
    // Taken afresh, so that health lost before the reset does not set off a taunt.
    last_player_health = static_cast<s32>(globals.player.health);
    tentacleTimer = 0.0f;
    tentaclesOff = false;
    blinking = false;
    show_shower_model();

    medusor::findEmitters();
    spewRate = 0.0f;
    create_ambient_rings();
    // The children start out disabled, whatever their round; the spawning goal brings them out
    // later.
    for (u32 index = 0; index < childrenSize; ++index) {
        children[index].npc->MeetTheKing(this);
        disable_child(children[index]);
    }
    entShadow->dst_cast = shadowCastDistance;
    entShadow->radius[xEntShadow::RADIUS_CACHE] = shadowCacheRadius;
    entShadow->radius[xEntShadow::RADIUS_CAMERA] = shadowRasterRadius;
    // Comes after the fields above because the idle goal's Enter reads `round` for its interval.
    psy_instinct->GoalSet(GoalId::QMIdle);
}

void zNPCMedusor::Process(xScene* scene, float dt) {
    if (!firstUpdateDone) {
        if (xBase* tub = zSceneFindObject(xStrHash(medusor::tubName))) {
            tub->baseFlags.set(BaseFlag::ReceivesShadows);
        }
        firstUpdateDone = true;
    }
    if (activeGoal() == GoalId::Limbo) {
        zNPCSubBoss::Process(scene, dt);
        return;
    }
    medusor::sound_update(dt);
    // The goals are not stepped outside a fight, so the idle countdown stands still until
    // start_fight.
    if (fightOver || !fightStarted) {
        zNPCSubBoss::Process(scene, dt);
        return;
    }
    if (gliding) {
        // Per frame, not per second: the tuning is made for it.
        xVec3& vel = frame->vel;
        vel *= tweak.vel_decay;
        // The length is squared, so the drift is stopped at a speed of about 0.03 instead of
        // dwindling on.
        if (vel.length2() < 0.001f) {
            vel = {};
            gliding = false;
        }
    }
    psy_instinct->Timestep(dt, nullptr);
    // The step may have entered the death goal, which takes down the rings, the lightning and the
    // camera. The updates below must not run on them after that.
    if (fightOver) {
        zNPCSubBoss::Process(scene, dt);
        return;
    }

    updateBossCamera(medusor::boss_cam, dt);
    update_rings(dt);
    update_tentacle_lightning(dt);
    update_spawn_particles(dt);
    update_blink(dt);
    repel_player();
    check_player_damage();

    // Compared in whole points and after the contact checks, so that harm done in this step can
    // draw a taunt at once.
    const s32 health = static_cast<s32>(globals.player.health);
    if (health < last_player_health) {
        taunt();
    }
    // Stored when health has risen too, so that the next loss is measured from the new level.
    last_player_health = health;
    zNPCSubBoss::Process(scene, dt);
}

bool zNPCMedusor::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                           EventWidget widget, bool* handled) {
    switch (event) {
        case Event::NPCFightOn:
            start_fight();
            return true;
        // Claimed without doing anything, so the common handler does not get to act on it.
        case Event::NPCKillQuietly:
            return true;
        // Goes straight to the death goal: `life` stays as it is, and set_life sends none of its
        // events.
        case Event::NPCSetActiveOff:
            psy_instinct->GoalSet(GoalId::QMDeath);
            return true;
        default:
            *handled = false;
            return zNPCSubBoss::SysEvent(from, to, event, params, widget, handled);
    }
}

void zNPCMedusor::Destroy() {
    decompose();
    post_decompose();
    zNPCSubBoss::Destroy();
}

void zNPCMedusor::Damage(NpcDamage kind, xBase*, const xVec3*) {
    if (!fightStarted || fightOver) {
        return;
    }
    const GoalId goal = activeGoal();
    switch (kind) {
        case NpcDamage::Missile:
            // A missile that lands while the boss reels costs nothing, so one reel cannot take two
            // lives.
            if (goal != GoalId::QMDamage && goal != GoalId::QMDeath) {
                set_life(life - 1);
            }
            break;
        case NpcDamage::Melee:
        case NpcDamage::Boulder:
        case NpcDamage::BubbleBowl: {
            const bool liesLow = shockStage == ShockStage::Release ||
                                 shockStage == ShockStage::CoolDown ||
                                 shockStage == ShockStage::Stop;
            // `shockStage` keeps its last value when a slam is cut short, for instance CoolDown
            // all through a taunt, so the goal has to be tested along with it.
            if (goal == GoalId::QMShockGround && liesLow) {
                set_life(life - 1);
            }
            break;
        }
        default:
            break;
    }
}

u32 zNPCMedusor::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    if (goal == GoalId::QMBored) {
        // A draw of exactly 1 gives 2, which the limit brings back to the second fidget.
        const int pick = range_limit(saturate<int>(2.0f * medusor::randomUnit()), 0, 1);
        return subBossAnimHash(bored_anims[pick]);
    }
    return pickSubBossAnim(goalAnims, goal);
}

GoalId zNPCMedusor::activeGoal() const {
    // Gives None until SelfSetup has subscribed the boss to a psyche.
    return psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
}

// The fight's flow.

void zNPCMedusor::start_fight() {
    if (fightStarted) {
        return;
    }
    fightStarted = true;
    show_attack_model();
    fade_curtain();
    medusor::play_sound(medusor::SOUND_AMBIENT_RING, &xEntGetPos(this));
    medusor::play_sound(medusor::SOUND_OSCILLATE, &xEntGetPos(this));
    zMusicSetVolume(tweak.music_fade, tweak.music_fade_delay);
    startBossCamera(medusor::boss_cam, *this);
}

void zNPCMedusor::decompose() {
    // Reset, Destroy and the death goal all come through here. A fight that never began or has
    // already ended has nothing to take down.
    if (fightOver || !fightStarted) {
        return;
    }
    fightOver = true;
    medusor::kill_sounds();
    destroy_ambient_rings();
    destroy_wave_rings();
    destroy_tentacle_lightning();
    disableChildren();
    zMusicSetVolume(1.0f, tweak.music_fade_delay);
    reset_curtain();
}

// Has no test of its own, unlike decompose: the boss is hidden and the camera stopped even when no
// fight was on. That is why Reset calls reappear after it.
void zNPCMedusor::post_decompose() {
    vanish();
    stopBossCamera(medusor::boss_cam);
}

void zNPCMedusor::vanish() {
    hiding.vanish(*this);
}

void zNPCMedusor::reappear() {
    hiding.reappear(*this);
}

void zNPCMedusor::set_life(s32 lives) {
    const s32 before = life;
    life = range_limit(lives, 0, tweak.max_life);
    const GoalId goal = activeGoal();
    // With no life lost, or with the boss already reeling or dying, only the round is worked out
    // again: no blink, no event and no change of goal.
    if (goal == GoalId::QMDamage || goal == GoalId::QMDeath || life >= before) {
        update_round();
        return;
    }
    // `round` is left as it is on this path; the damage goal's Exit updates it.
    psy_instinct->GoalSet(GoalId::QMDamage);
    start_blink();
    // Sends one event for each life lost: a drop from 3 to 1 runs for 1 and 2, so two go out.
    for (s32 lost = life; lost < before; ++lost) {
        zEntEvent(this, this, Event::NPCHPDecremented);
    }
    // Sent while the boss has yet to reel; the death goal follows only when the damage animation
    // ends.
    if (life <= 0) {
        zEntEvent(this, this, Event::Death);
    }
}

void zNPCMedusor::update_round() {
    // Splits the lives into three equal bands by integer division. With 9 lives, 9 to 7 give round
    // 0, 6 to 4 give 1 and 3 to 1 give 2. No life left is handled apart, since with 3 lives the
    // formula would give 3, past the last round.
    round = life == 0 ? 0 : 2 - (3 * (life - 1)) / tweak.max_life;
}

bool zNPCMedusor::bored() const {
    // Looks at the attack about to come, because `attackCount` rises only when the slam begins. In
    // round 0, after one slam, this is 2 and the boss fidgets first; later rounds do so before
    // every third or fourth slam.
    const s32 attack = attackCount + 1;
    switch (round) {
        case 0:
            return attack % 2 == 0;
        case 1:
            return attack % 3 == 0;
        case 2:
            return attack % 4 == 0;
        default:
            return false;
    }
}

float zNPCMedusor::get_variance() const {
    // Maps a draw from 0 to 1 onto plus or minus the tuned variance: with 0.5, a draw of 0.75
    // gives 0.25 and a draw of 0 gives -0.5.
    return tweak.interval.variance * (2.0f * medusor::randomUnit() - 1.0f);
}

void zNPCMedusor::taunt() {
    const GoalId goal = activeGoal();
    // A running taunt is not restarted, and reeling or dying is not interrupted. Other goals are
    // cut short, a slam included, and rely on their Exit to tidy up.
    if (goal != GoalId::QMTaunt && goal != GoalId::QMDamage && goal != GoalId::QMDeath) {
        psy_instinct->GoalSet(GoalId::QMTaunt);
    }
}

// The follow-ups mirror the slam's stages, which start AttackLoop01, Attack01 and AttackEnd01 by
// name. The wind-up's row alone is marked true; startStage waits for Attack01 to follow it and
// does not start it. A new stage animation needs its state and its rows here.
xAnimTable* ZNPC_AnimTable_Medusor() {
    using enum SubBossAnim;
    using enum AnimStateFlag;
    // clang-format off
    constexpr SubBossStateRow states[] = {
        {Idle01, Loop},         {Idle02, Once},         {Idle03, Once},
        {Taunt01, Once},        {Attack01, Loop},       {AttackWindup01, Once},
        {AttackLoop01, Loop},   {AttackEnd01, Once},    {Damage01, Once},
        {SpawnKids01, Loop},
    };
    // clang-format on
    std::vector<SubBossTranRow> followUps = {
        {AttackWindup01, Attack01, true},
        {AttackLoop01, Attack01, false},
        {Attack01, AttackLoop01, false},
        {AttackLoop01, AttackEnd01, false},
    };
    constexpr SubBossAnim hurtFrom[] = {Idle02,       Idle03,   Taunt01,     AttackWindup01,
                                        AttackLoop01, Attack01, AttackEnd01, SpawnKids01};
    for (const SubBossAnim from : hurtFrom) {
        followUps.push_back({from, Damage01, false});
    }
    for (const SubBossAnim from : hurtFrom) {
        // A taunt does not lead into itself, in keeping with taunt(), which ignores a call while
        // one is running.
        if (from != Taunt01) {
            followUps.push_back({from, Taunt01, false});
        }
    }
    // Serves the damage goal, which goes on to the children while any life is left.
    followUps.push_back({Damage01, SpawnKids01, false});
    return buildSubBossAnimTable("zNPCMedusor", states, followUps);
}

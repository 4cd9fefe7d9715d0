// The conveyor boss's frame outside its goals: round cutscenes and changes, the hooks that drop
// the boxes, the rising goo, the fudge spray, the freeze and the thaw, the globs, contact damage,
// the presenter's remarks on the player's injuries, and the body bounds.

#include <cmath>

#include "bosses/conveyor/grumboSounds.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "collision/grid/zGrid.h"
#include "collision/response/xEntCollis.h"
#include "collision/shapes/xQuickCull.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/particles/xPar.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMinimal.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

// The bits of the random draws that pick a line or an effect.
constexpr u32 freezeLineChoiceBit = 0x80;
// A single bit, so about half of the draws have it set.
constexpr u32 globBubbleBit = 0x200;
constexpr u32 contactLineRollBits = 0x3000;  ///< All clear one time in four.
constexpr u32 hurtLineRoll = 0x1f;           ///< A roll from 0 to 31.

// The bits of a shard's number that pick its quarter of the ice.
constexpr int eastQuarterBit = 1;
// Together the two bits give shard 0 negative x and z, shard 1 positive x, shard 2 positive z and
// shard 3 both positive; the pattern repeats every four shards.
constexpr int southQuarterBit = 2;

/// How long the player may hold a hook before it sinks and drops its boxes.
constexpr float hookHoldSeconds = 0.5f;
constexpr float hookSpeed = 3.0f;
// At three units a second the hook needs about a sixth of a second to sink this far.
constexpr float hookSinkDepth = 0.5f;
// Just beyond the reach in which `bossGrumBoxCheckCollide` breaks a box: 2.01 squared is 4.0401,
// and the limit is 4. The box thus lands behind the boss and breaks only when he moves nearer.
constexpr float backBoxDistance = 2.01f;

// One goo level is one unit of height, so each level takes two seconds to rise.
constexpr float gooSpeed = 0.5f;
constexpr float freezeSeconds = 4.0f;
// Taken off the freeze for each press of A. Ten presses shorten four seconds by 1.75.
constexpr float freezePressSeconds = 0.175f;
constexpr float breathSeconds = 3.15f;
constexpr float snowSpacing = 0.1f;

/// What hurts the player within this distance, squared, of its bound's centre.
constexpr float globReach2 = 1.0f;

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

// The frozen player, the breath and the live globs each ask for the extra drawing in their own
// updates.
void requestRender(zNPCBGrumbo& boss) {
    boss.flg_xtrarend.set(ExtraRender::AfterScene);
}

// Acts once for each time `roundStartDue` is set, since it clears the mark before anything else.
// The very first start of round 1 sends no preload event and only uses up `firstRound`.
void startRound(zNPCBGrumbo& boss) {
    if (!boss.roundStartDue) {
        return;
    }
    boss.roundStartDue = 0;
    if (boss.round == 1 && boss.firstRound) {
        boss.firstRound = 0;
        return;
    }
    if (boss.round >= 1 && boss.round <= grumRoundCount) {
        // Rounds count from 1 and the managers from 0, so round 2 uses entry 1. The range check
        // above keeps the won round out of the array.
        zEntEvent(boss.roundManagers[boss.round - 1], Event::Preload);
    }
}

// Finishes a round change behind its cutscene, and notices the frame in which a cutscene has
// ended. `InCutscene` carries the state from one frame to the next.
void keepCutsceneBooks(zNPCBGrumbo& boss, float dt) {
    if (npcCutsceneIsPlaying()) {
        if (boss.has(GrumFlag::RoundChangePending)) {
            boss.cutsceneTime += dt;
            // The change waits until some cutscene time has really passed; a frame with a zero
            // `dt` does not count. Clearing the pending flag then keeps `hiddenByCutscene` to one
            // call per change.
            if (boss.cutsceneTime >= 0.0001f) {
                boss.hiddenByCutscene();
                boss.bossFlags.clear(GrumFlag::RoundChangePending);
            }
        }
        boss.bossFlags.set(GrumFlag::InCutscene);
        return;
    }
    // From here on no cutscene is playing. If `InCutscene` is still set, it ended since the last
    // frame, which is the one moment for the round's remark and the camera's reset.
    boss.cutsceneTime = 0.0f;
    if (boss.has(GrumFlag::InCutscene)) {
        constexpr const char* afterCutscene[] = {newsLine::fab1064, newsLine::fab1047,
                                                 newsLine::fab1050};
        if (boss.round >= 1 && boss.round <= grumRoundCount) {
            boss.say(afterCutscene[boss.round - 1]);
        }
        // `UpdateGrumboBossCam` uses this flag up later in the same step.
        boss.bossFlags.set(GrumFlag::RecenterCamera);
    }
    boss.bossFlags.clear(GrumFlag::InCutscene);
}

// Ties the fudge to the pump handle: the further the bone's `at` axis points down, the more is
// sprayed. A y of -0.25 gives a rate of 100, and a level or raised handle gives 0.
void sprayFudge(const zNPCBGrumbo& boss) {
    if (!boss.fudgeEmitter || !boss.fudgeHandle || !boss.fudgeEmitter->prop) {
        return;
    }
    constexpr int sprayBone = 2;
    const float handleDown = boss.fudgeHandle->model->mat[sprayBone].at.y;
    // The whole rate is copied and written back, so its other settings survive the change of `a`.
    xParInterp rate = boss.fudgeEmitter->prop->rate;
    rate.a = std::max(0.0f, -400.0f * handleDown);
    boss.fudgeEmitter->prop->rate = rate;
}

// Gives -1 for null and for anything that is not one of the boss's hooks. The null test on the
// slot keeps an empty slot from matching a null target.
int hookIndex(const zNPCBGrumbo& boss, const xEnt* hang) {
    for (int index = 0; index < grumHookCount; ++index) {
        if (boss.hooks[index] && boss.hooks[index] == hang) {
            return index;
        }
    }
    return -1;
}

// Marks the boxes only; `bossGrumBoxUpdate` makes them fall from then on.
void releaseBoxes(zNPCBGrumbo& boss, int hook) {
    grumSound(boss.hooks[hook], grumboSound::b201LassoActivation, 0.5775f, 2, 40);
    for (bossGrumBox& box : boss.hookBoxes[hook]) {
        box.flags.set(BoxFlag::Released);
    }
    if (boss.has(GrumFlag::StandingDizzy) && boss.backBox.ent) {
        boss.backBox.flags.set(BoxFlag::Released);
        // Only x and z are set, because the box's height comes from its own `height` field in the
        // box update.
        const xVec3 behind = boss.Pos() - boss.model->mat->at * backBoxDistance;
        boss.backBox.ent->model->mat->pos.x = behind.x;
        boss.backBox.ent->model->mat->pos.z = behind.z;
    }
}

// Sinks the hook the player swings from, drops its boxes once, and lets the other hooks rise
// again.
void updateHooks(zNPCBGrumbo& boss, float dt) {
    const xEnt* hang = globals.player.lassoInfo.swingTarget;
    if (hang) {
        // True in the first frame of a hold, so the time starts from zero for each new one.
        if (boss.noHookHeld) {
            boss.hookHoldTime = 0.0f;
            boss.heldHook = hookIndex(boss, hang);
        }
        // Taken before `dt` is added, so that it is true in the frame that crosses the limit and
        // false after it. With 0.49 seconds held and a step of 0.02, the time becomes 0.51 and the
        // boxes go; in the next frame `first` is false.
        const bool first = boss.hookHoldTime <= hookHoldSeconds;
        boss.hookHoldTime += dt;
        boss.noHookHeld = 0;
        const int held = hookIndex(boss, hang);
        if (boss.hookHoldTime > hookHoldSeconds && held >= 0) {
            float& height = boss.hooks[held]->model->mat->pos.y;
            height = std::max(height - hookSpeed * dt, boss.hookRestHeight - hookSinkDepth);
            if (first) {
                releaseBoxes(boss, held);
            }
        }
    } else {
        boss.noHookHeld = 1;
        // No index equals -1, so the loop below raises every hook.
        boss.heldHook = -1;
    }
    for (int index = 0; index < grumHookCount; ++index) {
        if (boss.hooks[index] && index != boss.heldHook) {
            float& height = boss.hooks[index]->model->mat->pos.y;
            height = std::min(height + hookSpeed * dt, boss.hookRestHeight);
        }
    }
}

void updateGoo(zNPCBGrumbo& boss, float dt) {
    // Level 3 stands at a height of 2.5, and level 0 at -0.5, below the floor of the steam test
    // further down.
    const float target = static_cast<float>(boss.gooLevel) - 0.5f;
    const float step = gooSpeed * dt;
    if (boss.gooHeight < target) {
        // The clamp stops the goo at its target instead of letting it swing around it by a step.
        boss.gooHeight = std::min(boss.gooHeight + step, target);
    } else {
        boss.gooHeight = std::max(boss.gooHeight - step, target);
    }
    if (boss.steamEmitter) {
        boss.steamEmitter->flags.set(ParEmitterFlag::On, boss.gooHeight <= 0.0f);
    }
    if (xEnt* goo = boss.gooObj) {
        goo->model->mat->pos.y = boss.gooHeight;
        // Model, bound, culling data and grid entry must move together and in this order, as the
        // later ones are made from the bound.
        goo->bound.center().y = boss.gooHeight;
        xQuickCullForBound(goo->bound.cull, goo->bound);
        zGridUpdateEnt(goo);
    }
}

// Launches one piece of shrapnel for each visible shard. A single model serves them all, so it is
// posed and launched in turn within the loop.
void shatterIce(zNPCBGrumbo& boss) {
    grumSound2D(grumboSound::b201IceShatter, 0.5775f);
    xModelInstance* shard = boss.shatterModel;
    if (!shard || !boss.iceBreakShrapnel) {
        return;
    }
    for (const GrumIceShard& each : boss.shards) {
        if (each.scale <= 0.0f) {
            continue;
        }
        xMat4x3& mat = *shard->mat;
        xMat3x3Rot(mat, each.axis, each.angle);
        mat.pos = playerPos();
        xMat3x3SMul(mat, mat, each.scale);
        zShrapnelLaunch(boss.iceBreakShrapnel, shard);
    }
}

// Counts the freeze down and animates the ice. Time running out and the player's damage cooldown
// both end it, so a hurt frees him at once.
void updateFrozenPlayer(zNPCBGrumbo& boss, float dt) {
    if (!boss.has(GrumFlag::PlayerFrozen)) {
        return;
    }
    boss.freezeTimer -= dt;
    if (globals.pad && globals.pad->pressed.has(PadButton::A)) {
        boss.freezeTimer -= freezePressSeconds;
        boss.shakeAmount = 0.025f;
    }
    if (boss.freezeTimer <= 0.0f || globals.player.damageCooldown > 0.0f) {
        // Undoes all that `freezePlayer` did: control, flag and visibility. Leaving one out would
        // keep the player stuck or unseen.
        zEntPlayerControlOn(zControlOwner::GrumboBoss);
        boss.bossFlags.clear(GrumFlag::PlayerFrozen);
        xEntShow(&globals.player.ent);
        shatterIce(boss);
        return;
    }
    requestRender(boss);
    for (GrumIceShard& shard : boss.shards) {
        // Each step closes a share `dt` of the remaining gap, so growth is quick at first and then
        // slows. With a gap of 0.6 and a step of 0.1 seconds, the shard grows by 0.06.
        shard.scale += dt * (shard.targetScale - shard.scale);
    }
    // A press sets the shake to 0.025, which dies away in a tenth of a second.
    boss.shakeAmount = std::max(0.0f, boss.shakeAmount - 0.25f * dt);
    boss.shakePhase += 80.0f * dt;
    if (boss.shakePhase > twoPi) {
        boss.shakePhase -= twoPi;
    }
}

void growShards(zNPCBGrumbo& boss) {
    for (int k = 0; k < grumShardCount; ++k) {
        GrumIceShard& shard = boss.shards[k];
        // Many shards start with a negative scale and are not drawn until they grow past zero, so
        // they appear one after another. One starting at -0.5 with a target of 0.85 shows after
        // about 0.46 seconds.
        shard.scale = 0.25f - xurand();
        shard.targetScale = 0.7f + 0.3f * xurand();
        const float heading = twoPi * xurand();
        shard.axis = {std::sin(heading), 0, std::cos(heading)};
        // A tilt between 0.15 and 0.8 of a quarter turn, or 13.5 to 72 degrees.
        shard.angle = (0.15f + 0.65f * xurand()) * (twoPi / 4.0f);
        // Each shard leans into its own quarter.
        shard.axis.x = (k & eastQuarterBit) ? std::fabs(shard.axis.x) : -std::fabs(shard.axis.x);
        shard.axis.z = (k & southQuarterBit) ? std::fabs(shard.axis.z) : -std::fabs(shard.axis.z);
    }
    boss.shakeAmount = 0.0f;
    boss.shakePhase = 0.0f;
}

void freezePlayer(zNPCBGrumbo& boss) {
    // Set before the early return, so breath that still touches a frozen player puts the full four
    // seconds back, while sounds, shards and remarks happen only once.
    boss.freezeTimer = freezeSeconds;
    if (boss.has(GrumFlag::PlayerFrozen)) {
        return;
    }
    zEntPlayerControlOff(zControlOwner::GrumboBoss);
    // The frozen player can still be hurt, which thaws him.
    globals.player.controlGrace = 0.0f;
    boss.bossFlags.set(GrumFlag::PlayerFrozen);
    grumSound2D(grumboSound::b201RgFreeze, voiceVolume);
    xEntHide(&globals.player.ent);
    growShards(boss);
    if (boss.comments.has(GrumComment::FirstFreeze)) {
        boss.say((xrand() & freezeLineChoiceBit) ? newsLine::fab1033 : newsLine::fab1035);
    } else {
        boss.say(newsLine::fab1034);
        boss.comments.set(GrumComment::FirstFreeze);
    }
}

/// Snow along one segment of the breath, so many flakes as its sizes owe.
void snowAlong(const xVec3& a, float sizeA, const xVec3& b, float sizeB, float length, float dt,
               float& owed) {
    // A segment shorter than the spacing gives zero steps and no snow, which also keeps the
    // division below from being by zero.
    const int steps = static_cast<int>(length / snowSpacing);
    for (int j = 0; j < steps; ++j) {
        const float f = (static_cast<float>(j) + xurand() - 0.5f) / static_cast<float>(steps);
        const float size = (1.0f - f) * sizeA + f * sizeB;
        // The debt grows with time and with the breath's width at this place, and carries its
        // fraction on. If 0.8 is owed and 0.5 is added, one flake falls and 0.3 stays owed, even
        // into the next segment.
        owed += dt * size * (0.5f + xurand());
        const int count = static_cast<int>(owed);
        owed -= static_cast<float>(count);
        for (int flake = 0; flake < count; ++flake) {
            const xVec3 pos = a * (1.0f - f) + b * f;
            const xVec3 vel = {0.2f * xurand(), -1.0f, 0.2f * xurand()};
            zParPTankSpawnSnow(&pos, &vel, 1);
        }
    }
}

// Treats the breath as a chain of tapering segments between neighbouring particles, and freezes
// the player where one comes close enough.
void updateBreath(zNPCBGrumbo& boss, float dt) {
    boss.breathTime += dt;
    if (boss.breathTime >= breathSeconds) {
        return;
    }
    requestRender(boss);
    // A player who was just hurt cannot be frozen, or the freeze would end again in the next
    // update.
    if (globals.player.damageCooldown > 0.0f) {
        return;
    }
    // The debt is not kept between frames. Starting at zero, a frame that owes less than one flake
    // would never drop any; a random start lets it do so now and then.
    float owed = xurand();
    const xVec3& centre = globals.player.ent.bound.center();
    const float playerRadius = globals.player.ent.bound.sphere.r;
    for (int index = 0; index + 1 < boss.breathParCount; ++index) {
        const xPar& from = *boss.breathPars[index];
        const xPar& to = *boss.breathPars[index + 1];
        const xVec3 a = from.pos;
        const xVec3 b = to.pos;
        // Not numbered work
        const float length = (b - a).length();
        if (length < 0.00001f) {
            continue;
        }
        // Needs the length test above, which skips particles that lie on the same spot.
        const xVec3 unit = (b - a) / length;
        const float along = unit.dot(playerPos() - a);
        xVec3 closest;
        float hitRadius = 0.0f;
        if (along < 0.0f) {
            closest = a;
            hitRadius = 0.25f * from.size;
        } else if (along > length) {
            closest = b;
            hitRadius = 0.25f * to.size;
        } else {
            closest = a + unit * along;
            // The radius is interpolated between the ends. Sizes 1 and 3, halfway along, give a
            // quarter of 2, or 0.5.
            hitRadius = 0.25f * (from.size + (along / length) * (to.size - from.size));
        }
        snowAlong(a, from.size, b, to.size, length, dt, owed);
        // The player's radius is added unsquared, as the fight was tuned.
        if ((centre - closest).length2() < hitRadius * hitRadius + playerRadius) {
            // The loop goes on after a hit, since a second call in the same frame only sets the
            // timer again.
            freezePlayer(boss);
        }
    }
}

// A body part counts only if this boss drives it. A null object gives false.
bool isBossPart(const zNPCBGrumbo& boss, const xEnt* object) {
    return object == &boss || (object && object->baseType == BaseType::BodyPart &&
                               object->driver == static_cast<const xEnt*>(&boss));
}

/// Whether the player was hurt, and whether that was by touching the boss.
struct Harm {
    bool hurt = false;
    bool contact = false;
};

// Uses up the glob, so it cannot hurt twice, and ends the boss's attack, so contact does not hurt
// as well in later frames.
void hitBy(zNPCBGrumbo& boss, bossGrumGlob& glob, Harm& harm) {
    boss.bossFlags.set(GrumFlag::PlayerHurt);
    glob.flags = {};
    harm.hurt = true;
    boss.playSplat(glob.pos);
    boss.bossFlags.clear(GrumFlag::Attacking);
}

// Finds at most one harm a frame, in a fixed order: touching the attacking boss, then puddles,
// then flying globs.
Harm findHarm(zNPCBGrumbo& boss) {
    Harm harm;
    zPlayerRecord& player = globals.player;
    if (boss.has(GrumFlag::Attacking) && player.ent.collis) {
        for (const xCollis& contact : player.ent.collis->gathered()) {
            if (contact.hit() && isBossPart(boss, contact.object)) {
                boss.bossFlags.set(GrumFlag::PlayerHurt);
                boss.bossFlags.clear(GrumFlag::Attacking);
                return {true, true};
            }
        }
    }
    const xVec3& centre = player.ent.bound.center();
    // Landed globs hurt only a player on the ground, so he can jump over them.
    if (player.jumpState == JumpState::Grounded) {
        for (bossGrumGlob& glob : boss.globs) {
            if (glob.flags.has(GlobFlag::Active) && glob.flags.has(GlobFlag::Landed) &&
                (glob.pos - centre).length2() < globReach2) {
                hitBy(boss, glob, harm);
                return harm;
            }
        }
    }
    for (bossGrumGlob& glob : boss.globs) {
        if (!glob.flags.has(GlobFlag::Active) || glob.flags.has(GlobFlag::Landed)) {
            continue;
        }
        if (xrand() & globBubbleBit) {
            const xVec3 up = {0, 1, 0};
            zParPTankSpawnBubbles(&glob.pos, &up, 1, 1.0f);
        }
        if ((glob.pos - centre).length2() < globReach2) {
            hitBy(boss, glob, harm);
            return harm;
        }
    }
    return harm;
}

void hurtPlayer(zNPCBGrumbo& boss) {
    const Harm harm = findHarm(boss);
    if (!harm.hurt) {
        return;
    }
    const xVec3 knock = {0, 7, 0};
    // When the damage is refused there is no remark, but the glob or the attack has been used up
    // all the same.
    if (!zEntPlayer_Damage(nullptr, 1, &knock)) {
        return;
    }
    // One draw serves two choices, as the contact bits lie apart from the low five. Of the 32 low
    // rolls, 0 to 10 give one line, 11 to 20 another, and 21 to 31 silence.
    const u32 r = xrand();
    if (globals.player.health == 1 && boss.round == 2) {
        boss.say(newsLine::fab1042);
    } else if (harm.contact && (r & contactLineRollBits) == 0) {
        boss.say(newsLine::fab1016);
    } else if ((r & hurtLineRoll) <= 10) {
        boss.say(newsLine::fab1065);
    } else if ((r & hurtLineRoll) <= 20) {
        boss.say(newsLine::fab1006);
    }
}

// Moves on when the round's goal is met: health down to 6, then goo up to level 3, then health
// gone. It waits while the player lacks control, is dead or is dying in the goo.
void advanceRound(zNPCBGrumbo& boss) {
    const zPlayerRecord& player = globals.player;
    if (!player.inControl()) {
        return;
    }
    s32 next = boss.round;
    if (boss.round == 1 && boss.health <= 6) {
        next = 2;
    } else if (boss.round == 2 && boss.gooLevel >= 3) {
        next = 3;
    } else if (boss.round == 3 && boss.health <= 0) {
        next = grumWonRound;
    }
    if (next == boss.round || !boss.has(GrumFlag::RoundMayAdvance) || player.health == 0 ||
        zEntPlayerDyingInGoo()) {
        return;
    }
    // `keepCutsceneBooks` completes the change and clears this flag once the cutscene is running.
    boss.bossFlags.set(GrumFlag::RoundChangePending);
    boss.gotoRound(next);
    if (next <= grumRoundCount) {
        zEntEvent(boss.roundManagers[next - 1], Event::Preload);
    }
}

// Counts hurts by the moment the damage cooldown leaves zero. The comment flag remembers the last
// frame, so a cooldown lasting many frames adds one to `hurtCount`.
void countHurts(zNPCBGrumbo& boss, float dt) {
    boss.commentCooldown -= dt;
    if (globals.player.damageCooldown != 0.0f) {
        if (!boss.comments.has(GrumComment::PlayerWasProtected)) {
            ++boss.hurtCount;
            boss.attacksSinceHurt = 0;
        }
        boss.comments.set(GrumComment::PlayerWasProtected);
    } else {
        boss.comments.clear(GrumComment::PlayerWasProtected);
    }
}

}  // namespace

// The order of steps matters. Globs move before `hurtPlayer` tests them, and harm comes before
// `advanceRound`, so that a hit which empties the player's health stops the round from changing.
// `countHurts` then sees the new cooldown.
void zNPCBGrumbo::Process(xScene* scene, float dt) {
    if (inert) {
        zNPCCommon::Process(scene, dt);
        return;
    }
    startRound(*this);
    keepCutsceneBooks(*this, dt);
    if (psy_instinct) {
        psy_instinct->Timestep(dt, nullptr);
    }
    if (sUseBossCam) {
        UpdateGrumboBossCam(*this, dt);
    } else {
        // Gives tracking back when the boss camera is switched off, as `UpdateGrumboBossCam` takes
        // it away.
        zCameraEnableTracking(CameraOwner::Boss);
    }
    sprayFudge(*this);
    updateHooks(*this, dt);
    updateGoo(*this, dt);
    updateFrozenPlayer(*this, dt);
    updateBreath(*this, dt);
    forEachBox([&](bossGrumBox& box) { bossGrumBoxCheckCollide(*this, box); });
    // These timers measure the silence since the last sound of each kind. They only grow here, and
    // whoever plays the sound sets them to zero.
    boxLandingTimer += dt;
    boxSplashTimer += dt;
    splatTimer += dt;
    bool anyGlob = false;
    for (bossGrumGlob& glob : globs) {
        if (glob.flags.has(GlobFlag::Active)) {
            updateGlob(glob, dt);
            anyGlob = true;
        }
    }
    if (anyGlob) {
        requestRender(*this);
    }
    forEachBox([&](bossGrumBox& box) { bossGrumBoxUpdate(*this, box, dt); });
    hurtPlayer(*this);
    advanceRound(*this);
    countHurts(*this, dt);
    zNPCCommon::Process(scene, dt);
}

// Moves the separate collision parts to their bones. Part, bone and offset share an index, so the
// three tables must keep the same order.
void zNPCBGrumbo::NewZoru(xScene* scene, float dt) {
    if (boundEnts) {
        for (int index = 0; index < grumBoundCount; ++index) {
            xEnt* part = (*boundEnts)[index];
            part->bound.center() = bonePoint(sBoundBone[index], &sBoneOffset[index]);
            xQuickCullForBound(part->bound.cull, part->bound);
            zGridUpdateEnt(part);
        }
    }
    zNPCCommon::NewZoru(scene, dt);
}

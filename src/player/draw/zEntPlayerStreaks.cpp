/*
 * Keeps a streak for each limb of each character and one for the spinning wand, and in each call
 * either feeds them a new edge or ends them. trailingLimbs() picks the limbs from the animation
 * state and the player's flags, and zEntPlayer_StreakFX() turns that choice into extend() or
 * stop(). The ids of running streaks live in `sStreakInfo` between frames.
 */
#include <optional>

#include "effects/trails/xFXStreak.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

struct StreakLook {
    float fadeRate;
    float intensity;
    iColor_tag tipColor;
    iColor_tag jointColor;
};

// Indexed by the number of the Character, like the streaks and the limb tags, so the rows have to
// keep the order of that enum.
constexpr StreakLook limbLooks[characterCount] = {
    {4.0f, 0.7f, {255, 255, 128, 255}, {196, 196, 64, 255}},   // Corvel
    {4.0f, 0.6f, {255, 133, 133, 255}, {255, 133, 133, 255}},  // Grumbo
    {4.0f, 0.8f, {192, 192, 255, 255}, {192, 192, 255, 255}},  // Tewla
};

constexpr StreakLook spinLook = {5.0f, 1.0f, {255, 255, 128, 255}, {255, 128, 128, 255}};

/// A trail that runs for as long as it is given an edge in every frame.
class Streak {
public:
    void extend(const StreakLook& look, const xVec3& tip, const xVec3& joint) {
        if (!id_) {
            id_ = xFXStreakStart(0.0f, look.fadeRate, look.intensity, 0, &look.tipColor,
                                 &look.jointColor, true);
        }
        xFXStreakUpdate(*id_, tip, joint);
    }

    // Does nothing when no streak is running, so it can be called in every frame.
    void stop() {
        if (id_) {
            xFXStreakStop(*id_);
            id_.reset();
        }
    }

private:
    std::optional<u32> id_;
};

struct {
    Streak limbs[characterCount][limbCount];
    Streak spin;
} sStreakInfo;

/// The limbs that trail in this frame.
class LimbSet {
public:
    // Only ever adds: a later false leaves in a limb that an earlier rule asked for, such as the
    // arms of a bounce.
    void add(Limb limb, bool wanted) { wanted_[static_cast<int>(limb)] |= wanted; }
    bool has(Limb limb) const { return wanted_[static_cast<int>(limb)]; }

    void addArms(bool wanted) {
        add(Limb::LeftArm, wanted);
        add(Limb::RightArm, wanted);
    }

    void addLegs(bool wanted) {
        add(Limb::LeftLeg, wanted);
        add(Limb::RightLeg, wanted);
    }

private:
    bool wanted_[limbCount] = {};
};

LimbSet trailingLimbs() {
    const bool onTrack = player.trackFlags.has(TrackFlag::OnTrack);
    LimbSet limbs;
    limbs.addArms(player.bounceLatch);

    if (playerWears(Character::Tewla)) {
        limbs.addArms(onTrack || playerStateName().find("Tail") != std::string_view::npos);
        // The copter trails only where no attack or swing has a trail of its own.
        const bool kicking = playerStateIs(animState::jumpMelee01);
        const bool swinging = playerStateIs(animState::lassoSwing);
        // With `lassoCopter` set during jumpMelee01 this adds nothing, and the left leg below
        // trails instead.
        limbs.add(Limb::RightArm, playerStateIs(animState::melee01) ||
                                      (!kicking && !swinging && player.lassoCopter));
        limbs.add(Limb::LeftLeg, kicking);
        limbs.addLegs(swinging);
    } else if (playerWears(Character::Grumbo)) {
        const bool slamming = playerStateIs(animState::stunFall, animState::stunJump);
        limbs.addArms(slamming);
        limbs.addLegs(slamming || onTrack);
    } else {
        limbs.addLegs(onTrack || playerStateIs(animState::tongueJump01, animState::tongueJumpXtra01,
                                               animState::tongueDJumpApex01));
        limbs.add(Limb::RightArm, playerStateIs(animState::bbowlWindup01));
    }
    return limbs;
}

}  // namespace

void zEntPlayer_StreakFX(xEnt*, float) {
    const LimbSet trailing = trailingLimbs();
    // Goes through all characters, not just the present one, so that a change of character ends
    // the streaks of the last.
    for (int who = 0; who < characterCount; ++who) {
        for (int limb = 0; limb < limbCount; ++limb) {
            Streak& streak = sStreakInfo.limbs[who][limb];
            if (playerWears(Character{who}) && trailing.has(Limb{limb})) {
                const LimbTags& tags = sPlayer.tags.limbs[who][limb];
                streak.extend(limbLooks[who], playerTagPos(tags.tip), playerTagPos(tags.joint));
            } else {
                streak.stop();
            }
        }
    }
}

void zEntPlayerSpinStreak(const WandEnds* wand) {
    if (wand) {
        sStreakInfo.spin.extend(spinLook, wand->neck, wand->tip);
    } else {
        sStreakInfo.spin.stop();
    }
}

void zEntPlayerForgetStreaks() {
    // Drops the ids without xFXStreakStop(), as they name streaks of the old scene. It has to come
    // before the new scene's first streak call, which would otherwise pass an old id on.
    sStreakInfo = {};
}

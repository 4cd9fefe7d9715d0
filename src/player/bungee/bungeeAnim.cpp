// The hero's animations on the cord.

#include <algorithm>
#include <array>

#include "player/bungee/bungeeShared.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace bungee_state {
namespace {

using enum AnimFlag;

constexpr xAnimStateRow states[] = {
    {animState::bungeeBottom0, AnimStateFlag::Loop}, {animState::bungeeTop0, AnimStateFlag::Loop},
    {animState::bungeeDive0, AnimStateFlag::Hold},   {animState::bungeeHit0, AnimStateFlag::Once},
    {animState::bungeeMount0, AnimStateFlag::Once},  {animState::bungeeCycle0, AnimStateFlag::Loop},
    {animState::bungeeDeath0, AnimStateFlag::Hold},
};

/// Keeps the end of a jump state from leading onto the cord by itself.
bool check_anim_start(xAnimTransition*, xAnimSingle*, void*) {
    // The function also serves as a marker: bindAnimations looks for it in the table to find where
    // the jump's transitions begin, so no other row may use it as its condition.
    return false;
}

/// Asked when the hit animation is over.
bool resumes(AnimFlag pose) {
    // Hit goes first, so that the flags can again equal a single pose, which is what
    // enterOrLeavePose compares with. With {Top, Hit}, check_anim_hit_to_top leaves {Top} and
    // returns true.
    shared.anim_flags.clear(Hit);
    return shared.anim_flags.has(pose) && !shared.anim_flags.has(Death);
}

bool check_anim_hit_to_dive(xAnimTransition*, xAnimSingle*, void*) {
    return resumes(Dive);
}

bool check_anim_hit_to_top(xAnimTransition*, xAnimSingle*, void*) {
    return resumes(Top);
}

bool check_anim_hit_to_bottom(xAnimTransition*, xAnimSingle*, void*) {
    return resumes(Bottom);
}

bool check_anim_hit_to_cycle(xAnimTransition*, xAnimSingle*, void*) {
    shared.anim_flags.clear(Hit);
    // The cycle follows when no pose was playing, so exactly one of the five conditions holds as
    // long as at most one pose flag is set.
    return !shared.anim_flags.hasAny({Dive, Top, Bottom, Death});
}

bool check_anim_hit_to_death(xAnimTransition*, xAnimSingle*, void*) {
    shared.anim_flags.clear(Hit);
    if (shared.anim_flags.has(Death)) {
        // Played from the condition, because this is the moment when the hit animation gives way
        // to the death.
        play_sound(Sound::Death, 1.0f);
    }
    return shared.anim_flags.has(Death);
}

// The blend time is a reference, so its value is read when insert_animations runs. A row therefore
// has to name an object with static storage, not a literal.
struct TransitionRow {
    const char* from;
    const char* to;
    xAnimCondition when;
    const float& blend;
    xAnimTransition** keptIn = nullptr;  ///< For those that the jump starts itself.
};

constexpr const char* inTheAir =
    "JumpStart01 JumpLift01 JumpApex01 DJumpStart01 DJumpLift01 Fall01 FallHigh01";
constexpr const char* onTheCord = "bungee_cycle_0 bungee_dive_0 bungee_top_0 bungee_bottom_0";
constexpr float mountBlend = 0.5f;

// The order matters. bindAnimations pairs rows and transitions by position, so the row with
// check_anim_start must stay first, and each row must add exactly one transition even where `from`
// lists several states.
constexpr TransitionRow transitions[] = {
    {inTheAir, animState::bungeeCycle0, check_anim_start, mountBlend, &shared.tran_start},
    {animState::bungeeCycle0, animState::bungeeDive0, nullptr, fixed.dive.zoru, &shared.tran_dive},
    {animState::bungeeDive0, animState::bungeeCycle0, nullptr, fixed.dive.anim_out_zoru,
     &shared.tran_dive_out},
    {animState::bungeeCycle0, animState::bungeeTop0, nullptr, fixed.top_anim_zoru,
     &shared.tran_top},
    {animState::bungeeTop0, animState::bungeeCycle0, nullptr, fixed.top_anim_zoru,
     &shared.tran_top_out},
    {animState::bungeeCycle0, animState::bungeeBottom0, nullptr, fixed.bottom_anim_zoru,
     &shared.tran_bottom},
    {animState::bungeeBottom0, animState::bungeeCycle0, nullptr, fixed.bottom_anim_zoru,
     &shared.tran_bottom_out},
    {onTheCord, animState::bungeeHit0, nullptr, fixed.hit_anim_zoru, &shared.tran_hit},
    {animState::bungeeHit0, animState::bungeeDive0, check_anim_hit_to_dive, fixed.hit_anim_zoru},
    {animState::bungeeHit0, animState::bungeeTop0, check_anim_hit_to_top, fixed.hit_anim_zoru},
    {animState::bungeeHit0, animState::bungeeBottom0, check_anim_hit_to_bottom,
     fixed.hit_anim_zoru},
    {animState::bungeeHit0, animState::bungeeCycle0, check_anim_hit_to_cycle, fixed.hit_anim_zoru},
    {animState::bungeeHit0, animState::bungeeDeath0, check_anim_hit_to_death, fixed.hit_anim_zoru},
    {onTheCord, animState::fall01, nullptr, mountBlend, &shared.tran_detach},
};

/// An animation that takes the place of the plain cycle for as long as it is wanted.
struct Pose {
    AnimFlag wanted;
    AnimFlag playing;
    // References to the pointers, because bindAnimations fills them in long after these constants
    // are initialized.
    xAnimTransition*& in;
    xAnimTransition*& out;
};

constexpr Pose dive = {DiveWanted, Dive, shared.tran_dive, shared.tran_dive_out};
constexpr Pose top = {TopWanted, Top, shared.tran_top, shared.tran_top_out};
constexpr Pose bottom = {BottomWanted, Bottom, shared.tran_bottom, shared.tran_bottom_out};

constexpr Flags<AnimFlag> wishes = {DiveWanted, TopWanted, BottomWanted};

// Drops the other poses but keeps this one's playing flag, which tells enterOrLeavePose whether
// the pose has yet to be started.
void want(const Pose& pose) {
    shared.anim_flags.clear((wishes | Flags{Dive, Top, Bottom}).without(pose.playing));
    shared.anim_flags.set(pose.wanted);
}

/// Goes by the exact flags, so that nothing changes during a hit or after death.
void enterOrLeavePose() {
    Flags<AnimFlag>& flags = shared.anim_flags;
    if (flags == DiveWanted) {
        play_sound(Sound::Dive);
        play_sound(Sound::Attach);
    } else if (flags == TopWanted) {
        play_sound(Sound::Peak);
    }
    // Wanting the top first gives {TopWanted}: its transition in starts, and Top is toggled on.
    // The caller then clears the wish and leaves {Top}. Next frame {Top, TopWanted} matches
    // nothing, so the pose plays on. Once it is no longer wanted, {Top} alone starts the
    // transition out and toggles back to no flags. After a match the flags fit no later pose, so
    // one call starts at most one transition.
    for (const Pose& pose : {dive, top, bottom}) {
        if (flags == pose.wanted || flags == pose.playing) {
            startTransition(flags == pose.wanted ? pose.in : pose.out);
            flags.toggle(pose.playing);
        }
    }
}

}  // namespace

void insert_animations(xAnimTable& table) {
    xAnimTableAddStates(&table, states);
    for (const TransitionRow& row : transitions) {
        xAnimTableNewTransition(&table, {.from = row.from,
                                         .to = row.to,
                                         .when = row.when,
                                         .blend = row.blend,
                                         .flags = AnimTransitionFlag::Default});
    }
}

bool bindAnimations(const xAnimTable& table) {
    // The table lists its transitions newest first, so ours are a run that ends with the start.
    std::array<xAnimTransition*, std::size(transitions)> run = {};
    // The run is a sliding window. Each transition read moves the others up by one, so when the
    // start is reached, run[0] is row 0, run[1] is row 1 and so on. Transitions that were added
    // after ours have been pushed out at the far end by then. Without a start in the table, the
    // kept pointers stay as they were.
    for (xAnimTransition* listed = table.transitionList; listed; listed = listed->next) {
        std::shift_right(run.begin(), run.end(), 1);
        run[0] = listed;
        if (listed->conditional == check_anim_start) {
            for (std::size_t row = 0; row < run.size(); ++row) {
                if (transitions[row].keptIn) {
                    *transitions[row].keptIn = run[row];
                }
            }
            return true;
        }
    }
    return false;
}

// Needs shared.player_model, so init_models must have run before the first call.
void startTransition(xAnimTransition* transition) {
    xAnimPlayStartTransition(shared.player_model->anim, transition);
}

// The dive comes before the two ends of the cord. Between them nothing is wanted, which makes
// enterOrLeavePose leave the current pose.
void chooseAnimation(bool diving, float depth, float speed) {
    if (diving) {
        want(dive);
    } else if (depth <= fixed.top_anim_frac) {
        want(top);
    } else if (depth >= 1.0f - fixed.bottom_anim_frac) {
        want(bottom);
    }
    enterOrLeavePose();
    shared.anim_flags.clear(wishes);

    // The cycle is blended by depth and speed while no pose, hit or death is flagged. Halfway down
    // at half the top speed, the two values are 1.5 and 1.
    if (shared.anim_flags.none()) {
        playerLayer().bilinear[0] = 3.0f * depth;
        playerLayer().bilinear[1] = 2.0f * speed;
    }
}

}  // namespace bungee_state

// The hand's two trips: one to take the player away, and one to bring him back.

#include "effects/screen/xScrFx.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "player/cruise/cruise_bubble.h"
#include "player/rescue/oobShared.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerRender.h"
#include "render/camera/zCamera.h"
#include "render/camera/zCameraTweak.h"
#include "render/model/xModel.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace oob_state {
namespace {

// Runs the two states in which a giant hand carries the player off the screen and sets him down at
// the checkpoint. Both build on tripStateType, which steps the hand and the fade as two small
// state machines over the values in `shared`. The grab must run first, because it sets the hand's
// direction and makes it visible, and the drop relies on both. Control is taken and the camera
// held when a state starts, and stopping the drop gives both back.
constexpr zPlayerRecord& player = globals.player;
constexpr xCamera& camera = globals.camera;

/// What the camera looks at while the hand moves the player about.
xMat4x3 shared_target;

void move_hand(float dt) {
    // Uses the speed from before this step, so the distance is exact for a constant acceleration
    // whatever dt is.
    const float distance = shared.hand_vel * dt + 0.5f * shared.hand_accel * SQ(dt);
    shared.hand_vel += shared.hand_accel * dt;
    shared.hand_loc += shared.hand_dir * distance;
}

void restHand() {
    shared.hand_loc = fixed.in_loc;
    shared.hand_vel = shared.hand_accel = 0.0f;
}

// Both move a point by a fraction of the screen, however deep in the view it lies.

void move_up(xVec3& point, float fraction) {
    // The local z is the depth, so a fraction of 0.1 moves a point at depth 10 by 1 unit and one
    // at depth 20 by 2. Both cover the same part of the picture.
    point += camera.matrix.up * (fraction * xMat4x3Tolocal(camera.matrix, point).z);
}

void move_right(xVec3& point, float fraction) {
    // Fractions are measured against the height of the picture, and a 4:3 picture is wider by this
    // factor.
    constexpr float aspectRatio = 4.0f / 3.0f;
    point +=
        camera.matrix.right * (fraction * xMat4x3Tolocal(camera.matrix, point).z * aspectRatio);
}

void takeControl() {
    zEntPlayerControlOff(zControlOwner::OutOfBounds);
    // Holds until the drop's stop sets an ordinary grace of one second.
    player.controlGrace = hugeFloat;
}

/// True when the timer has run out, and `dt` is then the time that it still had.
bool runsOut(float& timer, float& dt) {
    timer -= dt;
    if (timer > 0.0f) {
        return false;
    }
    dt += timer;
    return true;
}

enum class Move { BeginWait, MovingIn, Stopping, Stopped, Tutorial, Starting, MovingOut, Finished };
enum class Fade { Waiting, Fading, Finished };

/// The hand comes in, pauses and leaves, while the picture fades at its own pace.
class tripStateType : public state_type {
protected:
    constexpr tripStateType(state_enum ownType, const TripSettings& trip)
        : state_type(ownType), trip_(trip) {}
    ~tripStateType() = default;

    void beginTrip(Move first, const xVec3& playerPosition) {
        player_loc = playerPosition;
        // Without a hand model the hand's track is over before it starts, and the trip waits for
        // the fade alone.
        move_state = shared.hand_instance ? first : Move::Finished;
        fade_state = Fade::Waiting;
        // One timer serves two waits: this one before the hand appears, and the one at rest that
        // stopping sets.
        wait_timer = trip_.in_wait_zoru;
        fade_start_timer = trip_.fade_start_zoru;
        fade_timer = trip_.fade_zoru;
        shared.hand_loc = fixed.out_loc;
        shared.hand_vel = trip_.in_vel;
        shared.hand_accel = 0.0f;
    }

    /// True once the hand and the fade have both finished.
    bool advanceTrip(float dt) {
        // Both tracks are stepped in every call, before either result is looked at, so neither
        // holds the other up.
        runTrack(move_state, &tripStateType::stepHand, dt);
        runTrack(fade_state, &tripStateType::stepFade, dt);
        return move_state == Move::Finished && fade_state == Fade::Finished;
    }

    void carryPlayer() const {
        // Starts from player_loc afresh each time, so no error builds up over the frames. With the
        // hand at in_loc both shifts are 0 and he stands exactly there.
        xVec3 position = player_loc;
        // Screen heights grow downward: a hand 0.2 below in_loc gives -0.2, which at depth 10
        // lowers the player by 2 units.
        move_up(position, fixed.in_loc.y - shared.hand_loc.y);
        move_right(position, fixed.in_loc.x - shared.hand_loc.x);
        xEntGetPos(&player.ent) = position;
    }

    /// What follows when the hand has come to rest on the player.
    virtual Move arrived() { return Move::Stopped; }

    Move move_state = Move::Finished;
    bool tutorial_done = false;

private:
    /// A step that ends hands what it leaves of the time on to the next.
    template <class Step>
    void runTrack(Step& current, Step (tripStateType::*step)(float&), float dt) {
        while (current != Step::Finished) {
            const Step next = (this->*step)(dt);
            if (next == current) {
                return;
            }
            // `current` refers to the member that stepHand and stepFade switch on, so the next
            // round of the loop already runs the new step.
            current = next;
        }
    }

    Move stepHand(float& dt) {
        switch (move_state) {
            case Move::BeginWait:
                return begin_wait(dt);
            case Move::MovingIn:
                return moving_in(dt);
            case Move::Stopping:
                return stopping(dt);
            case Move::Stopped:
                return runsOut(wait_timer, dt) ? setOff() : Move::Stopped;
            case Move::Tutorial:
                return waitForTutorial(dt);
            case Move::Starting:
                return starting(dt);
            case Move::MovingOut:
                return moving_out(dt);
            case Move::Finished:
                break;
        }
        return Move::Finished;
    }

    Move begin_wait(float dt) {
        if ((wait_timer -= dt) > 0.0f) {
            return Move::BeginWait;
        }
        shared.hand_visible = true;
        return Move::MovingIn;
    }

    Move moving_in(float dt) const {
        move_hand(dt);
        // Measured along the hand's direction, so it turns negative once the hand has gone past
        // its goal.
        const float remaining = shared.hand_dir.dot(fixed.in_loc - shared.hand_loc);
        if (remaining > trip_.in_stop_dist) {
            return Move::MovingIn;
        }
        if (remaining > 0.0f) {
            // The braking that brings the speed to 0 over just this distance. A speed of 2 with
            // 0.5 left gives -4, which stops the hand after half a second.
            shared.hand_accel = -SQ(shared.hand_vel) / (2.0f * remaining);
        } else {
            restHand();
        }
        return Move::Stopping;
    }

    Move stopping(float dt) {
        move_hand(dt);
        if (shared.hand_vel > 0.0f) {
            return Move::Stopping;
        }
        // A frame seldom ends exactly as the speed reaches 0, so the hand is set on in_loc to take
        // off the small error.
        restHand();
        wait_timer = trip_.out_wait_zoru;
        return arrived();
    }

    Move waitForTutorial(float& dt) {
        // Waits for both the pause and the end of the talk, so closing the text early does not cut
        // the pause short.
        if ((wait_timer -= dt) > 0.0f || !tutorial_done) {
            return Move::Tutorial;
        }
        // The wait may have ended long before the talk did, so the hand sets off from rest with no
        // time to make up.
        dt = 0.0f;
        return setOff();
    }

    Move setOff() const {
        if (trip_.out_start_dist > 0.0f) {
            // The hand is at rest here, so this acceleration reaches out_vel after out_start_dist.
            // With an out_vel of 3 over 1.5 units it is -3. A distance of 0 would divide by 0, so
            // the speed is then set at once.
            shared.hand_accel = -SQ(trip_.out_vel) / (2.0f * trip_.out_start_dist);
        } else {
            shared.hand_vel = -trip_.out_vel;
        }
        return Move::Starting;
    }

    Move starting(float dt) const {
        move_hand(dt);
        if (shared.hand_vel > -trip_.out_vel) {
            return Move::Starting;
        }
        // Takes off what the last frame added beyond out_vel, and from here the speed stays
        // constant.
        shared.hand_vel = -trip_.out_vel;
        shared.hand_accel = 0.0f;
        return Move::MovingOut;
    }

    static Move moving_out(float dt) {
        move_hand(dt);
        // The direction points from out_loc to in_loc, so the product turns negative when the hand
        // has backed out past where it came in.
        const bool inView = (shared.hand_loc - fixed.out_loc).dot(shared.hand_dir) >= 0.0f;
        return inView ? Move::MovingOut : Move::Finished;
    }

    Fade stepFade(float& dt) {
        if (fade_state == Fade::Waiting) {
            return runsOut(fade_start_timer, dt) ? Fade::Fading : Fade::Waiting;
        }
        const bool over = runsOut(fade_timer, dt);
        // Once the timer has run out the division is skipped, so a fade time of 0 goes straight to
        // its end.
        const float shareLeft = over ? 0.0f : fade_timer / trip_.fade_zoru;
        // The grab takes the level from 1 to 0, and the drop brings it from 0 back to 1.
        shared.fade_level = type == state_enum::Grab ? shareLeft : 1.0f - shareLeft;
        return over ? Fade::Finished : Fade::Fading;
    }

    const TripSettings& trip_;
    Fade fade_state = Fade::Finished;
    xVec3 player_loc;  ///< Where he is while the hand is at `in_loc`.
    float wait_timer = 0.0f;
    float fade_start_timer = 0.0f;
    float fade_timer = 0.0f;
};

// Writes through a reference to the state's own flag, which waitForTutorial polls, so the state
// must outlive the talk.
struct tutorial_callback final : ztalkbox::callback {
    bool& done;

    explicit constexpr tutorial_callback(bool& doneFlag) : done(doneFlag) {}
    void on_stop() override { done = true; }
};

class grab_state_type final : public tripStateType {
public:
    constexpr grab_state_type() : tripStateType(state_enum::Grab, fixed.grab) {}

    void start() override {
        // The state object is kept between rescues, so what the last one left must be cleared
        // here.
        tutorial_done = lose_sent = false;
        takeControl();
        cruise_bubble::reset();
        shared.flags.set(RescueFlag::Running);
        shared.holding_player = true;
        set_camera(false);

        xEntFrame& frame = *player.ent.frame;
        beginTrip(Move::BeginWait, frame.mat.pos);
        // Must be set before the first step of the hand, as moving_in and moving_out measure along
        // it. The drop uses the same direction.
        shared.hand_dir = (fixed.in_loc - fixed.out_loc).normal();
        shared.fade_level = 1.0f;
        frame.rot.angle = xrmod(xMat3x3GetEuler(frame.mat).x);
        xModelUpdate(player.ent.model, 0.001f);
    }

    state_enum update(xScene&, float& dt) override {
        if (!shared.hand_instance) {
            return state_enum::Drop;
        }
        if (advanceTrip(dt)) {
            // advanceTrip stays true once both tracks are over. The first time asks for the lost
            // chance, and the next update goes on to the drop.
            if (lose_sent) {
                return state_enum::Drop;
            }
            // The scene is reset at the end of this frame, and the drop starts in the next.
            lose_sent = true;
            zGameStateSwitch(GameState::LoseChance);
        }
        // Until the hand sets off he stays where he was; after that he goes along with it.
        if (move_state == Move::Starting || move_state == Move::MovingOut) {
            carryPlayer();
        }
        xModelEval(player.ent.model);
        zEntPlayerUpdateModel();
        return state_enum::Grab;
    }

private:
    Move arrived() override {
        // The talk is started only when an explanation is wanted, and if it does not start the
        // hand makes its ordinary pause.
        const bool explaining =
            assume_player_is_stupid() &&
            shared.talk_box->start_talk(xStrHash(textName::outOfBounds), &tutorial, nullptr);
        return explaining ? Move::Tutorial : Move::Stopped;
    }

    tutorial_callback tutorial{tutorial_done};
    bool lose_sent = false;
};

class drop_state_type final : public tripStateType {
public:
    constexpr drop_state_type() : tripStateType(state_enum::Drop, fixed.drop) {}

    void start() override {
        // Enters at MovingIn and so skips the wait that would show the hand, which is still
        // visible from the grab.
        beginTrip(Move::MovingIn, player.checkpointPos);
        zEntPlayerReset(&player.ent);
        zEntPlayerUpdateModel();
        takeControl();
        xScrFxStopFade();
        zCameraDisableInput();
        // Must come before set_camera, which takes its target from the player's position.
        placeAtCheckpoint();

        set_camera(true);
        // Replaces the angle that set_camera kept from the old view. Half a turn from the
        // checkpoint yaw puts the camera behind the player.
        xCameraMove(&camera, CameraFlag::AbsoluteAngle, fixed.cam_dist, fixed.cam_height,
                    pi + player.checkpointYaw, 0.0f, 0.0f, 0.0f);
        xCameraLookYPR(&camera, 0, player.checkpointYaw, fixed.cam_pitch, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    state_enum update(xScene&, float& dt) override {
        if (!shared.hand_instance || advanceTrip(dt)) {
            return state_enum::In;
        }
        // The reverse of the grab: he comes in with the hand and is left standing once it has
        // stopped.
        if (move_state == Move::MovingIn || move_state == Move::Stopping) {
            carryPlayer();
        }
        xModelEval(player.ent.model);
        return state_enum::Drop;
    }

    void stop() override {
        zEntPlayerControlOn(zControlOwner::OutOfBounds);
        player.controlGrace = 1.0f;
        reset_camera();
        shared.hand_visible = false;
        shared.fade_level = 1.0f;
        shared.flags.clear(RescueFlag::Running);
    }

private:
    static void placeAtCheckpoint() {
        xEntFrame& frame = *player.ent.frame;
        frame.rot = {g_Y3, player.checkpointYaw};
        frame.vel = {};
        xMat3x3Euler(frame.mat, player.checkpointYaw, 0.0f, 0.0f);
        frame.mat.pos = player.checkpointPos;
        xModelSetFrame(player.ent.model, frame.mat);
    }
};

void aimCameraAt(xMat4x3* target) {
    xCameraSetTargetMatrix(&camera, target);
    xCameraSetTargetOMatrix(&camera, target);
}

}  // namespace

state_type& grabState() {
    // One object lasts for the whole program, so a running talk can keep its reference to the flag
    // inside.
    static grab_state_type state;
    return state;
}

state_type& dropState() {
    static drop_state_type state;
    return state;
}

void set_camera(bool instant) {
    // A copy of where he stands now, so the camera does not follow him while the hand carries him.
    shared_target = g_I3;
    shared_target.pos = xEntGetPos(&player.ent);
    aimCameraAt(&shared_target);

    zCameraDisableInput();
    zCameraSetBbounce(false);
    zCameraSetLongbounce(false);
    zCameraSetHighbounce(false);
    zCameraDisableTracking(CameraOwner::OutOfBounds);
    xCameraDoCollisions(false, CameraCollisionOwner::OutOfBounds);

    const float time = instant ? 0.0f : 0.3f;
    const float ease = instant ? 0.0f : 0.1f;
    // The camera sits opposite to where it looks. Looking along +z gives pi, the side toward -z,
    // so the move below starts from the present angle and does not swing round.
    camera.pCur = pi + std::atan2(camera.matrix.at.x, camera.matrix.at.z);
    xCameraMove(&camera, {CameraFlag::HoldAngle, CameraFlag::AbsoluteAngle}, fixed.cam_dist,
                fixed.cam_height, camera.pCur, time, ease, ease);
    const xVec3 toTarget = shared_target.pos - camera.matrix.pos;
    xCameraLookYPR(&camera, 0, xatan2(toTarget.x, toTarget.z), fixed.cam_pitch, 0.0f, time, ease,
                   ease);
    zCameraTweakGlobal_Init();
}

void reset_camera() {
    // Aims at the player's own matrix again, so the camera follows him and not the fixed copy.
    aimCameraAt(&xEntGetFrame(&player.ent));
    zCameraEnableInput();
    zCameraEnableTracking(CameraOwner::OutOfBounds);
    xCameraDoCollisions(true, CameraCollisionOwner::OutOfBounds);
    zCameraTweakGlobal_Init();
}

}  // namespace oob_state

/// From stances to the turns of a figure's bones.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample/characters/figure/Figure.h"

namespace sample {

using namespace authoring;

namespace {

constexpr float degreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Degrees that a lid turns from open to shut.
constexpr float eyelidSweep = 125.0f;

// The axis must have length 1, or the result is no pure rotation.
xQuat about(const xVec3& axis, float degrees) {
    const float half = degrees / degreesPerRadian / 2.0f;
    return {axis * std::sin(half), std::cos(half)};
}

xQuat aboutX(float degrees) {
    return about({1.0f, 0.0f, 0.0f}, degrees);
}

xQuat aboutY(float degrees) {
    return about({0.0f, 1.0f, 0.0f}, degrees);
}

xQuat aboutZ(float degrees) {
    return about({0.0f, 0.0f, 1.0f}, degrees);
}

/// The right turn, and then the left one.
xQuat operator*(const xQuat& second, const xQuat& first) {
    return xQuatMul(second, first);
}

// Holds for quaternions of length 1, as does the inverse below, which merely flips the axis.
xVec3 operator*(const xQuat& turn, const xVec3& point) {
    return point + turn.v.cross(turn.v.cross(point) + point * turn.s) * 2.0f;
}

xQuat inverse(const xQuat& turn) {
    return {-turn.v, turn.s};
}

// Rolls first, then pitches, then yaws. `share` scales the angles themselves: two halves of a 30
// degree pitch make exactly 30, but with several angles at once they only come close to the whole.
xQuat turnOf(const Angles& angles, float share = 1.0f) {
    return aboutY(angles.yaw * share) * aboutX(angles.pitch * share) * aboutZ(angles.roll * share);
}

/// One moment of a move, being laid on a figure.
class Poser {
public:
    // The stance, half spine and hips are worked out once for all the limbs. Members are
    // initialised in the order of their declaration, so stance_ has to stay ahead of the two that
    // use it. Hip shifts count in leg lengths: 0.1 on a leg of 0.6 is 0.06.
    Poser(const Figure& figure, const Move& move, float time, Pose& pose)
        : figure_(figure),
          move_(move),
          time_(time),
          pose_(pose),
          stance_(move.stanceAt(time)),
          halfSpine_(turnOf(stance_.spine, 0.5f)),
          hips_(figure.place(Joint::Hips) + stance_.hipShift * figure.legLength()) {}

    void poseAll() {
        poseTrunk();
        poseFace();
        poseArm(Left, Joint::LeftArm, Joint::LeftForearm, Joint::LeftHand);
        poseArm(Right, Joint::RightArm, Joint::RightForearm, Joint::RightHand);
        poseLeg(Left, Joint::LeftThigh, Joint::LeftShin, Joint::LeftFoot);
        poseLeg(Right, Joint::RightThigh, Joint::RightShin, Joint::RightFoot);
        poseTail();
        poseScarf();
    }

private:
    static float outward(Side side) { return side == Left ? 1.0f : -1.0f; }

    void turn(Joint joint, const xQuat& rotation) { pose_.turn(figure_.bone(joint), rotation); }

    /// What `joint` would have to be moved by, under the hips, to be at `point` under the feet.
    xVec3 seenFromHips(const xVec3& point, Joint joint) const {
        // Undoes the shift of the hips and their half of the spine's turn. Given a foot's place
        // and the thigh, the result is the line from thigh to foot, as poseLeg uses it.
        return inverse(halfSpine_) * (point - hips_) -
               (figure_.place(joint) - figure_.place(Joint::Hips));
    }

    Stance earlier(float seconds) const {
        const float time = time_ - seconds;
        // A loop takes the lag from its own end: 0.12 seconds before 0.02 in a loop of 0.4 is 0.3.
        // Other moves stay at their first moment. The lag must not exceed a loop's duration.
        return move_.stanceAt(move_.loops ? std::fmod(time + move_.duration, move_.duration)
                                          : std::max(time, 0.0f));
    }

    void poseTrunk() {
        const Build& build = figure_.build();
        const xQuat whole = turnOf(stance_.rotation);
        // The whole figure turns about the resting place of the chest, so a tumble spins him
        // around his middle and not his feet.
        xVec3 place = build.chest + whole * (hips_ - build.chest) + stance_.travel;
        place.y -= stance_.lying * (build.chest.y - build.girth);
        pose_.move(figure_.bone(Joint::Hips), place - figure_.place(Joint::Hips));
        turn(Joint::Hips, whole * halfSpine_);
        turn(Joint::Chest, halfSpine_);
        // Hips and chest each add half of the spine's turn, and the head takes one half back. A
        // lean of 40 leaves the hips at 20, the chest at 40 and the head at 20 before its own
        // turn.
        turn(Joint::Head, turnOf(stance_.spine, -0.5f) * turnOf(stance_.head) *
                              aboutX(-build.headTip * stance_.jaw));

        // The board hangs from the hips, so their shift and half turn are cancelled here and in
        // the next step. The turn of the whole figure is left in, and the board tumbles along with
        // him.
        pose_.move(figure_.bone(Joint::Board),
                   seenFromHips(figure_.place(Joint::Board), Joint::Board));
        turn(Joint::Board, inverse(halfSpine_));
    }

    float blink() const {
        constexpr float shortestBlinkingMove = 1.5f;
        // The blink centres on 0.7 of the move, at 1.4 seconds in one of 2. The lids are fully
        // shut for about 0.04 seconds to either side and back in their own position at 0.125.
        const float fromBlink = std::fabs(time_ - 0.7f * move_.duration);
        return move_.duration < shortestBlinkingMove
                   ? 0.0f
                   : std::clamp(1.5f - 12.0f * fromBlink, 0.0f, 1.0f);
    }

    void poseFace() {
        const xQuat lid = aboutX(eyelidSweep * std::lerp(stance_.eyelids, 1.0f, blink()));
        const xQuat eye = turnOf(stance_.eyes);
        const xQuat browDrop = aboutX(12.0f * stance_.brows);
        turn(Joint::Jaw, aboutX(figure_.build().gape * stance_.jaw));
        turn(Joint::LeftEye, eye);
        turn(Joint::RightEye, eye);
        turn(Joint::LeftLid, aboutZ(18.0f * stance_.brows) * lid);
        turn(Joint::RightLid, aboutZ(-18.0f * stance_.brows) * lid);
        turn(Joint::LeftBrow, aboutZ(22.0f * stance_.brows) * browDrop);
        turn(Joint::RightBrow, aboutZ(-22.0f * stance_.brows) * browDrop);
    }

    void poseArm(Side side, Joint arm, Joint forearm, Joint hand) {
        const ArmPose& wanted = stance_.armPoses[side];
        // Square to the resting arm and to the forward axis, so the hinge of the right arm mirrors
        // the left without a sign. For an arm hanging straight down it is the x axis, and the
        // elbow brings the forearm forward. The arm must not point straight forward at rest.
        const xVec3 hinge = (figure_.place(arm) - figure_.place(hand)).cross({0, 0, 1}).normal();
        turn(arm, aboutY(-outward(side) * wanted.across) * aboutX(-wanted.forward) *
                      aboutZ(outward(side) * wanted.out));
        turn(forearm, about(hinge, -wanted.elbow));
        turn(hand, about(hinge, wanted.wrist));
    }

    /// Thigh and shin are equally long, so the knee opens a leg evenly about its line to the foot.
    void poseLeg(Side side, Joint thigh, Joint shin, Joint foot) {
        const FootPose& wanted = stance_.footPoses[side];
        const float length = figure_.legLength();
        const xVec3 step = xVec3{outward(side) * wanted.out, wanted.up, wanted.forward} * length;
        const xVec3 reach = seenFromHips(figure_.place(foot) + step, thigh);

        // With equal halves, the cosine of the bend is the reach over the leg's length. Half the
        // length gives 60 degrees at the thigh and 120 at the knee. Beyond the full length the leg
        // stays straight and the foot falls short; the lower limit keeps the knee from folding up
        // completely.
        const float bend =
            std::acos(std::clamp(reach.length() / length, 0.2f, 1.0f)) * degreesPerRadian;
        const float spread = std::atan2(reach.x, std::hypot(reach.y, reach.z)) * degreesPerRadian;
        const float swing = std::atan2(reach.z, -reach.y) * degreesPerRadian;
        const xQuat line = aboutX(-swing) * aboutZ(spread);
        turn(thigh, line * aboutX(-bend));
        turn(shin, aboutX(2.0f * bend));
        // Cancels the turns above it in the leg and hips, so the sole stays level with the
        // figure's ground before the toes are pointed.
        turn(foot, inverse(halfSpine_ * line * aboutX(bend)) * aboutX(wanted.toesDown));
    }

    void poseTail() {
        float lag = 0.0f;
        for (const Joint joint : {Joint::Tail, Joint::TailMiddle, Joint::TailEnd}) {
            const Stance then = earlier(lag);
            turn(joint, aboutY(-then.tailSwing / 2.0f) * aboutX(then.tailLift / 2.5f));
            // Each piece of the tail shows the stance 0.06 seconds before that of the piece ahead,
            // so a swing travels down to the tip.
            lag += 0.06f;
        }
    }

    void poseScarf() {
        // A whole number of flutters, at least one, so that a loop can close: 0.4 seconds gets 1,
        // and 2 seconds get 7.
        const float flutters = std::max(1.0f, std::round(move_.duration * 3.5f));
        const float phase = flutters * time_ / move_.duration;
        const float airflow = earlier(0.05f).airflow;
        // Stronger wind goes on lifting the scarf, but the flutter grows no further than at 1.
        const float flutter = std::min(airflow, 1.0f);
        turn(Joint::Scarf, aboutX(48.0f * airflow + 9.0f * flutter * wave(phase)));
        turn(Joint::ScarfEnd, aboutX(flutter * (10.0f + 30.0f * wave(phase - 0.25f))));
    }

    const Figure& figure_;
    const Move& move_;
    const float time_;
    Pose& pose_;
    const Stance stance_;
    const xQuat halfSpine_;
    const xVec3 hips_;  ///< Before the whole figure is turned and moved.
};

// Short moves get denser keys. A 0.9 second loop still gets 20 a second, while a move of exactly 2
// seconds gets 10.
float keysPerSecond(const Move& move) {
    if (move.duration <= 0.9f) {
        return move.loops ? 20.0f : 30.0f;
    }
    return move.duration < 2.0f ? 15.0f : 10.0f;
}

}  // namespace

void Figure::pose(Pose& pose, const Move& move, float time) const {
    // A looping move is wrapped, so the time may run past its end.
    Poser(*this, move, move.loops ? std::fmod(time, move.duration) : time, pose).poseAll();
}

Name Figure::addClip(Package& package, Name name, const Move& move) const {
    return authoring::addClip(
        package, std::move(name), rig_, move.duration,
        [&](Pose& pose, float time) { Poser(*this, move, time, pose).poseAll(); },
        keysPerSecond(move));
}

}  // namespace sample

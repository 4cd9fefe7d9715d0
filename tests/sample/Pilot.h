#pragma once

/// The moves that routes through the sample game are made of, all by controller input. Each answers
/// whether it got there.

#include "foundation/math/xVec3.h"
#include "tests/harness/Game.h"

/// Where something will be by the time that a change of the controller reaches the game, going on
/// as it went in the last frame: where a person who reacts late looks. Asked once a frame.
class Foresight {
public:
    explicit Foresight(const Game& game) : frames_(static_cast<float>(game.reactionFrames())) {}

    xVec3 ahead(const xVec3& now) {
        const xVec3 step = seen_ ? now - before_ : xVec3{};
        before_ = now;
        seen_ = true;
        return now + step * frames_;
    }
    float ahead(float now) { return ahead(xVec3{now, 0, 0}).x; }

    void forget() { seen_ = false; }

private:
    float frames_;
    bool seen_ = false;
    xVec3 before_;
};

/// One of two values as he plays: the first by the stick, the second by keys, where a hand that
/// reacts a few frames late asks for more room.
template <class T>
T asHePlays(const Game& game, T byStick, T byKeys) {
    return game.reactionFrames() == 0 ? byStick : byKeys;
}

bool playerIsGrounded();
bool playerHasControl();

/// Until the player stands on the ground with the controls in hand.
bool settle(Game& game, float seconds = 15.0f);

/// Runs through the places in turn.
bool follow(Game& game, std::initializer_list<xVec3> places);
/// Runs by each place in turn without stopping, turning for the next within `reach` of it, and
/// lets go at the last.
bool runBy(Game& game, std::initializer_list<xVec3> places, float reach);

/// Along the lines from where he stands to the first place and from each place to the next,
/// turning for the next within `reach` of each or once level with it, steered from where he will be
/// a reaction on toward a mark a little ahead of him on the line; lets go at the last. A person on
/// the keys keeps to a way that he sees, correcting as he drifts off it, rather than aiming at its
/// far end, which the keys' eight ways, turned with the camera as it swings round behind him, let
/// him drift far from before a key changes, and turn him round a place that he comes to from aside.
/// `adjust`, given, changes each frame's way as he means to go it.
bool runAlong(Game& game, std::initializer_list<xVec3> places, float reach,
              const std::function<xVec3(const xVec3&)>& adjust = {});

enum class Jump { Single, Double };

/// Jumps from where the player is, steers for the place, and lands within half a unit of its
/// height and two and a half of it across. A place that moves is asked for every frame.
bool jumpTo(Game& game, const xVec3& place, Jump jump = Jump::Double);
bool jumpTo(Game& game, const std::function<xVec3()>& place, Jump jump = Jump::Double);

/// Walks up to a load from the side `from`, by default the south, and so ends facing the other way,
/// with it in Grumbo's hands.
bool lift(Game& game, const char* load, const xVec3& from = -g_Z3);

/// By taps on the keys toward the place, turns the hero until the game's reticle is on `target`,
/// as on what Grumbo faces to lift or to throw at. False if a few taps did not do it.
bool turnUntilMarked(Game& game, const xVec3& place, const xBase& target);
/// The same, until he faces the place, give or take what the keys allow.
bool turnToFace(Game& game, const xVec3& place);

/// Grumbo throws what he carries as soon as the button goes down. True once it has left his hands.
/// Given `onlyAt`, he throws only if his aim is still on it as he is about to, and false if not.
bool hurl(Game& game, const xBase* onlyAt = nullptr);

/// Walks into a spatula and waits out the celebration.
bool collectSpatula(Game& game, const char* name);

/// Walks up to the scene's bus stop, near enough for it to serve him.
bool walkToBusStop(Game& game);

/// Walks into the gateway with that name and waits for the scene behind it.
bool passGateway(Game& game, const std::string& name, std::string_view sceneCode);
/// The same for a doorway at that place.
bool passDoorway(Game& game, const xVec3& doorway, std::string_view sceneCode);

/// Walks up to a townsperson, and presses A through all that comes from that talk box.
bool talkTo(Game& game, const char* who, const char* talkBox);

#pragma once

/// The way through each level of the sample game, by controller input alone. A route starts where
/// the player arrives, collects the level's spatulas, and ends in the town.

#include "tests/sample/Pilot.h"

struct zNPCCommon;
struct zNPCRobot;

void playMossgate(Game& game);
void playMirelake(Game& game);
/// Ends on the far shore with both of Mirelake's spatulas.
void crossMirelake(Game& game);
/// From the far shore by its prize, along the paved way to the dream's gate and through it.
void enterTheDream(Game& game);
/// Starts as Grumbo.
void playDream(Game& game);
/// In Corvel's Dream: waits beyond the gourd, on its side away from where the fist with that
/// target comes down once the double has turned to face him, until the arm rises; then lifts the
/// gourd, which leaves him facing that place, and throws once the fist lies there. True once the
/// target has been hit.
bool throwAtArm(Game& game, const char* target, const char* gourd);

// In the town. These start wherever the player has arrived, as any character.

/// Earns the bell keeper's spatula, and ends in the square.
void playTownErrand(Game& game);

/// From the lawn before the mill's terrace, up its stairs onto it.
bool climbTheMillStairs(Game& game);

/// From anywhere in the town to the dance hall, by its door.
void enterDanceHall(Game& game);
/// Where one who comes down off the dance hall's stage stops first: this far onto the stage from
/// the floor below it, a step back from the brow of its front, which leans back from its foot.
inline constexpr float beforeTheStagesBrow = 1.3f;
/// Across the dance hall's floor of rolling fire, toward the stage or back from it to the door,
/// treading only on dark tiles. True if no tile burnt him.
bool crossDanceFloor(Game& game, bool towardStage);

/// Ends at the start of the level, as Corvel. Its gate must have its spatulas.
void enterLevel(Game& game, const std::string& sceneCode);

/// Needs the bell's spatulas: rings the bell, and ends on top of the skull once the toll has sunk
/// the north arena's bars and the controls are back.
void ringTheBell(Game& game);
/// From the top of the skull down the way up, and through the north arena's gateway to the
/// villain's yard.
void enterNorthArena(Game& game);
/// From the final fight's arrival, as Corvel: beats the robot and the villain beside it, takes the
/// spatula that the robot's fall shows, and ends as the credits start to roll.
void playFinalFight(Game& game);
void playStingmeadow(Game& game);
/// Ends at the graveyard's arrival, as Tewla, with Duneridge's two spatulas.
void crossDuneridge(Game& game);
/// Crosses Duneridge and beats its graveyard's ghost.
void playDuneridge(Game& game);

/// From Mirelake's landing through the Bathhouse's door, as anyone; the door makes him Corvel.
void enterTheBathhouse(Game& game);
/// Beats the Bathhouse's jellyfish as Corvel, takes its spatula and ends back in Mirelake.
void playBathhouse(Game& game);

/// Beats the ghost as Tewla, takes its spatula and ends in the town.
void playGraveyard(Game& game);

/// Beats the ring wrestler as Corvel, Grumbo and Corvel, takes its spatula and ends in the town.
void playWestArena(Game& game);
/// The same, but it ends in the ring, by its far door to the conveyor hall.
void winWestArena(Game& game);
/// Beats the prawn named `prawn`, whose floor is centred on `middle`, as Corvel: waits out each
/// beam at `refuge`, out of the rings' reach, and bowls down each lane that the floor lights. True
/// once it has lost its last life.
bool beatPrawn(Game& game, const char* prawn, const xVec3& middle, const xVec3& refuge);

/// From the town through the dance hall and down to the Cellar; beats its prawn as Corvel, takes
/// its spatula and ends in the town.
void playCellar(Game& game);

/// Beats the works' yards as Corvel, takes its spatula and ends in the town.
void playWorks(Game& game);

/// The conveyor hall, from its entrance: its three rounds, its prize and the way home.
void playConveyorHall(Game& game);

/// Corvel's way with a whirling V-Evuv, which keeps out his spin: he lets it come, leaps, and
/// bounces down onto its top as it passes under.
bool bounceOnTop(Game& game, zNPCRobot& robot);

/// The Doraro-Zoru never notices the hero walking: he runs to the edge of its cone, walks up to it
/// from there, and spins. True once it is beaten.
bool walkUpToTheSleeper(Game& game, const zNPCRobot& robot, float seconds = 20.0f);

/// Corvel's way with the Tubelet's band: from outside its arena he times his cruise bubble to burst
/// where the circling slaves cross over the Tubelet, which downs all three at once.
bool burstOnTheStack(Game& game, zNPCRobot& tubelet);

/// Steers Corvel's flying missile at `aim` until `struck`, and bursts it at once whenever
/// `burstNow`. True once it has struck and the missile is gone.
/// By the keys, it is let fly straight on while it will pass within `passWithin` of its aim.
bool steerMissile(Game& game, const std::function<xVec3()>& aim, const Game::Condition& struck,
                  const Game::Condition& burstNow = {}, float passWithin = 0.0f);

/// Corvel blows a bubble missile where he stands and flies it at the middle of `target` until
/// `struck`, bursting it whenever `burstNow`. True once it has struck and the missile is gone.
bool flyMissileInto(Game& game, const zNPCCommon& target, const Game::Condition& struck,
                    const Game::Condition& burstNow = {});

/// Corvel's way with a Dodav: from beyond its notice, one missile pops its shield and a second, a
/// second or more later, finds it bare.
bool missileTwice(Game& game, zNPCRobot& dodav);

/// One blow on the robot-spawning machine, and then away from its blast until it is gone.
bool strikeTheMachine(Game& game, zNPCCommon& machine);

/// How the villain's yard is played: the playthrough takes the shortest way; a test may have
/// Corvel dawdle by the first fuse once the villain has moved on, or stand in the open on the first
/// deck until a bolt of the villain's beam strikes him.
struct YardPlay {
    bool lingerByTheFirstFuse = false;
    bool standUntilABoltStrikes = false;
};

/// From the villain's yard's arrival, as Corvel: beats the two robots, knocks the villain down over
/// each deck and breaks its fuse, takes the spatula that the third fuse shows, and ends in front of
/// the way on, which it has lit.
void playVillainsYard(Game& game, const YardPlay& play = {});

/// Which way to go in the works for `target`, round the low wall in the BzzTs' yard. Level.
xVec3 worksWayTo(const xVec3& from, const xVec3& target);

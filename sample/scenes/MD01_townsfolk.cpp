// Who lives in the town, and what they want.

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/SoundEffect.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "sample/art/landmarks.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/creatures.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/townsfolk.h"
#include "sample/pieces/travel.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/townLife.h"
#include "sample/scenes/townPlan.h"
#include "world/logic/zVar.h"

namespace sample::town {
namespace {

using namespace authoring;

// Ties the arrival point, the opening and the completion in addErrand to one task, so all three
// must go on using the same number.
constexpr int errandTask = 2;

// Gives back the task box so that addErrand can hang the prize on its OnComplete and feed it
// SetSuccess. The keeper's words say three glow-worms outright, whereas the count of golden
// spatulas is built from spatulasForTheBell and follows that constant by itself.
TaskBox& addBellKeeper(Scene& scene) {
    Npc& keeperNpc = townsperson(scene, keeperName, Folk::Beetle, bellKeeper).facing(150);
    return givesTask(
        scene, keeperNpc, "Old Burnish",
        {.request = {"I keep the bell, and my " + stressed("three glow-worms") +
                         " have wriggled off! I cannot polish in the dark.",
                     "Try the west road, the mill and the big toadstools. There is a " +
                         stressed("golden spatula") + " in it for you."},
         .reminder = {"The west road, the mill and the big toadstools. Look for the sparks!"},
         .thanks = {"All three, home and glowing! Here, you have earned this."}},
        {"Bring " + stressed(std::to_string(spatulasForTheBell) + " golden spatulas") +
         " to the skull, and the bell will wake."});
}

/// Each that is found goes home to a perch beside the keeper. The perches are low enough for the
/// camera behind one who backs into them to see over. Gives the count of them.
Counter& addGlowWorms(Scene& scene, Landscape& land) {
    // Model and chirp are made once, outside the loop, and shared by every worm.
    const Name model = scene.model("glow-worm model", glowWorm());
    const Name chirp = scene.soundEffect("GLOW-WORM FOUND", sounds::treasure);
    // Persistent like the REACH triggers below: a spent trigger never counts again, so the tally
    // has to be kept along with it.
    Counter& found = scene.counter("GLOW-WORMS").persistent();
    int number = 0;
    for (const xVec3& hideout : glowWorms) {
        // Numbers run from 1, since the increment comes first. The name is also the stem for this
        // worm's sparks, test and triggers, which keeps their names distinct from the other
        // worms'.
        const std::string name = glowWormName(++number);
        // Each post is taller and further along than the last. Worm 1 gets height 0.45 at offset
        // (-2.5, 0, 0.9) from the keeper, worm 2 gets 0.6 at (-1.6, 0, 1.6), worm 3 gets 0.75 at
        // (-0.7, 0, 2.3).
        const float height = 0.3f + 0.15f * number;
        const xVec3 perch = bellKeeper + xVec3{-3.4f + 0.9f * number, 0, 0.2f + 0.7f * number};
        land.put({.solid = taper(0.45f, 0.38f, height, 7).faceted().painted(colors::wood)}, perch);
        // Each worm exists twice: this one, hidden on top of its post, and the one astray at the
        // hideout. Finding it moves nothing, but swaps which of the two is seen. Both are
        // persistent, so the swap lasts.
        const Name atHome = scene.prop(glowWormAtHome(number), model)
                                .at(perch + xVec3{0, height, 0})
                                .facing(150)
                                .scaled(0.7f)
                                .passable()
                                .hidden()
                                .persistent();
        const Name astray =
            scene.platform(name, model).at(hideout).passable().spins(Axis::Y, 5.0f).persistent();
        const Name sparks = fireflies(scene, name + " SPARKS", hideout + xVec3{0, 1.4f, 0}, 1.3f);
        land.keepClear(hideout, 1.5f);

        // Emitters are not saved, so one that has gone home puts its sparks out on each visit.
        const Name isHome = scene.conditional(name + " IS HOME")
                                .tests(varName::isVisible, Comparison::Equal, 1)
                                .about(atHome)
                                .on(Event::True, sparks, Event::Off);
        // Neither persistent nor disabled, so the test runs again at each entry. The radius of 30
        // reaches far beyond the 1.3 of REACH, so the player sets off the test well before he gets
        // to the hideout.
        scene.trigger(name + " NEARBY")
            .sphere(hideout, 30)
            .on(Event::EnterPlayer, isHome, Event::Evaluate);
        // Switches itself off by name after the first touch, and being persistent it stays off.
        // Without that, walking through the same hideout again would add to the counter and finish
        // the errand with worms still astray.
        scene.trigger(name + " REACH")
            .sphere(hideout + xVec3{0, 0.5f, 0}, 1.3f)
            .persistent()
            .on(Event::EnterPlayer, astray, Event::Invisible)
            .on(Event::EnterPlayer, sparks, Event::Off)
            .on(Event::EnterPlayer, atHome, Event::Visible)
            .on(Event::EnterPlayer, chirp, Event::Play)
            .on(Event::EnterPlayer, found, Event::Increment)
            .on(Event::EnterPlayer, name + " REACH", Event::Disable);
    }
    // Hangs a hint on one of the counter's own count events, so the message depends on how many
    // are found and not on which.
    const auto news = [&](const char* name, const std::string& text, Event count) {
        found.link(hint(scene, name, text, 3.0f).startedBy(count));
    };
    // These texts and events assume exactly three hideouts. A change to the length of glowWorms
    // also needs new messages here, another final count in addErrand and new words for the keeper.
    news("ONE FOUND", "A glow-worm! It wriggles home. Two to go.", Event::Count1);
    news("TWO FOUND", "Another glow-worm. One to go.", Event::Count2);
    news("ALL FOUND", "That is all three. Go and tell " + stressed("Old Burnish") + ".",
         Event::Count3);
    return found;
}

// The errand runs as a chain of events: the third worm sends SetSuccess to the task box, its
// OnComplete brings out the withheld spatula, and picking that up completes the task. Hearing the
// keeper's thanks is not enough by itself.
void addErrand(Scene& scene, Landscape& land) {
    Pickup& prize = spatula(scene, errandSpatulaName, square + xVec3{0, 0, 6.5f}).withheld();
    TaskBox& errand = addBellKeeper(scene).on(Event::OnComplete, prize, Event::CollisionVisibleOn);
    // Count3 now has two listeners, the ALL FOUND hint and the task box.
    addGlowWorms(scene, land).on(Event::Count3, errand, Event::SetSuccess);

    taskArrival(scene, errandTask, {0, 0, 10});
    opensTask(scene, errandTask);
    completesTask(scene, errandTask, prize, Event::Pickup);
}

/// The first time that the player walks up the road, a script takes the crier off his round to
/// welcome him.
void addCrier(Scene& scene) {
    Npc& crier = walker(scene, crierName, Folk::Hedgehog, {{3, 0, 13}, {3.4f, 0, 1}, {4, 0, -6}},
                        PathEnds::Shuttle);
    // Looked up by name, so this has to come after the walker call that lays the path.
    scene.find<MovePoint>("CRIER PATH 0").waits(3);

    // Sets both the length of the remark and the moment of the cheer, which comes at 5.3, just
    // after the words end. Change it here and the two stay in step.
    constexpr float speechTime = 5.0f;
    const Talk welcome = remark(scene, "WELCOME", crier, "Crier",
                                "Hear ye! " + stressed("Old Burnish") +
                                    " needs help in the square. {i:button_R} talks to folk.",
                                speechTime);
    const Name script = scene.script(crierScriptName)
                            .link(welcome.startedBy(Event::Run))
                            .at(speechTime + 0.3f, crier, Event::NPCCheerForMe);
    // The box lies across the road from z 6 to 9, between the first two points of the crier's
    // path. It disables itself and is persistent, so the welcome is given once.
    scene.trigger("TOWN LIMITS")
        .box({-7, -1, 6}, {7, 5, 9})
        .persistent()
        .on(Event::EnterPlayer, script, Event::Run)
        .on(Event::EnterPlayer, "TOWN LIMITS", Event::Disable);
}

void addSockTrader(Scene& scene) {
    // Used for both the test and the taking, so the trade cannot take more than was checked: with
    // 2 socks he is left with 0, with 1 he gets the NO PAIR hint. It must stay constexpr, as
    // float{price} would otherwise be a narrowing conversion and fail to compile.
    constexpr u32 price = 2;
    // Her offer spells out 250 separately, so change the two together.
    constexpr float reward = 250.0f;
    Npc& trader = townsperson(scene, traderName, Folk::Hedgehog, ahead(square, 122, {0, 0, 8.8f}));
    const Name sound = scene.soundEffect("SOCKS SOLD", sounds::treasure);
    const Name deal =
        scene.conditional("HAS A PAIR")
            .tests(varName::totalGrumsSocks, Comparison::GreaterOrEqual, price)
            .on(Event::True, Player::objectName, Event::TakeSocks, float{price})
            .on(Event::True, Player::objectName, Event::GiveShinyObjects, reward)
            .on(Event::True, sound, Event::Play)
            .link(hint(scene, "NO PAIR", "You have no pair of socks. Two are hidden in every land.")
                      .startedBy(Event::False));

    // Once her own words are out of the way.
    const Name haggle = scene.script("HAGGLE").at(0.4f, deal, Event::Evaluate);
    // Only a yes is linked to anything here. Nothing disables the deal afterwards, so she buys
    // again for as long as the player has pairs to sell.
    chats(scene, trader.facing(300), "Mrs Darnwell",
          {"I pay " + stressed("250 shinies") + " for " + stressed("a pair of socks") +
           ". Will you sell?" + yesOrNo})
        .on(Event::OnAnswerYes, haggle, Event::Run);
}

void addNeighbours(Scene& scene) {
    // Quarter turns at a distance of 6.2 make a square loop with sides of about 8.8.
    const auto corner = [](float yaw) { return ahead(square, yaw, {0, 0, 6.2f}); };
    stroller(scene, skipperName, Folk::Dormouse,
             {corner(45), corner(135), corner(225), corner(315)});

    walker(scene, postieName, Folk::Mole, {{13, 0, 25.2f}, {24, 0, 25.4f}, {35, 0, 25.4f}},
           PathEnds::Shuttle);
    // Points count from 0, so with three of them this is the far end of the round, at x 35.
    scene.find<MovePoint>("POSTIE PATH 2").waits(3);

    chats(scene, wanderer(scene, "DIGBY", Folk::Mole, {-19, 0, 0}, 2.5f), "Digby",
          {"The snail coach fetches your friends. Stand on a stop and press {i:button_R}."});
    chats(scene, wanderer(scene, "TANSY", Folk::Dormouse, {-36, 2.4f, 38.5f}, 1.5f), "Tansy",
          {"I bounced on the mushroom behind the mill, and saw a " + stressed("sock") + "!"});
    chats(scene,
          townsperson(scene, grocerName, Folk::Beetle, ahead(square, 225, {0, 0, 8.0f})).facing(45),
          "Pellam", {"Stingmeadow lies west, Mirelake east, and Duneridge up past the skull."});
    wanderer(scene, romperName, Folk::Dormouse, {20, 0, 41}, 1.5f);
}

/// By the west arena's gateway. Nothing in the town puts his picture on the screen.
void addNewsDesk(Scene& scene, Landscape& land) {
    constexpr xVec3 arenaMouth = {-32, 0, 2};
    // Shared by the desk's place, the presenter's facing and the trigger in front, so the whole
    // set turns together.
    constexpr float yaw = 60.0f;
    const xVec3 desk = ahead(arenaMouth, yaw, {-3.5f, 0, 3.5f});
    land.keepClear(desk, 2.5f);
    const Npc& presenter = newsPresenter(scene, "NEWSCASTER", desk, yaw);
    const Talk bulletin = newsBulletin(
        scene, "NEWS BULLETIN", presenter,
        {{newsLine::fab1001, "Good evening, Marrowdeep! Fenwick Gabb here, live by the arena."},
         {newsLine::fab1002, "Something very large is snoring in that ring. Stay tuned!"},
         {newsLine::fab1003,
          "And the north arena stays barred, folks, until someone rings the old bell."}});
    // Centred 1.8 in front of the desk with radius 1.5, so it starts 0.3 clear of it. It is never
    // disabled, and each entry sends the start event again.
    scene.trigger("NEWS DESK")
        .sphere(ahead(desk, yaw, {0, 0, 1.8f}), 1.5f)
        .link(bulletin.startedBy(Event::EnterPlayer));
}

/// The square's own: a mime by the bench, a bubble fish by the fountain, and a kid who floats
/// over it all on a balloon.
void addSquareFolk(Scene& scene) {
    // Placed at 60 and turned to 240, half a turn on, so the mime faces back into the square.
    mime(scene, "MIME", ahead(square, 60, {0, 0, 8.5f}), 240);
    chats(scene, bubbleFish(scene, "BUBBLES", ahead(square, 300, {0, 0, 3.2f})), "Bubbles",
          {"Pop in any time! Mind the spray: it makes me wobble."});
    // Unlike the stroller's loop, these angles are uneven, 120 and 60 apart by turns. At distance
    // 8 they give a rectangle of about 8 by 13.9.
    const auto corner = [](float yaw) { return ahead(square, yaw, {0, 0, 8.0f}); };
    balloonKid(scene, "BALLOON KID", {corner(30), corner(150), corner(210), corner(330)}, 3.3f);
}

}  // namespace

// The helpers hand nothing to one another and share only the scene and the land. The errand and
// the news desk take the land as well, because they add posts to it or keep ground clear.
void addTownsfolk(Scene& scene, Landscape& land) {
    addErrand(scene, land);
    addCrier(scene);
    addSockTrader(scene);
    addNeighbours(scene);
    addSquareFolk(scene);
    addNewsDesk(scene, land);
}

}  // namespace sample::town

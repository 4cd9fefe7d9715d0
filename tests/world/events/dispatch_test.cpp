/*
 * Checks how events travel along links between objects, by replacing the handlers of three objects
 * with one that records what reaches it. Links are declared on the scene first, start then builds
 * the game and installs the recorder, and a test sends events and compares the records in order.
 * The records are global because a handler is a plain function; log hands them over as text and
 * empties them.
 */
#include <gmock/gmock.h>

#include "authoring/objects/MovePoint.h"
#include "tests/harness/Game.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"
#include "world/scene/zScene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Handled {
    std::string text;  ///< "SENDER>TARGET Event"
    EventParams params;
    EventWidget widget;
};

std::vector<Handled> handled;

/// Objects are named by one letter, which is then their identifier too.
void note(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget) {
    const std::string route = {from ? static_cast<char>(from->id) : '-', '>',
                               static_cast<char>(to->id), ' '};
    handled.push_back({route + zEventName(event), params, widget});
    // Disables the target inside its own handler, so a test can see whether the links that follow
    // still run.
    if (event == Event::Kill) {
        xBaseDisable(to);
    }
}

struct Dispatch : testing::Test {
    TestScene scene;
    authoring::MovePoint& a = scene.movePoint("A");
    authoring::MovePoint& b = scene.movePoint("B");
    authoring::MovePoint& c = scene.movePoint("C");
    std::optional<Game> game;

    void start() {
        game.emplace(scene);
        // The handlers are replaced only once the game exists, so whatever its creation sent to
        // these objects is not recorded.
        for (const char* name : {"A", "B", "C"}) {
            game->object(name).eventFunc = note;
        }
    }

    static std::vector<std::string> log() {
        std::vector<std::string> texts;
        for (const Handled& one : std::exchange(handled, {})) {
            texts.push_back(one.text);
        }
        return texts;
    }
};

TEST_F(Dispatch, RunsDepthFirstAndFiltersBySender) {
    a.on(Event::Run, b, Event::Open).on(Event::Stop, b, Event::Close).on(Event::Run, c, Event::Hit);
    // This link fires only for an Open that comes from A.
    b.link({.trigger = Event::Open, .target = c, .action = Event::Play, .sender = a});
    start();

    zEntEvent("a", Event::Run);
    // B's own link runs to its end before A's next one, so C hears Play ahead of Hit. The
    // lower-case name finds A as well.
    EXPECT_THAT(log(), ElementsAre("->A Run", "A>B Open", "B>C Play", "A>C Hit"));

    // An Open without a sender or from C is delivered, but the filtered link stays silent. A name
    // nobody has delivers nothing.
    zEntEvent("B", Event::Open);
    zEntEvent(&game->object(c), &game->object(b), Event::Open);
    zEntEvent("NOBODY", Event::Open);
    EXPECT_THAT(log(), ElementsAre("->B Open", "C>B Open"));

    // A link whose target cannot be found is passed over, and the links after it still run.
    game->object(a).link[0].dstAssetID = xStrHash("NOBODY");
    zEntEvent("A", Event::Run);
    EXPECT_THAT(log(), ElementsAre("->A Run", "A>C Hit"));
}

TEST_F(Dispatch, ADisabledObjectIsDeafAndItsLinksAreSilent) {
    for (const Event event : {Event::Enable, Event::Disable, Event::Run, Event::Kill}) {
        a.on(event, b, Event::Hit);
    }
    start();

    zEntEvent("A", Event::Disable);
    zEntEvent("A", Event::Run);
    // Even Disable goes unheard, as the object is switched off before its handler would be called.
    EXPECT_THAT(log(), IsEmpty());

    // Forced delivery reaches the handler of a disabled object but does not wake its links.
    zEntEvent(nullptr, Event::Unknown, &game->object(a), Event::Run, {}, {}, Delivery::Forced);
    EXPECT_THAT(log(), ElementsAre("->A Run"));

    zEntEvent("A", Event::Enable);
    zEntEvent("A", Event::Kill);
    // Enable takes effect first, so it is heard and its links run. Kill is heard too, but the
    // handler disables A before the links get their turn.
    EXPECT_THAT(log(), ElementsAre("->A Enable", "A>B Hit", "->A Kill"));
}

TEST_F(Dispatch, LinksCarryTheirParametersBitForBitAndAWidget) {
    // Passing such a value through float arithmetic may change its bits, and it never equals
    // itself, so the bits are compared.
    constexpr u32 signallingNaN = 0x7FA00001;
    const authoring::Name spot = scene.marker("SPOT", {1.0f, 2.0f, 3.0f});
    a.on(Event::Run, b, Event::Hit, EventParams::fromBits(signallingNaN), c);
    a.on(Event::Run, b, Event::Hit, {0.0f, 2.5f}, spot);
    start();

    zEntEvent("A", Event::Run);
    ASSERT_EQ(handled.size(), 3u);
    // The first record is the Run sent by the test, so the links' deliveries start at index 1.
    EXPECT_FALSE(handled[0].params.present());
    EXPECT_FALSE(handled[0].widget);
    EXPECT_EQ(handled[1].params.bits(0), signallingNaN);
    EXPECT_EQ(handled[1].widget.object(), &game->object(c));
    EXPECT_EQ(handled[2].params[1], 2.5f);
    EXPECT_EQ(handled[2].widget.asset(AssetType::Marker).id(), spot.id);
}

TEST_F(Dispatch, ABranchingCycleIsAbandonedWholeAndReportedOnce) {
    // Each Run raises two more. If only the deepest call gave up, the rest would go on doubling;
    // instead all levels stop after one descent of 256, before any reaches the link to B.
    a.on(Event::Run, a, Event::Run).on(Event::Run, a, Event::Run).on(Event::Run, b, Event::Hit);
    start();

    testing::internal::CaptureStderr();
    zEntEvent("A", Event::Run);
    EXPECT_THAT(log(),
                testing::AllOf(testing::SizeIs(256), testing::Each(testing::EndsWith("Run"))));
    zEntEvent("A", Event::Run);
    // Both runs overflow, but only one line may be printed.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);

    handled.clear();
    // Abandoning a cycle must leave the dispatcher ready for ordinary events.
    zEntEvent("B", Event::Hit);
    EXPECT_THAT(log(), ElementsAre("->B Hit"));
}

TEST_F(Dispatch, BroadcastsGoInSceneOrderAndKeepToTheirType) {
    start();
    zEntEventAllOfType(Event::Hit, BaseType::Environment);
    EXPECT_THAT(log(), IsEmpty());
    zEntEventAllOfType(Event::Hit, BaseType::MovePoint);
    EXPECT_THAT(log(), ElementsAre("->A Hit", "->B Hit", "->C Hit"));

    // The resident groups pass it on to their members, who so get it again. One that chooses a
    // member passes it on once; none of those holds a group.
    std::size_t expected = game->events().size() + globals.sceneCur->num_base;
    const std::function<void(const xBase*)> countMembers = [&](const xBase* object) {
        if (object->baseType != BaseType::Group) {
            return;
        }
        const auto& group = static_cast<const xGroup&>(*object);
        std::span<xBase* const> reached = group.items;
        if (group.asset->groupFlags.get().hasAny({GroupFlag::Random, GroupFlag::InTurn})) {
            // A choosing group reaches one member, or none if it is empty.
            reached = reached.first(std::min<std::size_t>(reached.size(), 1));
        }
        for (const xBase* member : reached) {
            ++expected;
            // A member that is itself a group passes the event on again, so its members are
            // counted too.
            countMembers(member);
        }
    };
    std::ranges::for_each(globals.sceneCur->objects(), countMembers);
    zEntEventAll(nullptr, Event::Unknown, Event::Hit);
    EXPECT_EQ(game->events().size(), expected);
}

}  // namespace

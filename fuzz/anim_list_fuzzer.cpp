// An animation list's asset taken in place of the town's lists, and one of the town's puffballs,
// whose list it takes the place of, built again from its own asset. The puffball is made to play
// each of the list's animations, once and looping, at random and by chance, to pause and to stop;
// then the town's own lists are taken back.

#include <vector>

#include "fuzz/StandIn.h"
#include "render/anim/zAnimList.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"

namespace {

bool hasList(const xBase& object) {
    return static_cast<const xEnt&>(object).asset->animListID != 0;
}

StandIn& town() {
    static StandIn standIn(sample::sceneCode::town, BaseType::SimpleObject, hasList);
    return standIn;
}

/// The animations are numbered from 1; 0 and 11 name none.
constexpr Command commands[] = {
    {Event::AnimPlay, {1}},          {Event::AnimPlayLoop, {2}},
    {Event::AnimPlay, {10}},         {Event::AnimPlayLoop, {11}},
    {Event::AnimPlay, {0}},          {Event::AnimTogglePause, {}},
    {Event::AnimTogglePause, {}},    {Event::AnimPlayRandom, {1, 10}},
    {Event::AnimPlayRandom, {3, 2}}, {Event::AnimPlayMaybe, {4, 100}},
    {Event::AnimPause, {}},          {Event::AnimResume, {}},
    {Event::AnimStop, {}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& puffball = town();
    std::vector<u8> bytes(data, data + size);
    const u32 listID = static_cast<const xEnt&>(puffball.object()).asset->animListID;
    const AssetView list(listID, AssetType::AnimList, bytes.data(), static_cast<u32>(size));
    zAnimListInit(std::span(&list, 1));
    if (puffball.build(puffball.ownAsset().bytes())) {
        puffball.play(commands);
        puffball.putBack();
    }
    zAnimListInit();
    return 0;
}

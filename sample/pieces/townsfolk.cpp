/*
 * Puts people into a scene and gives them a path to follow or words to say. The moving kinds lay
 * their path first and then place a person at its start, while the talking functions take someone
 * already placed, so the two combine. Helper objects are named after the person or the given name.
 */
#include "sample/pieces/townsfolk.h"

namespace sample {

using namespace authoring;

namespace {

/// Any time will do for a zone that leads nowhere: the wanderer starts over when it is up.
constexpr float timeInZone = 20.0f;

Npc& setOff(Scene& scene, const std::string& name, Folk kind, const MovePoint& start,
            const xVec3& toward) {
    const xVec3 from = start.record.pos;
    // Yaw is in degrees from +z toward +x: from {0, 0, 0} toward {8, 0, 0} it is atan2(8, 0), or
    // 90.
    const float yaw = std::atan2(toward.x - from.x, toward.z - from.z) / radians(1.0f);
    return townsperson(scene, name, kind, from).facing(yaw).follows(start);
}

Speaker speakerFor(const Npc& who, const char* shownAs) {
    // The voice follows from the model, so another Folk brings another voice.
    return {shownAs, &voiceOfModel(who.record.modelID), who.name().text};
}

}  // namespace

Npc& townsperson(Scene& scene, Name name, Folk kind, const xVec3& ground) {
    return scene.npc(std::move(name), folkModel(scene, kind)).at(ground);
}

Npc& walker(Scene& scene, const std::string& name, Folk kind, const std::vector<xVec3>& stops,
            PathEnds ends) {
    // The second stop sets the first heading, so a list of fewer than two throws
    // std::out_of_range.
    return setOff(scene, name, kind, addPath(scene, name + " PATH", stops, ends), stops.at(1));
}

Npc& stroller(Scene& scene, const std::string& name, Folk kind, const std::vector<xVec3>& corners) {
    return setOff(scene, name, kind, addRoundedLoop(scene, name + " PATH", corners), corners.at(1));
}

Npc& wanderer(Scene& scene, const std::string& name, Folk kind, const xVec3& center, float radius) {
    const MovePoint& home =
        scene.movePoint(name + " HOME").at(center).zone(radius).waits(timeInZone);
    return townsperson(scene, name, kind, center).follows(home);
}

TalkBox& chats(Scene& scene, Npc& who, const char* shownAs, const Pages& pages) {
    const std::string name = who.name().text + " CHAT";
    const TaskBox& chat = task(scene, name, speakerFor(who, shownAs), {.greeting = pages});
    who.talksFrom(chat, chat);
    // The call to task() has to come first, as it makes this box: for DIGBY, "DIGBY CHAT TALK".
    return scene.find<TalkBox>(name + " TALK");
}

Talk remark(Scene& scene, const std::string& name, const Npc& who, const char* shownAs,
            const std::string& line, float seconds) {
    return {hint(scene, name, line, seconds).box.with(who),
            speech(scene, name + " SPEECH", speakerFor(who, shownAs), {line})};
}

TaskBox& givesTask(Scene& scene, Npc& who, const char* shownAs, const TaskLines& lines,
                   const Pages& afterwards) {
    const Speaker speaker = speakerFor(who, shownAs);
    TaskBox& box = task(scene, who.name().text + " TASK", speaker, lines);
    // Without pages there is no second box to pass on to.
    if (!afterwards.empty()) {
        box.then(task(scene, who.name().text + " AFTERWARDS", speaker, {.greeting = afterwards}));
    }
    who.talksFrom(box, box);
    return box;
}

}  // namespace sample

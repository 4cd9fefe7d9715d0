/*
 * Records a run as lines of JSON. Observer callbacks for events, sounds and frame ends each append
 * one object, stamped with the host's frame number, to a single shared stream. Strings and floats
 * go through the json overloads, so a line stays valid whatever bytes or non-finite values the
 * game holds. A retrace hook flushes the stream and checks it for failure, so the callbacks
 * themselves do no error handling.
 */
#include "app/trace.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/base/report.h"
#include "platform/host/clock.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace app {
namespace {

std::ofstream file;

/// Names come from the disc, and may hold any byte.
std::string json(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        const bool plain =
            character >= ' ' && character <= '~' && character != '"' && character != '\\';
        char escape[8];
        std::snprintf(escape, sizeof escape, plain ? "%c" : "\\u%04x", static_cast<u8>(character));
        quoted += escape;
    }
    return quoted + '"';
}

/// With the fewest digits that give the same float back.
std::string json(float number) {
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    // JSON has no literal for infinity or NaN, so both become null.
    return std::isfinite(number) ? std::string(digits, written.ptr) : "null";
}

std::string json(const xVec3& v) {
    return "[" + json(v.x) + "," + json(v.y) + "," + json(v.z) + "]";
}

// An empty string stands for a missing model, animation, state or state name, so the caller can
// quote the result unchecked.
const char* animationOf(const xModelInstance* model) {
    const xAnimState* state = model && model->anim ? model->anim->singles[0].state : nullptr;
    return state && state->name ? state->name : "";
}

void writeEvent(const xBase* from, const xBase* to, Event event) {
    file << R"({"frame":)" << host::frame()            //
         << R"(,"event":)" << static_cast<u32>(event)  //
         << R"(,"to":)" << (to ? to->id : 0)           //
         << R"(,"from":)" << (from ? from->id : 0) << "}\n";
}

void writeSound(u32 soundID, u32 handle) {
    file << R"({"frame":)" << host::frame()  //
         << R"(,"sound":)" << soundID        //
         << R"(,"handle":)" << handle << "}\n";
}

// The position is that of the model's frame; without a model a default xVec3 is written, and
// without a scene the code text of ID 0.
void writeFrame() {
    const zPlayerRecord& player = globals.player;
    const xModelInstance* model = player.ent.model;
    const u32 scene = globals.sceneCur ? globals.sceneCur->sceneID : 0;
    file << R"({"frame":)" << host::frame()                                    //
         << R"(,"scene":)" << json(SceneCodeText(scene).text)                  //
         << R"(,"mode":)" << static_cast<s32>(zGameModeGet())                  //
         << R"(,"character":)" << static_cast<s32>(gCurrentPlayer)             //
         << R"(,"pos":)" << json(model ? xModelGetFrame(model).pos : xVec3())  //
         << R"(,"anim":)" << json(animationOf(model))                          //
         << R"(,"health":)" << player.health                                   //
         << R"(,"shinies":)" << player.shinies << "}\n";
}

}  // namespace

void startTrace(const std::string& path) {
    // Flushed every frame, so that a crash leaves the trace that led up to it.
    const auto flush = [path] {
        if (!file.flush()) {
            reportFatal("%s: cannot write the trace: %s", path.c_str(), std::strerror(errno));
        }
    };
    // A failed open sets the stream's fail bit, so the flush right after it reports a bad path
    // before any hook or observer is registered. The lambda holds its own copy of the path because
    // the hook outlives this call.
    file.open(path);
    flush();
    host::addRetraceHook(flush);
    zObserverAdd({.onEvent = writeEvent, .onFrameEnd = writeFrame, .onSound = writeSound});
}

}  // namespace app

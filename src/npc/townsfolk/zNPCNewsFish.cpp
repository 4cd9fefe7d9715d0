/*
 * Runs the news presenter: plays his lines one at a time, moves his jaw to them, turns him to the
 * camera and draws him again as a picture that slides over the screen. A line enters through `say`
 * or `SpeakStart` and, unless it has to wait in `snd_queued`, sets `snd_handle` and `jaw_data`. In
 * `Process`, `followLine` moves the mouth by these two and clears them once the line is over, and
 * `slide` then takes the picture in or out by whether `jaw_data` is still set. `Init` has to run
 * before `say`, which reads the hashes that it fills.
 */
#include "npc/townsfolk/zNPCNewsFish.h"

#include "foundation/math/basic_rect.h"
#include "foundation/math/xMatrix.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xJaw.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"

#include <climits>

// An entry's place is its `say_enum` value: entry 30 is `fab1006`, as `FAB1006` is 30. The size
// comes from the enum, so a table with an entry left out would still compile, with the later lines
// shifted by one and a null at the end for `Init` to hash.
const char* const news_fish_audio[zNPCNewsFish::lineCount] = {
    newsLine::fab1001,  newsLine::fab1002,  newsLine::fab1003,  newsLine::fab1004,
    newsLine::fab1011,  newsLine::fab1017,  newsLine::fab1018,  newsLine::fab1019,
    newsLine::fab1020,  newsLine::fab1021,  newsLine::fab1022,  newsLine::fab1023,
    newsLine::fab1025,  newsLine::fab1029,  newsLine::fab1030,  newsLine::fab1032,
    newsLine::fab1033,  newsLine::fab1034,  newsLine::fab1035,  newsLine::fab1038,
    newsLine::fab1046,  newsLine::fab1047,  newsLine::fab1049,  newsLine::fab1073,
    newsLine::fab1074,  newsLine::fab1076,  newsLine::fab1077,  newsLine::fab1078,
    newsLine::fab1079,  newsLine::fab1080,  newsLine::fab1006,  newsLine::fab1012,
    newsLine::fab1016,  newsLine::fab1024,  newsLine::fab1026,  newsLine::fab1065,
    newsLine::fab1039A, newsLine::fab1039B, newsLine::fab1039C, newsLine::fab1055,
    newsLine::fab1040,  newsLine::fab1053,  newsLine::fab1081A, newsLine::fab1081B,
    newsLine::fab1042,  newsLine::fab1045,  newsLine::fab1056,  newsLine::fab1064,
    newsLine::fab1050,  newsLine::fab1007,  newsLine::fab1007B, newsLine::fab1031,
    newsLine::fab1082A, newsLine::fab1082B, newsLine::fab1010,  newsLine::fab1027,
    newsLine::fab1037,  newsLine::fab1052,  newsLine::fab1067,  newsLine::fab1014,
    newsLine::fab1008,  newsLine::fab1036,  newsLine::fab1041A, newsLine::fab1041B,
    newsLine::fab1054,  newsLine::fab1013,  newsLine::fab1009,  newsLine::fab1028,
    newsLine::fab1051,  newsLine::fab1072,  newsLine::fab1083,
};
u32 news_fish_audio_hash[zNPCNewsFish::lineCount];

namespace {

using SayFlag = zNPCNewsFish::SayFlag;

// Below this the mouth counts as shut. A line is over only when its sound has ended and the mouth
// is shut as well.
constexpr float closedJaw = 0.001f;
constexpr float linePitch = 0.0f;

/// The picture is drawn as if seen from the origin along +Z, into a rectangle a screen wide.
constexpr xVec3 pictureTarget = {0.0f, 0.0f, 1.0f};
constexpr xVec3 pictureEye = {0.0f, 0.0f, 0.0f};
constexpr float pictureExtent = 1.0f;

/// A limit that nobody will want to go past.
constexpr float unbounded = 1e9f;

bool cutsceneIsPlaying() {
    return globals.cutsceneMgr && globals.cutsceneMgr->cutscene;
}

}  // namespace

void zNPCNewsFish::Init(xEntAsset* entAsset) {
    zNPCVillager::Init(entAsset);
    reset_guard = false;
    flg_screen = {};
    screen = {};
    for (int line = 0; line < lineCount; ++line) {
        news_fish_audio_hash[line] = xStrHash(news_fish_audio[line]);
    }
}

/// So that the fights can have him speak from anywhere.
void zNPCNewsFish::PostSetup() {
    xUpdateCull_SetCB(globals.updateMgr, this, xUpdateCull_AlwaysTrueCB, nullptr);
}

/// The fights reset him as they reset themselves, so a second reset in one frame is left out.
void zNPCNewsFish::Reset() {
    if (reset_guard) {
        return;
    }
    // Until `Process` has run again, a further reset does nothing, even if a line was started in
    // between.
    reset_guard = true;
    snd_handle = snd_current = snd_queued = 0;
    jaw_data = nullptr;
    tmr_jaw = 0.0f;
    screen.shown = 0.0f;
    zNPCVillager::Reset();
    // With all counts back at 0, a pick from a list may again choose any of its lines.
    reset_said();

    xDebugAddTweak("NPC|zNPCNewsFish|screen|on screen|x", &screen.onScreen.x, -5.0f, 5.0f);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|on screen|y", &screen.onScreen.y, -5.0f, 5.0f);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|off screen|x", &screen.offScreen.x, -5.0f, 5.0f);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|off screen|y", &screen.offScreen.y, -5.0f, 5.0f);
    // `Render` multiplies all three axes by the size, so a size of 0 would shrink the picture to a
    // point. The lower limit keeps it above that.
    xDebugAddTweak("NPC|zNPCNewsFish|screen|size", &screen.size, 0.0001f, unbounded);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|rotation", &screen.rotation, -unbounded, unbounded);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|appearSpeed", &screen.appearSpeed, 0.0f, unbounded);
    xDebugAddTweak("NPC|zNPCNewsFish|screen|disappearSpeed", &screen.disappearSpeed, 0.0f,
                   unbounded);
}

/// Neither the villager's step nor the common one: he does not move, collide or think.
void zNPCNewsFish::Process(xScene*, float dt) {
    reset_guard = false;
    if (flg_misc.has(NpcMiscFlag::Scaled)) {
        ModelScaleSet(cfg_npc->ScaleModel);
    }
    faceCamera();
    // Goes before `slide`, so that a line that ends in this frame already sends the picture out,
    // and a queued one that starts keeps it in.
    followLine(dt);
    if (flg_screen.has(NewsScreenFlag::OnScreen)) {
        slide(dt);
    }
}

// Only the horizontal direction to the camera counts, so he turns but does not tilt. With the
// camera along +Z, `at` is (0, 0, 1) and `right` is Y cross Z, which is (1, 0, 0).
void zNPCNewsFish::faceCamera() {
    xVec3 toCamera;
    NPCC_ds2_toCam(Pos(), &toCamera);
    xMat4x3& mat = xEntGetFrame(this);
    mat.up = g_Y3;
    mat.at = toCamera.horizontal().normal();
    mat.right = mat.up.cross(mat.at);  // The other order would mirror him.
    frame->mode.set({FrameMode::KeepModelPosition, FrameMode::KeepModelRotation});
}

/// Moves his mouth with the line, and starts the one that waits once it is over. A cutscene
/// silences him.
void zNPCNewsFish::followLine(float dt) {
    float jaw = 0.0f;
    if (jaw_data) {
        tmr_jaw += dt;
        jaw = xJaw_EvalData(jaw_data, tmr_jaw);
    }
    // Written in silent frames too, with 0, so that the mouth does not stay open after a line.
    if (xAnimSingle* single = AnimCurSingle()) {
        single->bilinear[0] = jaw;
    }
    if (!jaw_data) {
        return;
    }
    if (globals.cutsceneMgr) {
        SpeakStop();
    } else if (jaw < closedJaw && !xSndIsPlayingByHandle(snd_handle)) {
        snd_handle = snd_current = 0;
        jaw_data = nullptr;
        // The sound has ended by now, so `SpeakStart` finds nobody talking and plays the waiting
        // line at once.
        if (snd_queued != 0) {
            SpeakStart(snd_queued, 0, -1);
            snd_queued = 0;
        }
    }
}

/// In while he speaks, out while he is silent.
void zNPCNewsFish::slide(float dt) {
    // At the default speeds of 5 and 1 he is fully in after a fifth of a second and takes a whole
    // second to leave.
    if (jaw_data) {
        model->flags.set(ModelFlag::Evaluate);
        screen.shown = std::min(screen.shown + screen.appearSpeed * dt, 1.0f);
    } else {
        screen.shown -= screen.disappearSpeed * dt;
        if (screen.shown < 0.0f) {
            screen.shown = 0.0f;
        } else {
            model->flags.set(ModelFlag::Evaluate);
        }
    }
    // A blend of the two places. With the defaults and `shown` at 0.5, x is 0.585 * 0.5 + 1.0 *
    // 0.5 = 0.7925 and y is 0.075 * 0.5 + 0.35 * 0.5 = 0.2125.
    screen.current = screen.onScreen * screen.shown + screen.offScreen * (1.0f - screen.shown);
}

void zNPCNewsFish::Render() {
    xNPCBasic::Render();
    if (cutsceneIsPlaying() || !flg_screen.has(NewsScreenFlag::OnScreen)) {
        return;
    }

    // The light kit and the render state are noted here and put back at the end, or whatever is
    // drawn next would inherit the picture's.
    xLightKit* const lights = gLastLightKit;
    xLightKit_Enable(nullptr, globals.world);
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(RenderPreset::NewsScreen);

    // The frame carries only rotation and size, about the origin. Where the picture lands on the
    // screen comes from `where` alone.
    xMat3x3 turned;
    xMat3x3RotZ(turned, screen.rotation);
    xMat4x3 onScreen;
    onScreen.right = turned.right * screen.size;
    onScreen.up = turned.up * screen.size;
    onScreen.at = turned.at * screen.size;
    onScreen.pos = g_O3;
    const basic_rect<float> where = {screen.current.x, screen.current.y, pictureExtent,
                                     pictureExtent};

    // His second instance goes first, so that he is drawn over it. Each keeps its place in the
    // world.
    for (xModelInstance* instance : {model->next, model}) {
        if (!instance) {
            continue;
        }
        const xMat4x3 placed = xModelGetFrame(instance);
        xModelSetFrame(instance, onScreen);
        xModelRender2D(instance, where, pictureTarget, pictureEye);
        xModelSetFrame(instance, placed);
    }

    zRenderState(previous);
    xLightKit_Enable(lights, globals.world);
}

// The handle alone does not tell, since it keeps its value after the sound has ended.
bool zNPCNewsFish::IsTalking() const {
    return snd_handle != 0 && xSndIsPlayingByHandle(snd_handle);
}

// With both flags `Interrupt` wins, and it drops a waiting line too, because `SpeakStop` empties
// the queue. With neither, the call fails while he talks.
bool zNPCNewsFish::say(say_enum which, Flags<SayFlag> flags) {
    const u32 id = news_fish_audio_hash[static_cast<int>(which)];
    if (IsTalking()) {
        if (id == snd_current) {
            return false;
        }
        if (flags.has(SayFlag::Interrupt)) {
            SpeakStop();
        } else if (flags.has(SayFlag::Queue)) {
            if (snd_queued != 0 && snd_queued != snd_current) {
                return false;
            }
            snd_queued = id;
            return true;
        } else {
            return false;
        }
    }
    play(id);
    return true;
}

// The first pass finds the lowest count among the eligible lines and how many share it; the second
// walks to the one drawn. With count/seen of 2/1, 1/1 and 1/1, entry 0 sits out, `least` is 1 and
// there are two candidates, so a `pick` of 1 passes over entry 1 and says entry 2.
int zNPCNewsFish::say(const say_enum* list, unsigned long count, Flags<SayFlag> flags, int max) {
    if (count == 0) {
        return -1;
    }
    if (count == 1) {
        SaidData& only = get_said(list[0]);
        // Afterwards `count` is one ahead of `seen`, so the next pick from a longer list with this
        // line in it leaves it out.
        only.seen = only.count;
        if (!say(list[0], flags)) {
            return -1;
        }
        ++only.count;
        return 0;
    }

    // A line is eligible unless it was said since a pick last weighed it.
    const auto eligible = [](const SaidData& record) { return record.count == record.seen; };
    s32 least = INT_MAX;
    int candidates = 0;
    for (unsigned long entry = 0; entry < count; ++entry) {
        const SaidData& record = get_said(list[entry]);
        if (eligible(record) && record.count < least) {
            least = record.count;
            candidates = 0;
        }
        candidates += eligible(record) && record.count == least;
    }
    if (max >= 0 && least >= max) {
        return -1;
    }
    int pick =
        candidates > 0 ? static_cast<int>((xrand() >> 13) % static_cast<u32>(candidates)) : -1;

    // Every record is brought up to date, so that only the line said now sits out the next pick.
    int result = -1;
    for (unsigned long entry = 0; entry < count; ++entry) {
        SaidData& record = get_said(list[entry]);
        // Has to be read before `seen` is updated, or every line would look eligible.
        const bool wasEligible = eligible(record);
        record.seen = record.count;
        // `--pick` must stay last: the tests before it keep lines that are no candidates from
        // using up the draw.
        const bool chosen = wasEligible && record.count <= least && pick >= 0 && --pick == -1;
        // A line that `say` refuses is not counted and stays eligible.
        if (chosen && say(list[entry], flags)) {
            ++record.count;
            result = static_cast<int>(entry);
        }
    }
    return result;
}

void zNPCNewsFish::reset_said() {
    for (SaidData& record : said) {
        record = {};
    }
}

/// A talk box that plays the line itself hands over its sound.
void zNPCNewsFish::SpeakStart(u32 soundID, u32 soundHandle, int) {
    // `SpeakStop` has to come first, because it clears the fields that are set next. It leaves
    // `snd_current` at 0, so `say` does not recognise a sound handed over here as the line
    // playing.
    if (soundHandle != 0) {
        SpeakStop();
        snd_handle = soundHandle;
        tmr_jaw = 0.0f;
        jaw_data = xJaw_FindData(soundID);
    } else if (IsTalking()) {
        if (snd_queued != snd_current) {
            snd_queued = soundID;
        }
    } else {
        play(soundID);
    }
}

void zNPCNewsFish::SpeakStop() {
    if (IsTalking()) {
        xSndStop(snd_handle);
    }
    snd_current = snd_queued = snd_handle = 0;
    jaw_data = nullptr;
}

// Stops nothing itself: both callers get here only when he is not talking.
void zNPCNewsFish::play(u32 soundID) {
    snd_handle = xSndPlay(soundID, 1.0f, linePitch, xSndPriorityNormal, {}, nullptr,
                          sound_category::Speech, 0.0f);
    tmr_jaw = 0.0f;
    jaw_data = xJaw_FindData(soundID);
    snd_current = soundID;
}

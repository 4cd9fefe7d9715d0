/// The BzzT, the hovering robot with a death ray, and the scene's dance party: once the player has
/// kept out of trouble near alert BzzTs for a while, every one of them stops to dance under a
/// turning fan of light.

#include "enemies/fodder/zNPCTypeFodder.h"

#include "effects/containers/TempArray.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"

NPCLaser zNPCFodBzzt::laser;
RwRaster* zNPCFodBzzt::rast_discoLight = nullptr;
// What is left of the running dance; negative when there is none. Alert BzzTs join while it is 0
// or more.
float zNPCFodBzzt::tmr_hokeypokey = -1.0f;
float zNPCFodBzzt::tmr_nexthokey = -1.0f;
// How many BzzTs hold an alert goal. Enter adds one and Exit takes it off, but Suspend leaves it
// alone, so a BzzT that is dancing still counts and keeps the party going.
int zNPCFodBzzt::cnt_alerthokey = 0;

// Raised once in a dance to ask for the dance sound; the first dancer to see it plays the sound
// and lowers it, so only one is heard.
bool g_needMusician = false;
bool g_somebodyplay = false;

namespace {

constexpr const char* rayTexture = npcTexture::fodBzztDeathRay;
constexpr const char* discoTexture = npcTexture::fodBzztDisco;
constexpr RwRGBA rayStart = {0, 255, 0, 255};
constexpr RwRGBA rayEnd = {0, 204, 0, 0};
constexpr float rayScrollV = 10.0f;  ///< Repeats of the texture a second, along the beam.
constexpr float rayRadiusStart = 0.01f;
constexpr float rayRadiusEnd = 0.3f;

// The dance party. Seconds.
constexpr float partyWait = 16.0f;
constexpr float partyWaitSpread = 4.0f;
constexpr float danceLength = 5.0f;
constexpr float danceSpread = 1.25f;
/// The cue is asked for near the end of a dance, and forgotten nearer still.
constexpr float cueAt = 1.0f;
constexpr float cueForgottenAt = 0.5f;
/// So soon after a hurt, nobody dances.
constexpr float hurtTooRecently = 0.25f;
/// The player keeps control in spirit while only these take it away.
constexpr Flags<zControlOwner> stillInControl = {zControlOwner::SpareLow,
                                                 zControlOwner::Springboard};

// The disco light: a fan under a bright point above the robot.
constexpr float discoColourSeconds = 0.75f;
constexpr float discoHeight = 1.75f;
constexpr float discoRimHeight = 1.0f;
constexpr float discoRimRadius = 0.2f;
constexpr int discoRimPoints = 8;
constexpr xVec2 discoScroll = {-0.2f, -0.2f};

// From 14 to 18 seconds, as the spread reaches half of 4 to either side.
float nextPartyWait() {
    return partyWait + partyWaitSpread * (xurand() - 0.5f);
}

// Any one of these ends a dance or starts the wait over: a dead player, a fresh hurt, control
// taken by an owner not listed above, or no BzzT on alert.
bool partyPooped() {
    const zPlayerRecord& player = globals.player;
    return player.health < 1 || player.damageCooldown > hurtTooRecently ||
           player.controlOff.without(stillInControl).any() || zNPCFodBzzt::cnt_alerthokey < 1;
}

u8 randomFull() {
    return (xrand() & 1) ? 255 : 0;
}

}  // namespace

// The timers, the cue and the disco raster are shared, so each BzzT that is initialized sets them
// back for all of them.
void zNPCFodBzzt::Init(xEntAsset* entAsset) {
    fodderKind::Init(*this, entAsset);
    laser.Prepare();
    ++g_cnt_fodbzzt;
    tmr_hokeypokey = -1.0f;
    tmr_nexthokey = -1.0f;
    g_needMusician = false;
    rast_discoLight = nullptr;
}

// The table is shared by every BzzT, and its attack goes on for as long as the alert does.
void zNPCFodBzzt::Setup() {
    zNPCCommon::Setup();
    if (xAnimTable* table = AnimGetTable()) {
        if (xAnimState* attack = xAnimTableGetState(table, animState::attack01)) {
            attack->flags.clear(AnimStateFlag::Once);
            attack->flags.set(AnimStateFlag::Loop);
        }
    }
    // The laser is shared too; once it has a texture, later BzzTs leave its settings as they are.
    if (!laser.TextureGet()) {
        laser.TextureSet(NPCC_FindRWRaster(rayTexture));
        laser.ColorSet(rayStart, rayEnd);
        laser.UVScrollSet(0.0f, rayScrollV);
        laser.RadiusSet(rayRadiusStart, rayRadiusEnd);
    }
    if (!rast_discoLight) {
        rast_discoLight = NPCC_FindRWRaster(discoTexture);
    }
}

void zNPCFodBzzt::Process(xScene* scene, float dt) {
    zNPCRobot::Process(scene, dt);
    // The first BzzT to run after the flag is raised scrolls the shared beam and lowers it, so the
    // texture does not run faster with more BzzTs about.
    if (g_needuvincr_bzzt) {
        g_needuvincr_bzzt = false;
        laser.UVScrollUpdate(dt);
    }
}

void zNPCFodBzzt::RenderExtra() {
    const GoalId active = psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
    if (active == GoalId::AlertFodBzzt) {
        psy_instinct->getGoal<zNPCGoalAlertFodBzzt>(active)->DeathRayRender();
    } else if (active == GoalId::HokeyPokey) {
        DiscoRender();
    }
    zNPCCommon::RenderExtra();
}

void zNPCFodBzzt::ParseINI() {
    fodderKind::ParseINI(*this);
}

void zNPCFodBzzt::SelfSetup() {
    fodderKind::SelfSetup(*this);
}

void zNPCFodBzzt::Stun(float) {
    fodderKind::Stun(*this);
}

u32 zNPCFodBzzt::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return fodderKind::AnimPick(*this, goal, spot, which);
}

// Every 0.75 seconds or so the light takes a new colour and a new place overhead, then fades: with
// 0.375 seconds left its alpha is 127.
void zNPCFodBzzt::DiscoUpdate(float dt) {
    if (tmr_disco < 0.0f) {
        tmr_disco = discoColourSeconds;
        rgba_disco.r = randomFull();
        rgba_disco.g = randomFull();
        // Blue is forced on when red and green are both off, so the light never comes out black.
        rgba_disco.b = rgba_disco.r == 0 && rgba_disco.g == 0 ? 255 : randomFull();
        rgba_disco.a = 255;
        pos_disco = Pos() + xVec3{xurand() - 0.5f, discoHeight, xurand() - 0.5f};
    } else {
        countDown(tmr_disco, dt);
    }
    rgba_disco.a = static_cast<u8>(255.0f * std::max(0.0f, tmr_disco) / discoColourSeconds);
    uv_disco += discoScroll * dt;
    RANGEWRAP(uv_disco.x, 0.0f, 1.0f);
    RANGEWRAP(uv_disco.y, 0.0f, 1.0f);
    flg_xtrarend.set(ExtraRender::AfterScene);
}

// Draws ten vertices: the bright point, eight rim points 45 degrees apart and the first of them
// again to close the fan. The rim has no alpha, so the light fades out toward it. The rim moves
// with the robot, while the point stays where DiscoUpdate last put it.
void zNPCFodBzzt::DiscoRender() {
    TempArray<RxObjSpace3DVertex> fan(discoRimPoints + 2);
    if (fan.empty()) {
        return;
    }
    RwRGBA rim = rgba_disco;
    rim.a = 0;
    fan[0] = {pos_disco, {}, rgba_disco, uv_disco.x + 0.5f, uv_disco.y};
    const xVec3 middle = Pos() + xVec3{0, discoRimHeight, 0};
    for (int point = 0; point < discoRimPoints; ++point) {
        const xVec3 at = middle + NPCC_ang_toXZDir(point * pi / 4.0f) * discoRimRadius;
        fan[point + 1] = {at, {}, rim, uv_disco.x + 1.0f + 0.125f * point, uv_disco.y + 1.0f};
    }
    fan[discoRimPoints + 1] = fan[1];
    // The closing point shares its place with the first but needs u a whole repeat further on;
    // with the first one's u the last slice would squeeze the texture backwards.
    fan[discoRimPoints + 1].u = uv_disco.x + 2.0f;

    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(RenderPreset::NpcTranslucent);
    RwRenderStateSet(rwState::textureRaster, rast_discoLight);
    if (RwIm3DTransform(fan)) {
        RwIm3DRenderPrimitive(RwPrimitive::TriangleFan);
        RwIm3DEnd();
    }
    zRenderState(previous == RenderPreset::None ? RenderPreset::Plain : previous);
}

void zNPCFodBzzt_ResetDanceParty() {
    zNPCFodBzzt::cnt_alerthokey = 0;
}

// Moves the party on by one frame. The wait must run out undisturbed, for every spoiled frame
// draws it anew; then a dance of 4.375 to 5.625 seconds begins. The wait is redrawn all through
// the dance, so a full one follows it.
void zNPCFodBzzt_DoTheHokeyPokey(float dt) {
    float& dance = zNPCFodBzzt::tmr_hokeypokey;
    float& wait = zNPCFodBzzt::tmr_nexthokey;
    if (partyPooped()) {
        dance = -1.0f;
        wait = nextPartyWait();
        return;
    }
    static bool stepped = false;
    if (!stepped) {
        stepped = true;
        g_somebodyplay = true;
    }
    if (dance >= 0.0f) {
        countDown(dance, dt);
        wait = nextPartyWait();
        // g_somebodyplay stays up until the dance is over, which keeps the cue from being asked
        // for twice.
        if (dance < cueAt && !g_needMusician && !g_somebodyplay) {
            g_needMusician = true;
            g_somebodyplay = true;
            return;
        }
        if (dance < cueForgottenAt) {
            g_needMusician = false;
        }
        return;
    }
    if (wait >= 0.0f) {
        countDown(wait, dt);
    } else {
        dance = danceLength + danceSpread * (xurand() - 0.5f);
    }
    g_somebodyplay = false;
}

// Shifts the value by whole spans until it lies within the range, both ends included: -0.3 in 0 to
// 1 becomes 0.7. An empty range is left alone, as the loops could never end on a step of zero.
void RANGEWRAP(float& value, float low, float high) {
    const float span = std::fabs(high - low);
    if (span <= 0.0f) {
        return;
    }
    while (value < low) {
        value += span;
    }
    while (value > high) {
        value -= span;
    }
}

// The 26 kinds: what each one starts as, and which step moves it.

#include <array>
#include <iterator>

#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/UVAModelInfo.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zFrameClock.h"

namespace {

using enum HazardFlag;
using M = en_hazmodel;

// Serves the `Upd_Mushroom` row twice, as its drift velocity and as its drift acceleration.
constexpr xVec3 rising = {0.0f, 1.0f, 0.0f};

// clang-format off
/// In the order of `en_npchaz`, from `NPC_HAZ_BOOMSMOKE` on.
const HazKind kinds[] = {
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .model = M::BoomSmoke, .uvVel = {0, -5}, .life = 2.5f, .scaleStart = 0.1f, .scaleEnd = 2.0f,
     .update = &NPCHazard::Upd_Explode},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .model = M::BoomBubble, .uvVel = {0, -5}, .life = 2.0f, .scaleStart = 0.0f, .scaleEnd = 1.5f,
     .update = &NPCHazard::Upd_Explode},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::FodBomb, .uvVel = {0, -5}, .life = 0.4f, .scaleStart = 0.3f, .scaleEnd = 2.75f,
     .update = &NPCHazard::Upd_FodBomb},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::CattleProd, .uvVel = {5, -5}, .life = 0.2f, .scaleStart = 0.15f,
     .scaleEnd = 0.5f, .update = &NPCHazard::Upd_CattleProd},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::TubeletBlast, .uvVel = {0, -5}, .life = 1.0f, .scaleStart = 0.25f,
     .scaleEnd = 7.0f, .update = &NPCHazard::Upd_TubeletBlast},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::PuppyNuke, .uvVel = {5, -5}, .life = 0.3f, .scaleStart = 0.5f, .scaleEnd = 2.5f,
     .update = &NPCHazard::Upd_PuppyNuke},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::DuploBlast, .life = 0.75f, .scaleStart = 1.0f, .scaleEnd = 5.0f,
     .spin = HazSpin::HalfTurnish, .update = &NPCHazard::Upd_DuploBoom},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .life = 5.0f, .spin = HazSpin::Random, .driftVel = rising, .driftAccel = rising,
     .update = &NPCHazard::Upd_Mushroom},
    {.flags = {HAZ_FLAG_SHOOTABLE, HAZ_FLAG_EXPIRES},
     .life = 5.0f},
    {.flags = {HAZ_FLAG_SHOOTABLE, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_OPAQUE},
     .model = M::TarShot, .life = 0.25f, .scaleStart = 0.2f, .scaleEnd = 0.25f,
     .staggerMask = 7, .gravity = 7.5f, .update = &NPCHazard::Upd_TTFlight},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES, HAZ_FLAG_OPAQUE},
     .model = M::TarSplat, .life = 4.0f, .scaleStart = 0.2f, .scaleEnd = 1.0f, .scaleNow = 1.0f,
     .update = &NPCHazard::Upd_TTSpill},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .model = M::Steam, .uvVel = {0, 1}, .life = 3.75f, .scaleStart = 0.2f, .scaleEnd = 1.0f,
     .scaleNow = 1.0f, .update = &NPCHazard::Upd_TTStink},
    {.flags = {HAZ_FLAG_SHOOTABLE, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_OPAQUE},
     .model = M::Missile, .life = 0.25f, .scaleStart = 1.0f, .scaleEnd = 1.0f,
     .staggerMask = 7, .gravity = 5.0f, .update = &NPCHazard::Upd_ChuckBomb},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES,
               HAZ_FLAG_UNLIT},
     .model = M::ChuckSplash, .uvVel = {0, -1}, .life = 1.0f, .scaleStart = 0.0f,
     .scaleEnd = 3.0f, .update = &NPCHazard::Upd_ChuckBlast},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .model = M::ChuckSplish, .uvVel = {0, -1}, .life = 1.6f, .lifeJitters = true,
     .scaleStart = 0.2f, .scaleEnd = 1.0f, .gravity = 25.2f, .extra = HazExtra::LaunchUp,
     .update = &NPCHazard::Upd_ChuckBloosh},
    {.flags = {HAZ_FLAG_SHOOTABLE, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_OPAQUE},
     .model = M::Bone, .life = 0.25f, .scaleStart = 0.0f, .scaleEnd = 1.0f,
     .spin = HazSpin::TwoTurns, .staggerMask = 7, .gravity = 0.5f,
     .update = &NPCHazard::Upd_BoneFlight},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .life = 1.0f, .scaleStart = 0.5f, .scaleEnd = 0.5f, .update = &NPCHazard::Upd_BoneBlast},
    {.flags = {HAZ_FLAG_SHOOTABLE, HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS},
     .model = M::SlickBubble, .uvVel = {0, -2}, .life = 0.25f, .scaleStart = 0.0f,
     .scaleEnd = 1.0f, .staggerMask = 7, .gravity = 0.2f, .update = &NPCHazard::Upd_OilBubble},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::OilPuddle, .uvVel = {0, -0.25f}, .life = 10.0f, .scaleStart = 0.2f,
     .scaleEnd = 1.5f, .update = &NPCHazard::Upd_OilOoze},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::OilBurst, .uvVel = {0, -0.25f}, .life = 0.75f, .scaleStart = 0.0f,
     .scaleEnd = 1.75f, .update = &NPCHazard::Upd_OilBurst},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::OilGlob, .uvVel = {-1, -2}, .life = 1.2f, .lifeJitters = true,
     .scaleStart = 0.1f, .scaleEnd = 0.55f, .driftAccel = {0.0f, 1.2f, 0.0f},
     .update = &NPCHazard::Upd_OilGlob},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES},
     .model = M::Cloud, .life = 7.5f, .scaleStart = 0.0f, .scaleEnd = 1.0f,
     .spin = HazSpin::EighthTurn, .extra = HazExtra::StormCloud,
     .update = &NPCHazard::Upd_MonCloud},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES, HAZ_FLAG_OPAQUE},
     .life = 2.5f, .scaleStart = 1.0f, .scaleEnd = 1.0f, .spin = HazSpin::Random,
     .gravity = 7.5f, .extra = HazExtra::FunFragment, .update = &NPCHazard::Upd_FunFrag},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS, HAZ_FLAG_EXPIRES},
     .model = M::TikiThunder, .life = 0.25f, .scaleStart = 0.1f, .scaleEnd = 5.0f,
     .spin = HazSpin::HalfTurnish, .update = &NPCHazard::Upd_TikiThunder},
    {.flags = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES, HAZ_FLAG_OPAQUE},
     .model = M::RoboBits, .life = 0.25f, .scaleStart = 0.00001f, .scaleEnd = 1.0f,
     .spin = HazSpin::Tumble, .update = &NPCHazard::Upd_RoboBits},
    {.flags = {HAZ_FLAG_UVANIM, HAZ_FLAG_PHYSICAL, HAZ_FLAG_EXPIRES, HAZ_FLAG_UNLIT},
     .model = M::VisSplashWave, .uvVel = {0, -1}, .life = 0.25f, .scaleStart = 0.0f,
     .scaleEnd = 1.0f, .update = &NPCHazard::Upd_VisSplash},
};
// clang-format on
static_assert(std::size(kinds) == NPC_HAZ_NOMORE - 1);

/// The scrap that a dying robot scatters.
constexpr en_hazmodel g_funfrag_choices[] = {
    M::FragWrench, M::FragJoystick,   M::FragSink,      M::FragDuck,
    M::FragBra,    M::FragHeadphones, M::FragCellphone, M::FragShoe,
};

/// Per step, a yaw of `perSecond` a second one way or `otherWay` the other, by one random bit.
xVec3 coinSpin(float perSecond, float otherWay) {
    // Only the first angle, the yaw, is filled. Dividing by the frame rate makes a rate per second
    // into the turn of a single step, the form in which `storeSpin` hands it on.
    return {((xrand() & coinFlipBit) ? perSecond : otherWay) / framesPerSecond, 0.0f, 0.0f};
}

// Draws the turn once, when the hazard is configured, so a hazard keeps its direction and rate
// from then on. `None` stores nothing at all, while `Random` passes null and leaves the choice of
// angles to `TypData_RotMatStore`.
void storeSpin(NPCHazard& hazard, HazSpin spin) {
    xVec3 angles;
    switch (spin) {
        case HazSpin::None:
            return;
        case HazSpin::Random:
            hazard.TypData_RotMatStore(nullptr);
            return;
        // "pi" spins by pi one way and only a quarter of that the other, as it always has.
        case HazSpin::HalfTurnish:
            angles = coinSpin(pi, -0.25f * pi);
            break;
        case HazSpin::TwoTurns:
            angles = coinSpin(4.0f * pi, -4.0f * pi);
            break;
        case HazSpin::EighthTurn:
            angles = coinSpin(0.25f * pi, -0.25f * pi);
            break;
        case HazSpin::Tumble:
            // Each axis has its own draw, from a full turn a second either way for the yaw down to
            // an eighth of a turn for pitch and roll, so two hazards launched together tumble
            // differently.
            angles =
                xVec3{twoPi * hazSpread(), 0.25f * pi * hazSpread(), 0.25f * pi * hazSpread()} /
                framesPerSecond;
            break;
    }
    hazard.TypData_RotMatStore(&angles);
}

// Only the row marked `HazExtra::StormCloud` comes here, so no other kind takes a shadow cache
// through its configuration. The anchor starts as the zero vector, not as the hazard's position,
// which `ConfigHelper` does not know yet.
void setUpStormCloud(NPCHazard& hazard) {
    hazard.shadowCache = NPCC_ShadowCacheReserve();
    hazard.cloud.speed = 3.0f;
    hazard.cloud.anchor = g_O3;
    hazard.cloud.leash = 10.0f;
}

}  // namespace

// The table has no row for `NPC_HAZ_NONE`, hence the shift by one: kind 1 is `kinds[0]`. Both end
// markers and anything beyond them give null, so callers must test the result or bring a default,
// as `PreCollide` does for gravity. The assertion on the table checks the number of rows but not
// their order; a new kind needs its row at the same place as its enumerator.
const HazKind* hazardKindOf(en_npchaz kind) {
    return kind > NPC_HAZ_NONE && kind < NPC_HAZ_NOMORE ? &kinds[kind - 1] : nullptr;
}

// Gathers the choices whose raw model is present at the front of `loaded` and draws among those,
// so each has the same chance however many are absent. If only the sink and the duck are there,
// `count` is 2 and the draw is between the first two entries.
en_hazmodel NPCHazard::PickFunFrag() const {
    // Left uninitialised: only the first `count` entries may be read.
    std::array<en_hazmodel, std::size(g_funfrag_choices)> loaded;
    std::size_t count = 0;
    for (const en_hazmodel choice : g_funfrag_choices) {
        if (hazardRawModel(choice)) {
            loaded[count++] = choice;
        }
    }
    // With none of them, the first model stands in, and fails if it is missing too.
    return count == 0 ? en_hazmodel{0} : loaded[xRandomIndex(static_cast<s32>(count))];
}

// Gives a record everything that its table row says, in a fixed order: kind and flags, then the
// model, then life, scales, spin and drift. On false the record is already marked for recycling,
// and `hazardKickNew` discards it too. An unknown kind changes nothing else, but a missing model
// is found only after the new kind and flags are in place. The life set here is a default from the
// table; `lifeTotal` is not touched.
bool NPCHazard::ConfigHelper(en_npchaz newKind) {
    const HazKind* const row = hazardKindOf(newKind);
    if (!row) {
        MarkForRecycle();
        return false;
    }
    kind = newKind;
    // Only adds bits. Flags left from an earlier kind are not cleared here, so a record that is
    // used again must have lost them before this call.
    flags.set(row->flags | Flags<HazardFlag>{HAZ_FLAG_UPDATE, HAZ_FLAG_VISIBLE});

    // Fragments draw their model anew for each hazard and ignore the row's own. Rows without a
    // model, such as the one for `Upd_BoneBlast`, leave this empty; they skip the model block and
    // still succeed.
    const std::optional<en_hazmodel> shown =
        row->extra == HazExtra::FunFragment ? PickFunFrag() : row->model;
    if (shown) {
        // A model that the scene does not have is a failure, unlike a model whose instances are
        // all in use.
        if (!hazardRawModel(*shown)) {
            MarkForRecycle();
            return false;
        }
        // A model that has no free instance leaves the hazard running, unseen.
        GrabModel(*shown);
        // Inside the model block because the scrolling record is looked up by the model; a kind
        // with the flag but no model would get none.
        if (flags.has(HAZ_FLAG_UVANIM)) {
            uvaInfo = GetUVAInfo(*shown, row->uvVel.x, row->uvVel.y);
        }
    }

    // With jitter, hazards of the same kind started together do not all end in the same step.
    lifeLeft = row->lifeJitters ? jittered(row->life) : row->life;
    scaleStart = row->scaleStart;
    scaleEnd = row->scaleEnd;
    // A row may open at a size other than its starting scale: the tar splat has a `scaleStart` of
    // 0.2 but a `scaleNow` of 1.0 until its step changes it.
    scaleNow = row->scaleNow.value_or(row->scaleStart);
    // Needs nothing from the model, so a hazard that runs unseen gets its spin as well.
    storeSpin(*this, row->spin);
    // A row that gives no mask leaves it at zero, and `StaggeredCollide` then goes through its
    // phases without sweeping.
    arc.staggerMask = row->staggerMask;
    drift = {row->driftVel, row->driftAccel};
    switch (row->extra) {
        case HazExtra::LaunchUp:
            // Only a unit vector straight up, which whoever starts the hazard can replace before
            // the first step.
            arc.velocity = g_Y3;
            break;
        case HazExtra::StormCloud:
            setUpStormCloud(*this);
            break;
        case HazExtra::None:
        // Has had its effect already, in the choice of the model above.
        case HazExtra::FunFragment:
            break;
    }
    return true;
}

// Spreads the unit random number evenly about zero: 0.5 gives 0, 0.75 gives 0.5.
float hazSpread() {
    return 2.0f * (xurand() - 0.5f);
}

// Never zero, unlike `hazSpread`, so it can pick a side without cancelling what it multiplies.
float hazSign() {
    return (xrand() & coinFlipBit) ? 1.0f : -1.0f;
}

// Counts down and comes due when it passes below zero. From a counter of 0 with a period of 4, the
// first call is due and sets 3, the next three answer false, and the fifth is due again. A counter
// that starts at zero thus acts on the very first call. The caller owns the counter and must keep
// it between calls.
bool hazPaced(s32& counter, s32 period) {
    if (--counter >= 0) {
        return false;
    }
    counter = period - 1;
    return true;
}

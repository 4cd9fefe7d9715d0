/// What the five kinds of tiki share: creation, events, carrying, damage and drawing, and the
/// module's frame step.

#include "enemies/tiki/zNPCTiki.h"

#include <cassert>

#include "collision/level/iCollide.h"
#include "collision/response/xEntCollis.h"
#include "effects/game/zFXPopper.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "platform/base/convert.h"
#include "render/anim/iAnim.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// The names of the tikis' animation states, and their hashes.
constexpr const char* g_strz_tikianim[] = {animState::unknown, animState::idle01};
// All zero until ZNPC_Tiki_Startup hashes the names, slot for slot with the table above.
u32 g_hash_tikianim[std::size(g_strz_tikianim)] = {};
constexpr int tikiIdleAnim = 1;
/// What the idle state tells whoever reads a state's user word.
constexpr u32 tikiIdleUserFlags = 1;

/// The first scene parameter of Visible and Invisible that asks for the popping effect.
constexpr int popParameter = 77;

/// While the player lacks control for any of these, tikis never fade before the camera.
constexpr Flags<zControlOwner> cameraFadeOwners = {
    zControlOwner::Death,    zControlOwner::Event,      zControlOwner::TalkBox,
    zControlOwner::Taxi,     zControlOwner::BusStop,    zControlOwner::TeleportBox,
    zControlOwner::SpareLow, zControlOwner::FlyThrough, zControlOwner::Bungee};
/// Closer than this in front of the camera, a tiki fades out.
constexpr float fadeDepth = 1.5f;
// A full fade takes a third of a second: at 60 frames a second each frame changes alpha by 0.05,
// so twenty frames go from 1 to 0.
constexpr float fadeRate = 3.0f;  ///< Alpha a second.
// Stands in for the measured depth. It must stay above `fadeDepth`, so that the test in
// tikiFadeBeforeCamera chooses fading in.
constexpr float depthWithoutControl = 2.0f;

/// A child's bottom this close above a tiki's top rests on it.
constexpr float restingGap = 0.2f;

bool asksForPop(EventParams params) {
    // Event parameters are floats, so half is added before the conversion to a whole number. An
    // event without parameters never pops, which also keeps the callers from reading params[1] and
    // params[2] then.
    return params.present() && saturate<int>(params[0] + 0.5f) == popParameter;
}

void showTiki(zNPCTiki& tiki, EventParams params) {
    xEntShow(&tiki);
    if (asksForPop(params)) {
        zFXPopOn(tiki, params[1], params[2]);
    }
}

void hideTiki(zNPCTiki& tiki, EventParams params) {
    // The effect is asked for while the tiki is still visible, before xEntHide below. A tiki that
    // is already hidden does not pop a second time.
    if (xEntIsVisible(&tiki) && asksForPop(params)) {
        zFXPopOff(tiki, params[1], params[2]);
    }
    xEntHide(&tiki);
}

/// A stone tiki takes only these.
bool breaksStone(NpcDamage type) {
    // Melee is not among these, so a stone tiki shrugs off a plain hit. DamagingSurface has to be,
    // or fall() could not break a stone tiki on hurting ground.
    switch (type) {
        case NpcDamage::Instakill:
        case NpcDamage::QuietKill:
        case NpcDamage::Missile:
        case NpcDamage::ThunderBlast:
        case NpcDamage::DamagingSurface:
            return true;
        default:
            return false;
    }
}

/// Takes the tiki's animation away from its player: the tiki plays the first file of the state
/// that its player starts in, itself, and only now and then.
void takeOwnAnimation(zNPCTiki& tiki) {
    xAnimPlay* play = tiki.model->anim;
    const xAnimSingle* single = play ? &play->singles[0] : nullptr;
    const xAnimFile* file = single && single->state ? single->state->file : nullptr;
    // Each link from the player to the key data is checked in turn. The bone count must match too,
    // because stepOwnAnim writes one matrix for each animated bone into this model.
    if (!file || !file->raw || !file->raw[0].keys ||
        iAnimBoneCount(file->raw[0].keys) != tiki.model->boneCount) {
        // Here the player keeps the model. Reset wipes the pause flag along with the others, so it
        // is the null `anim_own` that lasts and makes stepOwnAnim return at once.
        tiki.anim_own = nullptr;
        tiki.flg_tiki.set(TikiFlag::OwnAnimPaused);
        return;
    }
    tiki.anim_own = file->raw[0].keys;
    // Read before the player is let go, so that the tiki's own clock carries on from the player's
    // value.
    tiki.tmr_ownAnim = single->zoru;
    // From here on stepOwnAnim alone poses the bones, and only while the tiki is not paused.
    tiki.model->anim = nullptr;
    tiki.flg_tiki.clear(tikiOwnAnimMask);
}

// Guards the casts in zNPCTiki_PickTikisToAnimate, which are valid only for an entity of the tiki
// family.
bool isTikiContact(const xCollis& contact) {
    return contact.hit() && isTiki(contact.object);
}

}  // namespace

bool tikiFadeBeforeCamera(xModelInstance& model, const xVec3& centre) {
    const xMat4x3& camera = globals.camera.matrix;
    // The depth is measured along the camera's forward axis, not as a distance. A tiki behind the
    // camera has a negative depth and so fades out as well.
    const float depth = globals.player.controlOff.hasAny(cameraFadeOwners)
                            ? depthWithoutControl
                            : (centre - camera.pos).dot(camera.at);
    const float change = fadeRate * globals.frameStep;
    model.alpha = depth < fadeDepth ? model.alpha - change : std::min(1.0f, model.alpha + change);
    // False comes only once alpha would drop below zero. With alpha at 0.02 and a step of 0.05 it
    // is set to 0 and the tiki is not drawn; when the depth grows again it climbs from there, up
    // to 1 at most.
    if (model.alpha < 0.0f) {
        model.alpha = 0.0f;
        return false;
    }
    return true;
}

// All five kinds become the same class and differ by the type handed to the constructor. Any other
// type yields null, which the caller has to expect.
xFactoryInst* ZNPC_Create_Tiki(u32 type, VrzMemGrow* grow, void*) {
    switch (NpcType{type}) {
        case NpcType::TikiWood:
        case NpcType::TikiLovey:
        case NpcType::TikiQuiet:
        case NpcType::TikiThunder:
        case NpcType::TikiStone:
            return new (type, grow) zNPCTiki(NpcType{type});
        default:
            return nullptr;
    }
}

void ZNPC_Destroy_Tiki(xFactoryInst* item) {
    delete item;
}

xAnimTable* ZNPC_AnimTable_Tiki() {
    xAnimTable* table = xAnimTableNew("zNPCTiki");
    // The table's only state. AnimPick answers with a name that is not in it, and takeOwnAnimation
    // later takes this state's first file for the tiki itself.
    xAnimTableNewState(table, {.name = g_strz_tikianim[tikiIdleAnim],
                               .flags = {AnimStateFlag::Loop, AnimStateFlag::RandomStart},
                               .userFlags = tikiIdleUserFlags});
    return table;
}

void ZNPC_Tiki_Startup() {
    for (std::size_t name = 0; name < std::size(g_strz_tikianim); ++name) {
        g_hash_tikianim[name] = xStrHash(g_strz_tikianim[name]);
    }
}

void ZNPC_Tiki_Shutdown() {}

void zNPCTiki::Init(xEntAsset* entAsset) {
    zNPCCommon::Init(entAsset);
    flags.set(EntFlag::NoShadow);
    baseFlags.set(BaseFlag::ReceivesShadows);

    xBox box;
    iBoxForModel(box, model);
    // A model may be a chain of parts, so the box grows to enclose them all; the first part alone
    // could leave the top or a side outside.
    for (const xModelInstance* part = model->next; part; part = part->next) {
        xBox partBox;
        iBoxForModel(partBox, part);
        box.upper = {std::max(box.upper.x, partBox.upper.x), std::max(box.upper.y, partBox.upper.y),
                     std::max(box.upper.z, partBox.upper.z)};
        box.lower = {std::min(box.lower.x, partBox.lower.x), std::min(box.lower.y, partBox.lower.y),
                     std::min(box.lower.z, partBox.lower.z)};
    }
    // Kept as offsets from the model position, so that fitBoxToModel can rebuild the box wherever
    // the tiki stands. With the position at height 3 and the box from 2.5 to 3.5, the offsets are
    // -0.5 and 0.5.
    off_lower = box.lower - Pos();
    off_upper = box.upper - Pos();
    off_center = (off_lower + off_upper) * 0.5f;
    nxt_orphan = nullptr;
    render = SelfType() == NpcType::TikiLovey ? loveyTikiRender : genericTikiRender;
    takeOwnAnimation(*this);
}

void zNPCTiki::Setup() {
    zNPCCommon::Setup();
    // Process writes this axis back into the model in each full step, so it has to start from the
    // way the tiki was placed.
    dir_facing = xModelGetFrame(model).at;
}

void zNPCTiki::Reset() {
    zNPCCommon::Reset();
    if (iconCache) {
        // The exchange nulls the member as it hands the cache over, so a second Reset cannot
        // release it twice.
        NPCC_ShadowCacheRelease(std::exchange(iconCache, nullptr));
    }
    fitBoxToModel();
    RestoreColFlags();
    flg_vuln = SelfType() == NpcType::TikiStone ? stoneTikiVulnerable : tikiVulnerable;
    dly_dying = 0.0f;
    // Clears Gone and Dead as well, which is what brings a destroyed tiki back, and the animation
    // pause, so the tiki starts out moving.
    flg_tiki = {};
    // Drops the links on this side only; the relatives are not told. That works when every tiki is
    // reset and zNPCTiki_InitStacking links them anew, but a tiki that is reset alone must call
    // RemoveFromFamily first, as Respawn does.
    lst_parents = {};
    lst_children = {};
    cnt_parents = 0;
    cnt_children = 0;
    idx_support = -1;
    vel_fall = 0.0f;
    ent_ground = nullptr;
    if (SelfType() == NpcType::TikiLovey) {
        val_phase = 0.0f;
        pos_float = Pos();
    } else if (SelfType() == NpcType::TikiThunder) {
        // A random start keeps several thunder tikis from running in step.
        val_phase = xurand();
        off_cloudX = -0.5f;
        off_cloudZ = -0.5f;
    }
    if (psy_instinct) {
        psy_instinct->GoalSet(GoalId::TikiIdle, true);
    }
    model->redMultiplier = 1.0f;
    model->greenMultiplier = 1.0f;
    model->blueMultiplier = 1.0f;
}

void zNPCTiki::BUpdate(const xVec3& pos) {
    xEntDefaultBoundUpdate(this, pos);
}

void zNPCTiki::ParseINI() {
    zNPCCommon::ParseINI();
    cfg_npc->otherSounds = g_sndTrax_TikiShared;
    NPCS_SndTablePrepare(g_sndTrax_TikiShared);
    if (SelfType() == NpcType::TikiThunder) {
        cfg_npc->ownSounds = g_sndTrax_TikiThunder;
        NPCS_SndTablePrepare(g_sndTrax_TikiThunder);
    }
}

u32 zNPCTiki::AnimPick(GoalId, GoalSpot, xGoal*) {
    // Names no state of the table, so that no goal starts one: a tiki plays only its own.
    return xStrHash(animState::idle);
}

bool zNPCTiki::SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                        bool* handled) {
    // A tiki that is gone ignores the events that would show it or make it solid again; Respawn
    // alone revives it. The events that hide it or switch its collision off still go through.
    const bool gone = flg_tiki.has(TikiFlag::Gone);
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            if (!gone) {
                showTiki(*this, params);
            }
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            hideTiki(*this, params);
            break;
        case Event::Respawn:
            // A tiki that is still standing bursts where it is before it returns to its starting
            // place.
            if (!gone) {
                zShrapnelLaunch(explosion, model);
            }
            // Must come before Reset, which forgets the links: otherwise the neighbours would keep
            // pointing at this tiki and counting it.
            RemoveFromFamily();
            Reset();
            if (tikiStacks(*this)) {
                // Nobody runs zNPCTiki_InitStacking for a single respawn, so the tiki goes through
                // the orphan list instead: its next full step lists it, and
                // zNPCTiki_ReparentOrphans then finds its support.
                flg_tiki.set({TikiFlag::Falling, TikiFlag::Orphan});
                flg_tiki.clear(TikiFlag::ProcessRequest);
                vel_fall = 0.0f;
                // Reset leaves this height alone. The floor of the place where the tiki was before
                // would otherwise stop its fall.
                hgt_floor = tikiNoFloor;
            }
            break;
        case Event::CollisionOn:
            if (!gone) {
                RestoreColFlags();
            }
            break;
        case Event::CollisionOff:
            // With no class left to gather it, the tiki stops colliding until RestoreColFlags puts
            // its classes back.
            gatheredBy = {};
            break;
        case Event::CollisionVisibleOn:
            if (!gone) {
                RestoreColFlags();
                showTiki(*this, params);
            }
            break;
        case Event::CollisionVisibleOff:
            gatheredBy = {};
            hideTiki(*this, params);
            break;
        default:
            return zNPCCommon::SysEvent(from, to, event, params, widget, handled);
    }
    if (handled) {
        *handled = true;
    }
    return true;
}

void zNPCTiki::Damage(NpcDamage type, xBase*, const xVec3*) {
    if (SelfType() == NpcType::TikiStone && !breaksStone(type)) {
        return;
    }
    // The first accepted hit clears the word, so further hits while the tiki is dying do not start
    // the goal again. IsHealthy is false from then until Reset.
    if (flg_vuln.any()) {
        psy_instinct->GoalSet(GoalId::TikiDying);
        flg_vuln = {};
    }
}

bool zNPCTiki::SetCarryState(CarryState state) {
    if (SelfType() == NpcType::TikiLovey) {
        return false;
    }
    switch (state) {
        case CarryState::MayPickUp:
            for (const zNPCTiki* child : lst_children) {
                // A tiki with another resting on it cannot be lifted. With the top at 2.0, a child
                // whose bottom is at 2.1 forbids it, but one still falling at 2.5 does not.
                if (child && child->boxBottom() < boxTop() + restingGap) {
                    return false;
                }
            }
            return true;
        case CarryState::PickedUp:
            flg_tiki.set(TikiFlag::Carried);
            hgt_floor = tikiNoFloor;
            // Tells the children to look for new parents and makes those that this tiki carried
            // fall.
            RemoveFromFamily();
            return true;
        case CarryState::Dropped:
            // A drop without a pick-up before it is refused; otherwise it would break a tiki that
            // was never lifted.
            if (!flg_tiki.has(TikiFlag::Carried)) {
                return false;
            }
            flg_tiki.clear(TikiFlag::Carried);
            if (frame) {
                // Both matrices are set upright, because greetPlayer builds the right axis from
                // the model's up axis.
                frame->mat.up = g_Y3;
            }
            xModelGetFrame(model).up = g_Y3;
            if (SelfType() == NpcType::TikiStone) {
                // The stone kind survives being put down: it falls, and its next parent search
                // uses a raised box, since it may have been set down partly inside another tiki.
                flg_tiki.set({TikiFlag::Falling, TikiFlag::Orphan, TikiFlag::RaiseSearchBox});
                bound.kind = XBOUND_BOX;
            } else {
                // Every other kind that can be carried breaks when it is let go, through the same
                // path as a hit.
                Damage(NpcDamage::Melee, nullptr);
            }
            return true;
        default:
            return false;
    }
}

void genericTikiRender(xEnt* ent) {
    assert(ent->model);  // An NPC without a model is left out of the scene.
    if (!xEntIsVisible(ent)) {
        return;
    }
    // The fade moves on only here, so a hidden tiki keeps the alpha it had.
    if (tikiFadeBeforeCamera(*ent->model, ent->bound.center())) {
        xModelRender(ent->model);
    }
}

namespace {

// Linked through `nxt_orphan`, so a tiki can be on it only once. Process adds to it, and
// zNPCTiki_ReparentOrphans empties it.
zNPCTiki* orphanList = nullptr;

/// The tikis that the player touches or carries, and orphans, play their own animation; and now
/// and then one of those near the player.
void zNPCTiki_PickTikisToAnimate() {
    if (xEntCollis* collis = globals.player.ent.collis) {
        for (const xCollis& contact : collis->gathered()) {
            if (isTikiContact(contact)) {
                static_cast<zNPCTiki*>(static_cast<xNPCBasic*>(contact.object))->playOwnAnim();
            }
        }
    }
    for (zNPCTiki* orphan = orphanList; orphan; orphan = orphan->nxt_orphan) {
        if (!orphan->baseFlags.has(BaseFlag::UpdateCulled)) {
            orphan->playOwnAnim();
        }
    }
    if (isTiki(globals.player.carried)) {
        static_cast<zNPCTiki*>(static_cast<xNPCBasic*>(globals.player.carried))->playOwnAnim();
    }
    // One frame in 64 on average picks a tiki. In the others -1 matches none, since greetPlayer
    // counts from 1.
    if ((xrand() & 63) != 0) {
        whichTikiToAnimate = -1;
    } else {
        // Uses the count from the latest steps: with 4 near tikis and a random 0.5 this gives 3,
        // so the third one that greetPlayer counts starts its animation.
        whichTikiToAnimate = saturate<s32>(xurand() * static_cast<float>(numTikisOnScreen)) + 1;
    }
    numTikisOnScreen = 0;
}

/// In this scene the stacks do not form again: orphans fall and break on the floor.
constexpr u32 neverRestacks = fourCC("XN04");

void zNPCTiki_ReparentOrphans(zScene* scene) {
    while (zNPCTiki* orphan = orphanList) {
        // Unlinked before anything else is done with it, so that the tiki can be listed again
        // later.
        orphanList = orphan->nxt_orphan;
        orphan->nxt_orphan = nullptr;
        if (scene->sceneID == neverRestacks) {
            // FindParents is skipped here, as it would clear BreaksOnLanding. The tiki falls to
            // the floor height it already holds.
            orphan->flg_tiki.set({TikiFlag::Falling, TikiFlag::BreaksOnLanding});
            orphan->RemoveFromFamily();
        } else if (tikiStacks(*orphan)) {
            orphan->FindParents(scene);
        }
    }
}

}  // namespace

void zNPCTiki_Timestep(xScene* scene, float dt) {
    // Runs before the list is emptied below, because it also walks the orphans.
    zNPCTiki_PickTikisToAnimate();
    zNPCTiki_ReparentOrphans(static_cast<zScene*>(scene));
    // Stops at -1, which is still below the zero that greetPlayer tests for.
    g_tmr_talkytiki = std::max(-1.0f, g_tmr_talkytiki - dt);
}

void zNPCTikiListOrphan(zNPCTiki* tiki) {
    for (const zNPCTiki* listed = orphanList; listed; listed = listed->nxt_orphan) {
        // Adding the head a second time would make it its own successor, and a walk along the list
        // would never end.
        if (listed == tiki) {
            return;
        }
    }
    tiki->nxt_orphan = orphanList;
    orphanList = tiki;
}

void zNPCTikiForgetOrphans() {
    while (zNPCTiki* orphan = orphanList) {
        orphanList = orphan->nxt_orphan;
        orphan->nxt_orphan = nullptr;
    }
}

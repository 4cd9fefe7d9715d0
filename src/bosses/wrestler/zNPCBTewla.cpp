// The ring wrestler's object: its tables, its limb bounds, the ring that it binds by name, and its
// life from Init to Reset.

#include "bosses/wrestler/zNPCBTewla.h"

#include <cassert>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossFamily.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/wrestler/tewlaSceneNames.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "collision/grid/zGrid.h"
#include "collision/movers/xEntBoulder.h"
#include "effects/effectDrawing.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xVec3.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "player/zPlayerSettings.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/xJaw.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/scene/zScene.h"

// Lets callbacks that are handed no boss, such as the animation conditions and BoundEventCB, find
// it. Init sets it, and zNPCBTewla_AddBoundEntsToGrid drops it when no new boss has been
// initialised, so users check it for null.
zNPCBTewla* sTewlaPtr = nullptr;

namespace tewla {

// Init raises this and zNPCBTewla_AddBoundEntsToGrid lowers it, so the limbs of one boss enter the
// grid once.
bool sOthersHaventBeenAdded = false;
// A pointer into an entity, not a copy: after Reset it follows the boss's own position as that
// changes.
const xVec3* sCamSubTarget = nullptr;
// Reset puts these four camera values back to the same numbers, so a change here must be made
// there too.
float sCurrYaw = 0.0f;
float sCurrHeight = 0.15f;
float sCurrRadius = 4.5f;
float sCurrPitch = -0.3f;
bool sUseBossCam = true;
bool sWasUsingBossCam = true;
float sChaseTimer = 0.0f;
s32 sNumAttacks = 0;
// placeRing works this out from the run points.
float sRadiusOfRing = 0.0f;
bool sPCWasBubbleBouncing = false;
float sHeadPopOffFactor = -1.0f;
u32 sNFSoundValue[tewlaNewsLines] = {};
s32 sCurrNFSound = 0;
float sSinTable[16] = {};
TewlaLimbSpring sLeftArmSpring;
TewlaLimbSpring sRightArmSpring;
TewlaLimbSpring sLeftLegSpring;
TewlaLimbSpring sRightLegSpring;

}  // namespace tewla

using namespace tewla;

namespace {

using enum BossAnim;

/// Every transition of its own table blends for as long.
constexpr float tableBlend = 0.3f;
constexpr float partBlend = 0.25f;
/// Large enough that the chain's own culling never leaves out a limb; the render culls by bounds.
constexpr float chainSphereRadius = 100.0f;
// How far the run point of a side lies from its middle, along the side's normal.
constexpr float runPointInset = 6.042f;
// The boxes are thus 0.8 across, however long the limb is.
constexpr float limbHalfThickness = 0.4f;
/// Bones closer than this have no direction between them.
constexpr float coincident = 1e-5f;

/// The table's mark on the two states in which it stands in place.
constexpr u32 restStateUserFlag = 0x40;
constexpr Flags<AnimStateFlag> loop = AnimStateFlag::Loop;

// clang-format off
constexpr BossStateRow tewlaStates[] = {
    {Idle01, loop, restStateUserFlag}, {Taunt01, loop, restStateUserFlag},
    {Run01, loop},          {Walk01, loop},          {Melee01, loop},         {ElbowDrop01, loop},
    {Leap01, loop},         {Leap02, loop},          {Leap03, loop},          {Leap04, loop},
    {Sit01, loop},          {SitShock01, loop},      {GetUp01, loop},         {CLBegin01, loop},
    {CLLoop01, loop},       {CLEnd01, loop},         {NoHeadIdle01, loop},    {NoHeadWaving01, loop},
    {NoHeadGetUp01, loop},  {NoHeadShotUp01, loop},  {NoHeadShock01, loop},   {NoHeadReplace01, loop},
    {NoHeadHit01, loop},
};
// clang-format on

/// The shrapnel, by what bursts: the intact board, the busted one, the hazard board and a rig.
constexpr const char* shrapnelNames[] = {
    tewlaObject::scoreboardShrapnel,
    tewlaObject::bustedScoreboardShrapnel,
    tewlaObject::hazardScoreboardShrapnel,
    tewlaObject::lightRigShrapnel,
};
// findRing indexes the names by round, so a shorter list would be read past its end.
static_assert(std::size(bossRoundManagerNames) == tewlaRounds);

constexpr const char* lightRigNames[] = {tewlaObject::lightRig01, tewlaObject::lightRig010,
                                         tewlaObject::lightRig0100, tewlaObject::lightRig01000};

struct GoalWithCallback {
    GoalId id;
    xGoalProcessCB process;
};

constexpr GoalWithCallback tewlaGoals[] = {
    {GoalId::BossTewlaIdle, tewla::idleCB},
    {GoalId::BossTewlaTaunt, tewla::tauntCB},
    {GoalId::BossTewlaChase, tewla::chaseCB},
    {GoalId::BossTewlaMelee, tewla::meleeCB},
    {GoalId::BossTewlaNoHead, tewla::noHeadCB},
    {GoalId::BossTewlaElbowDrop, tewla::elbowDropCB},
    {GoalId::BossTewlaLeap, tewla::leapCB},
    {GoalId::BossTewlaSit, tewla::sitCB},
    {GoalId::BossTewlaGetUp, tewla::getUpCB},
    {GoalId::BossTewlaRunToRope, tewla::runToRopeCB},
    {GoalId::BossTewlaClothesline, tewla::clotheslineCB},
};

/// A name with its last `digits` characters replaced by `number`, as "CORNER_00" gives
/// "CORNER_05".
std::string numbered(const char* base, int number, int digits) {
    std::string name = base;
    // Digits are written from the right, lowest first: number 12 with two digits turns
    // "LASER_MK_00" into "LASER_MK_12". Higher digits that don't fit are dropped, and the base
    // must have at least that many characters.
    for (int place = 0; place < digits; ++place) {
        name[name.size() - 1 - place] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return name;
}

xEnt* findEnt(const std::string& name) {
    return entityCast(zSceneFindObject(xStrHash(name.c_str())));
}

/// Collects the missing names of one set-up and tells of each once for the boss's life.
class MissingList {
public:
    // Only a reference is kept. The set outlives the list, which is what keeps a second search
    // from repeating a report.
    explicit MissingList(std::set<std::string>& told) : told_(told) {}

    // Hands back what it was given, null included, so the result can be assigned directly and an
    // old pointer doesn't survive a failed search. A null makes the whole set-up fail.
    template <class T>
    T* need(T* found, const std::string& name) {
        if (!found) {
            missing_ = true;
            tell(name, "and stands inert");
        }
        return found;
    }

    // For things the fight can do without: the absence is reported but doesn't count as missing.
    void want(const void* found, const std::string& name, const char* without) {
        if (!found) {
            tell(name, without);
        }
    }

    void fail(const std::string& what) {
        missing_ = true;
        tell(what, "and stands inert");
    }

    bool missing() const { return missing_; }

private:
    void tell(const std::string& name, const char* consequence) {
        // insert yields true only for a name not yet in the set, so each name is reported once,
        // with the first consequence given for it.
        if (told_.insert(name).second) {
            reportProblem("B101: the ring wrestler finds no %s, %s", name.c_str(), consequence);
        }
    }

    std::set<std::string>& told_;
    bool missing_ = false;
};

std::set<std::string>& toldOf(const zNPCBTewla& boss) {
    // One boss a scene; the record starts over with each boss that initialises.
    static std::set<std::string> told;
    static const zNPCBTewla* owner = nullptr;
    if (owner != &boss) {
        owner = &boss;
        told.clear();
    }
    return told;
}

bool readMarker(const std::string& name, xVec3& out) {
    const auto* marker =
        xSTFindAsset(xStrHash(name.c_str())).ofType(AssetType::Marker).record<xMarkerAsset>();
    // On failure the output is left as it was, so a caller that needs a defined value must set one
    // beforehand, as Init does for the laser markers.
    if (!marker) {
        return false;
    }
    out = marker->pos.get();
    return true;
}

// Turns depth writing off. The ring's pieces fade to a tenth of their opacity, and a nearly
// invisible rope that still wrote depth would blot out whatever is drawn behind it later.
void setZWrite(xEnt* ent) {
    if (ent && ent->model) {
        ent->model->pipeFlags.setDepth(PipeDepth::NoWrite);
    }
}

/// The rope table's rest state holds its last pose rather than playing on.
void holdRopeRest(xEnt* rope) {
    if (!rope || !rope->model || !rope->model->anim || !rope->model->anim->table) {
        return;
    }
    // The change is made in the animation table itself, so it applies to every model that shares
    // the table. Doing it again at the next Reset changes nothing further.
    for (xAnimState* each = rope->model->anim->table->stateList; each; each = each->next) {
        if (each->id == xStrHash(animState::idle01)) {
            each->flags.clear({AnimStateFlag::Loop, AnimStateFlag::Once});
        }
    }
}

int chainLength(const xModelInstance* chain) {
    int count = 0;
    for (const xModelInstance* part = chain; part; part = part->next) {
        ++count;
    }
    return count;
}

// Only the player's bit is changed; other classes in the mask stay. The grid entry is renewed to
// match.
void setCheckedBy(xEnt* ent, bool on) {
    if (ent) {
        ent->gatheredBy.set(CollisionClass::Player, on);
        zGridUpdateEnt(ent);
    }
}

void setShown(xEnt* ent, bool shown) {
    if (ent) {
        shown ? xEntShow(ent) : xEntHide(ent);
    }
}

void fillSinTable() {
    for (int index = 0; index < 16; ++index) {
        // One full turn in sixteen steps: entry 4 is 1, entry 8 is about 0 and entry 12 is -1.
        sSinTable[index] = std::sin(static_cast<float>(index) * 2.0f * pi / 16.0f);
    }
}

void initLaser(zNPCBTewla& boss) {
    boss.laser.init("LaserShow", "NPC|zNPCBTewla|LaserShow|");
    // A start in white or black at random. It lasts only until the first lightShow writes its own
    // colours into the curve.
    const u8 shade = (xrand() & 1) != 0 ? 255 : 0;
    const iColor_tag start = {shade, shade, shade, 255};
    boss.laserFlash = 1.0f;
    boss.laserCurve[0] = {.zoru = 0.0f, .color = start, .width = 1.0f};
    boss.laserCurve[1] = {.zoru = 1.0f, .color = start, .width = 1.0f};
    boss.laser.set_curve(boss.laserCurve);
    boss.laser.cfg.life = 0.5f;
    // The beams add their light to the picture, so black adds nothing, and alpha sets how strongly
    // a colour shows.
    boss.laser.cfg.srcBlend = RwBlendFunction::SrcAlpha;
    boss.laser.cfg.destBlend = RwBlendFunction::One;
    boss.laser.refresh_config();
    boss.laser.set_texture(tewlaObject::laserTexture);
}

void initMarkerQuad(zNPCBTewla& boss) {
    constexpr xVec3 corners[] = {{1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
    constexpr xVec2 uvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int index = 0; index < 4; ++index) {
        // A flat white square two units wide around the origin, its corners paired in order with
        // the corners of the texture.
        boss.markerQuad[index] =
            effectVertex(corners[index], {255, 255, 255, 255}, uvs[index].x, uvs[index].y);
    }
}

/// A limb bound: a body part of the boss, which the player bumps into and strikes.
void initBound(zNPCBTewla& boss, int index) {
    xEnt& part = boss.bound(index);
    // isHarmfulBound and BoundEventCB turn this id back into an index of boundFlags, so it has to
    // equal the position among the bounds.
    part.id = static_cast<u32>(index);
    part.baseType = BaseType::BodyPart;
    part.baseFlags.set(BaseFlag::Enabled);
    part.driver = &boss;
    part.collisionClass = CollisionClass::Static;
    part.collisionLevel = CollisionLevel::Bound;
    part.gatheredBy = CollisionClass::Player;
    part.pushedBy = CollisionClass::Player;
    part.flags = boss.flags;
    part.flags.set(EntFlag::Visible);
    part.moreFlags = MoreFlag::Hittable;
    part.model = boss.model;
    part.eventFunc = BoundEventCB;
    xGridBoundInit(&part.gridLink, &part);

    const TewlaBoundRow& row = tewlaBoundTable[index];
    // A radius above 0 makes a sphere placed at its bone. Any other row becomes a box, which gets
    // only its matrix pointer here; its extents are filled in by MakeOBBFor.
    if (row.radius > 0.0f) {
        part.bound.kind = XBOUND_SPHERE;
        part.bound.sphere.r = row.radius;
        part.bound.sphere.center = GetBonePos(boss.model->mat, row.bone, &row.offset);
    } else {
        part.bound.kind = XBOUND_OBB;
        part.bound.mat = &boss.boxMatrices[index];
    }
    xBoundUpdate(part.bound);
}

void buildBoxes(zNPCBTewla& boss) {
    for (const int box : tewlaBoxBounds) {
        MakeOBBFor(box, box + 1, boss.bound(box), boss.boxMatrices[box], boss.model->mat);
        xBoundUpdate(boss.bound(box).bound);
    }
}

/// Whether the boss can fight: every required object of the ring is there.
bool findRing(zNPCBTewla& boss) {
    // The search goes on after a failure, so one pass reports everything that is absent. It runs
    // in Setup and again at each Reset, which also renews the pointers.
    MissingList list(toldOf(boss));
    const int length = chainLength(boss.model);
    if (length < tewlaChainLength) {
        list.fail("chain of " + std::to_string(tewlaChainLength) + " models (it has " +
                  std::to_string(length) + ")");
    }
    assert(boss.model);  // An NPC without a model is left out of the scene.
    if (boss.model->boneCount < tewlaBoneCount) {
        list.fail("rig of " + std::to_string(tewlaBoneCount) + " bones (it has " +
                  std::to_string(boss.model->boneCount) + ")");
    }
    for (int side = 0; side < tewlaSides; ++side) {
        const std::string corner = numbered("CORNER_00", side, 1);
        if (!readMarker(corner, boss.corners[side])) {
            list.fail(corner);
        }
        for (int rope = 0; rope < tewlaRopesPerSide; ++rope) {
            const std::string name = tewlaObject::ropeName(side, rope);
            boss.ropes[side][rope] = list.need(findEnt(name), name);
        }
        boss.lowRopes[side] =
            list.need(findEnt(tewlaObject::lowRopeName(side)), tewlaObject::lowRopeName(side));
        const std::string buckle = numbered("TURNBUCKLE_OBJ_00", side, 1);
        boss.turnbuckles[side] = list.need(findEnt(buckle), buckle);
    }
    // Keeps the intact low rope in a spare slot, because showRoundArena puts the damaged one in
    // the hazard side's place. The lookup above has just restored that place, so the spare gets
    // the intact rope even after a hazard round.
    boss.lowRopes[tewlaSides] = boss.lowRopes[tewlaHazardSide];
    boss.damagedLowRope =
        list.need(findEnt(tewlaObject::damagedLowRope), tewlaObject::damagedLowRope);
    boss.scoreboard = list.need(findEnt(tewlaObject::scoreboard), tewlaObject::scoreboard);
    boss.bustedScoreboard =
        list.need(findEnt(tewlaObject::bustedScoreboard), tewlaObject::bustedScoreboard);
    boss.hazardScoreboard =
        list.need(findEnt(tewlaObject::hazardScoreboard), tewlaObject::hazardScoreboard);
    // pointArcs reads bones 5 and 8 of this model without checking, so too small a rig has to be
    // refused here.
    if (boss.hazardScoreboard && (!boss.hazardScoreboard->model ||
                                  boss.hazardScoreboard->model->boneCount < tewlaHazardBones)) {
        list.fail(tewlaObject::hazardScoreboard +
                  (" with " + std::to_string(tewlaHazardBones) + " bones"));
    }
    for (int index = 0; index < tewlaRounds; ++index) {
        boss.roundManagers[index] = list.need(
            zSceneFindObject(xStrHash(bossRoundManagerNames[index])), bossRoundManagerNames[index]);
    }
    boss.headBoulder =
        list.need(objectCast<xEntBoulder>(zSceneFindObject(xStrHash(tewlaObject::headBoulder))),
                  tewlaObject::headBoulder);
    if (boss.headBoulder && boss.headBoulder->boulderAsset->gravity.get() <= 0.0f) {
        list.fail("TEWLA_HEAD_BOULDER with a gravity above 0");
    }
    for (const auto& [found, name] : {std::pair{boss.scoreboard, tewlaObject::scoreboard},
                                      {boss.bustedScoreboard, tewlaObject::bustedScoreboard},
                                      {boss.hazardScoreboard, tewlaObject::hazardScoreboard}}) {
        // A board that wasn't found has been reported already; this catches one that exists but
        // has no model.
        if (found && !found->model) {
            list.fail(std::string(name) + " with a model");
        }
    }
    // All ropes share one message, so several without models give a single report.
    for (const auto& row : boss.ropes) {
        for (const xEnt* rope : row) {
            if (rope && !rope->model) {
                list.fail("model on the ropes");
            }
        }
    }

    for (int index = 0; index < 4; ++index) {
        boss.shrapnel[index] = xSTFindAsset(xStrHash(shrapnelNames[index]));
        // The asset is a handle and not a pointer, so the boss's address merely stands for
        // "found".
        list.want(boss.shrapnel[index] ? &boss : nullptr, shrapnelNames[index],
                  "and that shrapnel does not burst");
        boss.lightRigs[index] = findEnt(lightRigNames[index]);
        list.want(boss.lightRigs[index], lightRigNames[index], "and that rig sheds no shrapnel");
    }
    // The emitters may stay null: footfall checks for the dust and switchEmitter for the
    // shockwave.
    boss.dustEmitter = zParEmitterFind(emitterName::dustSwirl);
    list.want(boss.dustEmitter, emitterName::dustSwirl, "and it raises no dust");
    boss.shockwaveEmitter = zParEmitterFind(emitterName::shockwave);
    list.want(boss.shockwaveEmitter, emitterName::shockwave, "and its shockwaves are unseen");
    list.want(boss.newsFish, newsPresenterName, "and no one comments");
    for (int index = 0; index < tewlaPickups; ++index) {
        list.want(boss.healthPickups[index], bossHealthPickupName(index + 1),
                  "and that pickup is not put back");
    }
    return !list.missing();
}

void placeRing(zNPCBTewla& boss) {
    for (int side = 0; side < tewlaSides; ++side) {
        const xVec3& from = boss.corners[side];
        // The remainder closes the ring, as the last side runs back to corner 0.
        const xVec3& to = boss.corners[(side + 1) % tewlaSides];
        boss.sideMid[side] = (from + to) * 0.5f;
        const xVec3 edge = to - from;
        // The edge turned by a quarter in the floor plane. An edge from (0, 0, 0) to (4, 0, 0)
        // gives (0, 0, -1), with its run point at (2, 0, -6.042). The order of the corners thus
        // decides which way the normals point: reversed, the run points would move to the other
        // side and fadeRopes would fade the wrong ropes.
        boss.sideNormal[side] = xVec3{edge.z, 0, -edge.x}.normal();
        boss.sideRunPoint[side] = boss.sideMid[side] + boss.sideNormal[side] * runPointInset;
    }
    float across = 0.0f;
    for (int side = 0; side < tewlaSides / 2; ++side) {
        // Opposite sides are four apart, which takes a ring of eight. The sum of four widths times
        // 0.125 is half their average: four widths of 12 add up to 48 and give a radius of 6. With
        // another number of sides both constants would have to change.
        across += (boss.sideRunPoint[side] - boss.sideRunPoint[side + 4]).length();
    }
    sRadiusOfRing = 0.125f * across;
}

void prepareRingModels(zNPCBTewla& boss) {
    for (auto& side : boss.ropes) {
        for (xEnt* rope : side) {
            setZWrite(rope);
            holdRopeRest(rope);
        }
    }
    for (int side = 0; side < tewlaSides; ++side) {
        // The spare slot needs no turn of its own, since findRing has just made it point to the
        // hazard side's rope.
        setZWrite(boss.lowRopes[side]);
        setZWrite(boss.turnbuckles[side]);
    }
    setZWrite(boss.damagedLowRope);
    if (auto* hazard = objectCast<zEntSimpleObj>(boss.hazardScoreboard)) {
        hazard->simpleFlags.set(SimpleObjFlag::MovedByOwner);
    }
    setZWrite(boss.hazardScoreboard);
    if (boss.bustedScoreboard) {
        setCheckedBy(boss.bustedScoreboard, false);
        xEntHide(boss.bustedScoreboard);
    }
}

void makeArcs(zNPCBTewla& boss) {
    for (int index = 0; index < 2; ++index) {
        // Arcs are made once and kept through later Resets; Init empties the array for a new boss.
        if (!boss.arcs[index]) {
            // A copy of the description is filled in, with pointers to the boss's own end points.
            // They start at the origin, and pointArcs moves them to the board.
            _tagLightningAdd desc = boss.arcDescs[index];
            boss.arcStart[index] = boss.arcEnd[index] = g_O3;
            desc.start = &boss.arcStart[index];
            desc.end = &boss.arcEnd[index];
            boss.arcs[index] = zLightningAdd(desc);
        }
        if (boss.arcs[index]) {
            // Arcs stay dark until showRoundArena shows them with the hazard board.
            boss.arcs[index]->flags.clear(LightningFlag::Visible);
        }
    }
}

void makeAvailable(xBase* object) {
    // Only a pickup has a state and a timer to put back, but any object that was found gets the
    // event. Null is passed over, as a pickup may be absent.
    if (auto* pickup = objectCast<zEntPickup>(object)) {
        pickup->state = PickupState::Idle;
        pickup->blockTimer = 0.0f;
    }
    if (object) {
        zEntEvent(object, Event::CollisionVisibleOn);
    }
}

/// Which board hangs over the ring, and which low rope stands on side 4.
void showRoundArena(zNPCBTewla& boss, bool hazard) {
    setShown(boss.scoreboard, !hazard);
    // The intact board can't be bumped into even while it is shown; only the hazard board takes
    // part in the player's collision.
    setCheckedBy(boss.scoreboard, false);
    setShown(boss.bustedScoreboard, false);
    setCheckedBy(boss.bustedScoreboard, false);
    setShown(boss.hazardScoreboard, hazard);
    setCheckedBy(boss.hazardScoreboard, hazard);
    xEnt* intact = boss.lowRopes[tewlaSides];
    // restRopes shows whatever this slot holds whenever the side is at rest. Without the swap it
    // would bring the intact rope back beside the damaged one.
    boss.lowRopes[tewlaHazardSide] = hazard ? boss.damagedLowRope : intact;
    setShown(intact, !hazard);
    setShown(boss.damagedLowRope, hazard);
    for (zLightning* arc : boss.arcs) {
        if (arc) {
            zLightningShow(arc, hazard);
        }
    }
}

/// The player's character is switched by the round; the player's record follows at its next
/// frame.
void playAs(Character who) {
    gCurrentPlayer = who;
}

}  // namespace

// Tables.

xAnimTable* ZNPC_AnimTable_BossTewla() {
    return buildBossAnimTable("zNPCBTewla", tewlaStates, {}, {.standard = tableBlend});
}

namespace {

bool headCarried() {
    // The test of carried comes first, so that empty hands don't match a boulder pointer that is
    // null too.
    return sTewlaPtr && globals.player.carried &&
           globals.player.carried == static_cast<xEnt*>(sTewlaPtr->headBoulder);
}

bool shocked() {
    // Damage sets this state on Instakill and Reset clears it. The head and the scoreboard both
    // follow it.
    return sTewlaPtr && sTewlaPtr->state.has(TewlaState::Shocked);
}

// The four conditions come in exact opposites, so a part always has one way open: into the state
// while the condition holds, back to idle when it doesn't.
bool HeadIsCarried(xAnimTransition*, xAnimSingle*, void*) {
    return headCarried();
}
bool HeadNotCarried(xAnimTransition*, xAnimSingle*, void*) {
    return !headCarried();
}
bool HeadIsShocked(xAnimTransition*, xAnimSingle*, void*) {
    return shocked();
}
bool HeadNotShocked(xAnimTransition*, xAnimSingle*, void*) {
    return !shocked();
}

/// A state that the head or the scoreboard enters from idle while `enter` holds, and leaves for
/// idle once `leave` does.
struct PartState {
    const char* name;
    xAnimCondition enter;
    xAnimCondition leave;
};

xAnimTable* buildPartTable(const char* name, std::span<const PartState> states) {
    xAnimTable* table = xAnimTableNew(name);
    xAnimTableNewState(table, animState::idle01, AnimStateFlag::Loop);
    // All states are created before the first transition, since transitions refer to them by name.
    for (const PartState& state : states) {
        xAnimTableNewState(table, state.name, AnimStateFlag::Loop);
    }
    // Every change goes by way of idle; there is no direct transition between two listed states.
    for (const PartState& state : states) {
        xAnimTableNewTransition(
            table,
            {.from = animState::idle01, .to = state.name, .when = state.enter, .blend = partBlend});
        xAnimTableNewTransition(
            table,
            {.from = state.name, .to = animState::idle01, .when = state.leave, .blend = partBlend});
    }
    return table;
}

constexpr PartState shockedPart = {animState::shocked01, HeadIsShocked, HeadNotShocked};

}  // namespace

xAnimTable* ZNPC_AnimTable_BossTewlaHead() {
    constexpr PartState states[] = {
        {animState::carried01, HeadIsCarried, HeadNotCarried},
        shockedPart,
    };
    return buildPartTable("TewlaBossHead", states);
}

xAnimTable* ZNPC_AnimTable_BossTewlaScoreboard() {
    constexpr PartState states[] = {shockedPart};
    return buildPartTable("TewlaBossScoreboard", states);
}

// Skeleton.

xVec3 GetBonePos(const xMat4x3* matrices, int bone, const xVec3* offset) {
    xMat4x3 world = matrices[0];
    // The root's matrix is already in world space and the others are relative to it, so
    // multiplying the root by itself would apply its place twice.
    if (bone != 0) {
        xMat4x3Mul(world, matrices[bone], matrices[0]);
    }
    if (!offset) {
        return world.pos;
    }
    // The offset is measured along the bone's own axes and turns with it. Without one the result
    // is the bone's origin.
    return world.right * offset->x + world.up * offset->y + world.at * offset->z + world.pos;
}

namespace {

/// The rows of the turn about `axis` by `angle` by the right-hand rule, which takes the x axis
/// onto the limb's direction.
void turnAbout(xMat3x3& m, const xVec3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // This is Rodrigues' rotation formula, which needs an axis of unit length; a longer one would
    // also stretch the box.
    const auto turned = [&](const xVec3& v) {
        return v * c + axis.cross(v) * s + axis * (axis.dot(v) * (1.0f - c));
    };
    m.right = turned(g_X3);
    m.up = turned(g_Y3);
    m.at = turned(g_Z3);
}

}  // namespace

// Builds a box whose x axis runs from row a's point to row b's. The limb may change its length
// from frame to frame, so extents and matrix are both rebuilt with each call.
void MakeOBBFor(int a, int b, xEnt& bound, xMat4x3& boxMatrix, const xMat4x3* matrices) {
    const TewlaBoundRow& from = tewlaBoundTable[a];
    const TewlaBoundRow& to = tewlaBoundTable[b];
    const xVec3 p0 = GetBonePos(matrices, from.bone, &from.offset);
    const xVec3 p1 = GetBonePos(matrices, to.bone, &to.offset);
    const xVec3 span = p1 - p0;
    const float length = span.length();
    // Coincident bones give the vertical, as normalising nothing does.
    const xVec3 d = length > coincident ? span / length : g_Y3;
    // This is the x axis crossed with d; its length is the sine of the angle between them, and its
    // direction is the axis to turn about.
    const xVec3 cross = {0, -d.z, d.y};
    const float crossLength = cross.length();
    // Rounding can push the length slightly past 1, where asin has no result.
    float angle = std::asin(std::min(crossLength, 1.0f));
    // asin can't tell an angle from its supplement, so a limb pointing toward -x needs the larger
    // one. For d = (-0.6, 0.8, 0) the sine is 0.8 and asin gives 0.927; the angle is pi minus
    // that, 2.214, whose cosine is -0.6.
    if (d.x < 0.0f) {
        angle = angle >= 0.0f ? pi - angle : -pi - angle;
    }
    // A limb along the x axis leaves no cross product. The y axis serves for both cases: an angle
    // of 0 changes nothing, and pi turns the box round to -x.
    const xVec3 axis = crossLength > 0.0f ? cross / crossLength : g_Y3;
    turnAbout(boxMatrix, axis, angle);
    // The box starts at its matrix's origin, so x runs from 0 to length and not from minus to plus
    // half of it.
    boxMatrix.pos = p0;
    bound.bound.box.lower = {0, -limbHalfThickness, -limbHalfThickness};
    bound.bound.box.upper = {length, limbHalfThickness, limbHalfThickness};
    bound.bound.mat = &boxMatrix;
    // The sphere sits at the middle of the limb: for a length of 3, at (1.5, 0, 0) in the box's
    // own space.
    bound.bound.sphere.center = xMat4x3Toworld(boxMatrix, {length * 0.5f, 0, 0});
}

// Tuning.

namespace {

constexpr float tuningLimit = 1000.0f;

/// Registers the tuning values under their paths, with the two actions beside them.
void registerTuning(zNPCBTewla& boss) {
    // The tweaks hold the addresses of the boss's fields, so a new value applies as soon as the
    // code next reads that field.
    xDebugAddTweak("NPC|zNPCBTewla|Shockwave|GrowthRate", &boss.shockwaveGrowth, 0.0f, tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|Shockwave|MaxRadius", &boss.shockwaveMax, 0.0f, tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|ElbowDrop|ShockwaveZoru", &boss.elbowDropShockwaveTime, 0.0f,
                   tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|ElbowDrop|TurnZoru", &boss.elbowDropTurnTime, 0.0f, tuningLimit);
    // The boulder's radius and centre are copied only in Reset, so changes to these four show
    // after the next one.
    xDebugAddTweak("NPC|zNPCBTewla|headBoulder|radius", &boss.headBoulderRadius, 0.0f, tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|headBoulder|localCener|x", &boss.headBoulderCentre.x,
                   -tuningLimit, tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|headBoulder|localCener|y", &boss.headBoulderCentre.y,
                   -tuningLimit, tuningLimit);
    xDebugAddTweak("NPC|zNPCBTewla|headBoulder|localCener|z", &boss.headBoulderCentre.z,
                   -tuningLimit, tuningLimit);
    xDebugAddSelectTweak("NPC|zNPCBTewla|Newsfish", sNFSoundLabel, sNFSoundValue, tewlaNewsLines,
                         &sCurrNFSound);
    xDebugAddTweak("NPC|zNPCBTewla|Newsfish", newsfishSpeakAction, on_change_newsfish, &boss);
    xDebugAddTweak("NPC|zNPCBTewla|Shockwave|Do It", "Do It", on_change_shockwave, &boss);
}

}  // namespace

void on_change_newsfish(zNPCBTewla& boss) {
    boss.say(sCurrNFSound);
}

void on_change_shockwave(zNPCBTewla& boss) {
    boss.startShockwave();
    xParEmitter* emitter = boss.shockwaveEmitter;
    if (emitter && emitter->asset) {
        // Writes the starting radius into the emitter at once, ahead of the next spreadShockwave.
        if (be<float>* stored = xParEmitterShapeRadius(*emitter->asset)) {
            *stored = boss.shockwaveRadius;
        }
    }
}

// Life.

xModelInstance* zNPCBTewla::chainModel(int index) const {
    xModelInstance* part = model;
    // Index 0 is the boss's own model. An index past the end of the chain gives null.
    for (int step = 0; part && step < index; ++step) {
        part = part->next;
    }
    return part;
}

void zNPCBTewla::Init(xEntAsset* entAsset) {
    zNPCBoss::Init(entAsset);
    sTewlaPtr = this;
    round = 1;
    firstRound = 1;
    toldOf(*this);
    // Without the whole rig the bounds would read past its bones.
    assert(model);
    // initBound and MakeOBBFor read bone matrices by the table's indices, so the bounds are built
    // only on a complete rig. A boss without one is inert from the start.
    boundsBuilt = chainLength(model) >= tewlaChainLength && model->boneCount >= tewlaBoneCount;
    inert = !boundsBuilt;
    if (boundsBuilt) {
        for (int index = 0; index < tewlaBoundCount; ++index) {
            initBound(*this, index);
        }
        buildBoxes(*this);
    }
    sOthersHaventBeenAdded = true;
    fillSinTable();
    zNPCBTewla_BossDamageEffect_Init();
    dustSettings.flags = ParCustomFlag::Position;
    for (int index = 0; index < tewlaLaserMarkers; ++index) {
        // Cleared first, because readMarker leaves the value alone if the marker is absent;
        // lightShow can cope with a zero.
        laserMarkers[index] = {};
        readMarker(numbered(tewlaObject::laserMarkerPattern, index, 2), laserMarkers[index]);
    }
    initLaser(*this);
    for (int index = 0; index < tewlaNewsLines; ++index) {
        // Hashed once here, since say passes these values straight to the presenter.
        sNFSoundValue[index] = xStrHash(sNFSoundLabel[index]);
    }
    sCurrNFSound = 0;
    initMarkerQuad(*this);
    arcs = {};
    // These defaults are set anew for each boss, before the tweaks that may change them are
    // registered.
    shockwaveGrowth = 20.0f;
    shockwaveMax = 10.0f;
    elbowDropShockwaveTime = 2.25f;
    elbowDropTurnTime = 1.0f;
    headBoulderRadius = 1.25f;
    headBoulderCentre = {0, 0.036f, 0.11f};
    registerTuning(*this);
}

void zNPCBTewla::Setup() {
    // The presenter and the pickups are looked up before findRing, which reports those that are
    // absent.
    newsFish = findNewscaster();
    if (newsFish) {
        newsFish->TalkOnScreen(1);
    }
    for (int index = 0; index < tewlaPickups; ++index) {
        healthPickups[index] = zSceneFindObject(xStrHash(bossHealthPickupName(index + 1).c_str()));
    }
    bossCam.init();
    bossCam.config = tewlaBossCamConfig;
    matSmashCam.init();
    matSmashCam.config = tewlaMatSmashCamConfig;
    zNPCCommon::Setup();
    // findRing stands first so that it runs even for a boss that is already inert. Once set, inert
    // stays set until the next Init.
    inert = !findRing(*this) || inert;
}

void zNPCBTewla::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    for (const GoalWithCallback& goal : tewlaGoals) {
        // Goals are added between BrainBegin and BrainEnd, and one that could not be added is left
        // without a callback.
        if (xGoal* added = psy_instinct->AddGoal(goal.id)) {
            added->SetCallbacks(goal.process);
        }
    }
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::BossTewlaIdle);
}

void zNPCBTewla::ParseINI() {
    zNPCCommon::ParseINI();
    cfg_npc->ownSounds = g_sndTrax_BossTewla;
    cfg_npc->otherSounds = g_sndTrax_BossTewla;
    NPCS_SndTablePrepare(cfg_npc->ownSounds);
}

void zNPCBTewla::Reset() {
    zNPCCommon::Reset();
    // The health is not set here: Process sees this mark and has startRound do it. round itself is
    // kept, so the fight resumes in the round it had reached.
    roundStartDue = 1;
    // The assignment replaces the whole set, which also drops leftovers such as Shocked, Attacking
    // and Shockwave.
    state = TewlaState::VisibilityDue;
    boundFlags = {};
    sUseBossCam = true;
    sCurrHeight = 0.15f;
    sCurrRadius = 4.5f;
    sCurrPitch = -0.3f;
    sCurrYaw = 0.0f;
    sCamSubTarget = &xEntGetPos(this);
    sChaseTimer = 0.0f;
    sNumAttacks = 0;

    // The pointers are fetched again before use. Everything below the return relies on the
    // required ones being there, as with headBoulder, which is used unchecked.
    inert = !findRing(*this) || inert;
    if (inert) {
        return;
    }
    // After a defeat the limbs let the player through; a new attempt needs them solid again.
    if (standingAside) {
        setLimbsSolid(true);
    }
    headBoulder->bound.sphere.r = headBoulderRadius;
    headBoulder->localCenter = headBoulderCentre;
    prepareRingModels(*this);
    targetTexture = findEffectTexture(xStrHash(effectTexture::target));
    footTargetTexture = findEffectTexture(xStrHash(tewlaObject::footTargetTexture));
    // Needs the corners that findRing has read, and must come before the first Process, which uses
    // the middles and normals.
    placeRing(*this);
    for (TewlaLimbSpring* spring :
         {&sLeftArmSpring, &sRightArmSpring, &sLeftLegSpring, &sRightLegSpring}) {
        spring->bound = nullptr;
    }
    zEntEvent(headBoulder, Event::Kill);
    // The radius is written to the model data and not to the instance, for each model of the
    // chain.
    for (xModelInstance* part = model; part; part = part->next) {
        part->data->boundingSphere.radius = chainSphereRadius;
    }
    musicTime = 0.0f;
    musicJaw = xJaw_FindData(xStrHash(tewlaObject::musicJaw));
    InitFX();
    psy_instinct->GoalSet(GoalId::BossTewlaIdle);
    commentState = 0;
    makeArcs(*this);
}

void zNPCBTewla::Damage(NpcDamage type, xBase*, const xVec3*) {
    // Other kinds of damage have no effect here and take no health.
    if (type == NpcDamage::Instakill) {
        state.set(TewlaState::Shocked);
    }
}

u32 zNPCBTewla::AnimPick(GoalId goal, GoalSpot, xGoal* asker) {
    BossAnim anim = Idle01;
    switch (goal) {
        case GoalId::BossTewlaIdle:
            anim = Idle01;
            break;
        case GoalId::BossTewlaTaunt:
            anim = Taunt01;
            break;
        case GoalId::BossTewlaChase:
            anim = Walk01;
            break;
        case GoalId::BossTewlaMelee:
            anim = Melee01;
            break;
        case GoalId::BossTewlaNoHead:
            // The animation for this goal, as for sitting and the clothesline, depends on the goal
            // that asks, so asker is passed on.
            anim = noHeadAnim(*this, asker);
            break;
        case GoalId::BossTewlaElbowDrop:
            anim = ElbowDrop01;
            break;
        case GoalId::BossTewlaLeap:
            anim = Leap01;
            break;
        case GoalId::BossTewlaSit:
            anim = sitAnim(asker);
            break;
        case GoalId::BossTewlaGetUp:
            anim = GetUp01;
            break;
        case GoalId::BossTewlaRunToRope:
            anim = Run01;
            break;
        case GoalId::BossTewlaClothesline:
            anim = clotheslineAnim(asker);
            break;
        default:
            break;
    }
    // Unknown becomes 0 instead of a hash. A goal not listed above keeps the idle animation set at
    // the top.
    return anim == Unknown ? 0 : bossAnimHash(anim);
}

void zNPCBTewla::hiddenByCutscene() {
    // Both callers clear VisibilityDue first, so the pickups come back once per request and not in
    // every frame of a cutscene.
    for (xBase* pickup : healthPickups) {
        makeAvailable(pickup);
    }
    switch (round) {
        case 1:
            showRoundArena(*this, false);
            playAs(Character::Corvel);
            break;
        case 2:
            showRoundArena(*this, true);
            playAs(Character::Grumbo);
            break;
        // Round 3 switches only the character; the boards and ropes stay as round 2 left them.
        default:
            playAs(Character::Corvel);
            break;
    }
}

void BoundEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    if (!sTewlaPtr || to->baseType != BaseType::BodyPart) {
        return;
    }
    const int index = static_cast<int>(to->id);
    // Comparing addresses as well as the index turns away a body part that has a fitting id but
    // isn't one of this boss's bounds.
    if (index < 0 || index >= tewlaBoundCount || &sTewlaPtr->bound(index) != to) {
        return;
    }
    if (event == Event::Hit) {
        sTewlaPtr->boundFlags[index].set(TewlaBoundFlag::Hit);
    } else if (event == Event::HitBubbleBash) {
        // A bash counts as a hit too, so code that tests only Hit sees both kinds. NewZoru clears
        // both marks.
        sTewlaPtr->boundFlags[index].set({TewlaBoundFlag::Hit, TewlaBoundFlag::HitByBash});
    }
}

void zNPCBTewla_AddBoundEntsToGrid(zScene*) {
    // A call without a fresh Init means that no new boss came with it, so the old pointer is
    // dropped before anyone follows it.
    if (!sOthersHaventBeenAdded) {
        sTewlaPtr = nullptr;
        return;
    }
    sOthersHaventBeenAdded = false;
    // The test is for built bounds and not for inert: a boss with a full rig but an incomplete
    // ring still gets its limbs in the grid.
    if (!sTewlaPtr || !sTewlaPtr->boundsBuilt) {
        return;
    }
    for (int index = 0; index < tewlaBoundCount; ++index) {
        xEnt& part = sTewlaPtr->bound(index);
        const bool box = part.bound.kind == XBOUND_OBB;
        if (box || xGridEntIsTooBig(&colls_grid, &part)) {
            // Level 0 is the ordinary grid; 1 and 2 both go into the grid for large things. Boxes
            // always take level 2, while a sphere takes 1 if that grid can hold it and 2 if it is
            // too big even there.
            part.gridLink.oversize_level = box || xGridEntIsTooBig(&colls_oso_grid, &part) ? 2 : 1;
            xGridAdd(&colls_oso_grid, &part);
        } else {
            part.gridLink.oversize_level = 0;
            xGridAdd(&colls_grid, &part);
        }
    }
}

void zNPCBTewla_GameIsPaused(zScene*) {
    // Does the same as keepCutsceneBooks when the game is paused. Whichever comes first clears the
    // flag, so the arena is changed once.
    if (sTewlaPtr && sTewlaPtr->state.has(TewlaState::VisibilityDue)) {
        sTewlaPtr->state.clear(TewlaState::VisibilityDue);
        sTewlaPtr->hiddenByCutscene();
    }
}

// From the authoring library, through a package on a disc, to moving vertices.

#include <gmock/gmock.h>

#include <set>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/anim/Jaw.h"
#include "authoring/anim/Morph.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/memory/xMemPool.h"
#include "packages/xST.h"
#include "packages/zAssetTypes.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/host/host.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "player/sound/zPlayerSoundNames.h"
#include "render/anim/iAnim.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnim.h"
#include "render/anim/xJaw.h"
#include "render/anim/xMorph.h"
#include "render/anim/xMorphAsset.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimList.h"
#include "render/light/xLightKitAsset.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/TestScene.h"

namespace {

using namespace authoring;
using testing::HasSubstr;

// Both points are in the figure's model space, so the elbow lies (1, 0, 0) from the shoulder.
// reaching() takes that difference as the upper arm.
constexpr xVec3 shoulderAt = {0.0f, 1.0f, 0.0f};
constexpr xVec3 elbowAt = {1.0f, 1.0f, 0.0f};

// Stands in for one of the game's own table builders: it gives the states but no clips, and read()
// gets those from the bytes. Idle comes first, so it is the state that fallbacks lead back to.
// Wave sits on layer 1 and so plays over whichever state the base layer is in.
xAnimTable* buildTable() {
    // The weights leave out the root: entry 0 is the shoulder (bone 1), entry 1 the elbow (bone 2)
    // and entry 2 the tail (bone 3). The array must be static, because a constexpr row can hold
    // only the address of an object with static storage.
    static constexpr float onlyTheElbow[] = {0.0f, 1.0f, 0.0f};
    static constexpr xAnimStateRow states[] = {
        {.name = "Idle", .flags = AnimStateFlag::Loop},
        {.name = "Reach"},
        {.name = "Wave", .flags = AnimStateFlag::Layer1, .boneWeights = onlyTheElbow},
    };
    return xAnimTableBuild("Test", states);
}

// Compares by index, so the mesh must list its vertices in the order in which the model was
// packed. The member pointer selects positions or normals. A failed ASSERT leaves only this
// helper, and the calling test runs on.
void expectSame(const std::vector<xVec3>& points, const Mesh& mesh,
                xVec3 Vertex::*field = &Vertex::position) {
    // Must come first, since the loop indexes the mesh by the count of points.
    ASSERT_EQ(points.size(), mesh.vertices.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        ASSERT_LT((points[index] - mesh.vertices[index].*field).length(), 2e-3f)
            << "vertex " << index;
    }
}

/// What the last atomic that was drawn had for vertices.
std::vector<xVec3> drawnPositions;
// Filled together with drawnPositions. Both are globals because a render callback receives nothing
// but the atomic.
std::vector<xVec3> drawnNormals;

// Serves as a render callback in the morph test, and is also called directly to look at a geometry
// without drawing it. It copies the arrays, because the geometry's vertices may change again as
// soon as drawing is over.
RpAtomic* recordVertices(RpAtomic* atomic) {
    const RpMorphTarget& shape = atomic->geometry->morphTargets.front();
    drawnPositions.assign(shape.verts, shape.verts + atomic->geometry->numVertices);
    drawnNormals.assign(shape.normals, shape.normals + atomic->geometry->numVertices);
    return atomic;
}

/// A figure with a forearm, which hangs from an elbow and a shoulder, and a tail.
struct AnimAssets : testing::Test {
    AnimAssets() {
        const int root = rig.add("root", -1, {});
        // The inner call runs first, so the shoulder becomes bone 1 and the elbow bone 2. The tail
        // follows as bone 3. The boundTo() numbers of the meshes depend on this order.
        rig.add("elbow", rig.add("shoulder", root, shoulderAt), elbowAt);
        rig.add("tail", root, {0.0f, 0.0f, -1.0f});
        package.model("FIGURE", {forearm + tail, rig});
        addClip(package, "REST", rig, 1.0f, [](Pose&, float) {});
        // Everything grows in proportion to time, so a pose can be told from its numbers: at 1.25
        // the shoulder has turned by 50 and moved 1.25 along z, and the elbow has turned by 37.5
        // and 62.5.
        addClip(package, "REACH", rig, 2.0f, [](Pose& pose, float time) {
            pose.turnZ("shoulder", 40.0f * time).move("shoulder", {0.0f, 0.0f, time});
            pose.turnX("elbow", 30.0f * time).turnY("elbow", 50.0f * time);
        });
    }

    // Runs while the members still exist, so the disc's folder and the pool outlive the unloading.
    // It also runs after a test that has already unloaded the scene itself.
    ~AnimAssets() override { xSTUnLoadScene(0, PackageKind::Kav); }

    // Writes the package to the disc and starts the console on it, so whatever a test adds to the
    // package must be added before this call. The table may still be filled afterwards, because
    // read() takes its bytes directly.
    void load() {
        package.pack().writeTo(disc / "MD99.KAV");
        host::start({.disc = disc.path()});
        OSInit();
        DVDInit();
        xMemInit();
        zAssetStartup();
        xSTPreLoadScene(fourCC(testSceneCode::first), nullptr, PackageKind::Kav);
        // The condition does the work: each call loads a further part, and 1.0 means that the
        // scene is complete.
        while (xSTLoadStep(0) < 1.0f) {
        }
        xModelInit();
        xModelPoolInit(2, 8);
        xAnimPoolInit(&pool, 2, 2, 0b01, 2);
    }

    // Reads a table straight from memory, so that a test can damage bytes without packing a new
    // disc. The clips are still looked up among the loaded assets, so load() must come first. A
    // refused table gives null.
    static xAnimTable* read(Bytes bytes) {
        const AssetView view(1, AssetType::AnimTable, bytes.data(), bytes.size());
        return zAnimTableFromAsset(view, buildTable, FindAssetCB);
    }

    // Needs load() first, for both the asset and the pool. The pool ties the new play to the
    // model, and the tests then reach it as model->anim.
    xModelInstance* animate(const char* name, xAnimTable* table) {
        auto* const atomic = xSTFindAsset(xStrHash(name)).object<RpAtomic>(AssetType::Model);
        xModelInstance* const model = xModelInstanceAlloc(atomic);
        xAnimPoolAlloc(&pool, nullptr, table, model);
        return model;
    }

    // Poses the bones for the present animation time without advancing it, then skins every vertex
    // into world space. Calling it twice with nothing changed in between should therefore give the
    // same points.
    static std::vector<xVec3> posed(xModelInstance* model) {
        xModelEval(model);
        std::vector<xVec3> points(iModelVertCount(model->data));
        iModelVertEval(model->data, 0, points.size(), model->mat, nullptr, points.data());
        return points;
    }

    /// The figure at a time of "REACH", by the mesh operations, perhaps with the shoulder moved.
    Mesh reaching(float shoulderTime, float elbowTime, const xVec3& shoulderMove = {}) const {
        // Works from the child bone up to its parent. Moving by -elbowAt puts the elbow at the
        // origin, so the turns pivot on it. The result is then placed relative to the shoulder, so
        // that the next turn pivots there. The two times are separate so that a test can expect
        // the bones to follow different clips.
        const Mesh bent =
            forearm.moved(-elbowAt).turnedX(30.0f * elbowTime).turnedY(50.0f * elbowTime);
        const Mesh raised = bent.moved(elbowAt - shoulderAt).turnedZ(40.0f * shoulderTime);
        // The tail is added unturned, as no clip here moves it, and added last, as in the packed
        // model, so that the vertex indices agree.
        return raised.moved(shoulderAt + xVec3{0.0f, 0.0f, shoulderTime} + shoulderMove) + tail;
    }

    const Mesh forearm = box({1.0f, 0.2f, 0.3f}).moved({1.5f, 1.0f, 0.0f}).boundTo(2);
    const Mesh tail = box({0.2f, 0.2f, 1.0f}).moved({0.0f, 0.0f, -1.5f}).boundTo(3);
    Rig rig;
    Package package{testSceneCode::first};
    // The builder named here counts when the package itself reads the table. read() passes
    // buildTable instead.
    AnimTable table{AnimTableBuilder::AutoEventSmall};
    TempFolder disc;
    xMemPool pool;
};

TEST_F(AnimAssets, AClipMovesTheSkinAsTheMeshOperationsWould) {
    load();
    // At half speed, the update of 2.5 seconds below reaches 1.25 in the clip, which is 2 seconds
    // long.
    table.play("Idle", "REACH").speed(0.5f);
    xModelInstance* const model = animate("FIGURE", read(table.write()));
    // Moves the whole model, to show that its own matrix is applied on top of the bones.
    model->mat->pos = {0.0f, 7.0f, 0.0f};
    xModelUpdate(model, 2.5f);
    const Mesh expected = reaching(1.25f, 1.25f).moved(model->mat->pos);
    expectSame(posed(model), expected);

    std::vector<xVec3> normals(expected.vertices.size());
    iModelNormalEval(normals.data(), model->data, model->mat, 0, -1, nullptr);
    expectSame(normals, expected, &Vertex::normal);

    const xVec3 corner = forearm.vertices[3].position;
    xModelTagWithNormal tag;
    // The corner is given in the unposed shape. Several vertices can share it with different
    // normals, so the tag may settle on another vertex than 3. The position is the same for all of
    // them, but the normal must be compared at the returned index.
    const u32 vertex = iModelTagSetup(tag, model->data, corner.x, corner.y, corner.z);
    xVec3 position;
    xVec3 normal;
    iModelTagEval(model->data, tag, model->mat, position, normal);
    EXPECT_LT((position - expected.vertices[3].position).length(), 2e-3f);
    EXPECT_LT((normal - expected.vertices[vertex].normal).length(), 2e-3f);

    xModelAnimCollStart(model);
    xModelAnimCollApply(model);
    recordVertices(model->data);
    // The collision pose is written into the geometry itself and stays in model space, so the
    // expected mesh lacks the model's offset of 7.
    expectSame(drawnPositions, reaching(1.25f, 1.25f));
    xModelAnimCollRestore(model);
    recordVertices(model->data);
    // Restoring must bring back the unposed shape, since the geometry would otherwise keep the
    // pose.
    expectSame(drawnPositions, forearm + tail);
}

TEST_F(AnimAssets, CrossFadesAndUpperLayersMixPoses) {
    // The same shoulder pose as REACH has at 2 seconds, so a blend from REST can be written as a
    // time of REACH.
    addClip(package, "RAISED", rig, 0.0f, [](Pose& pose, float) {
        pose.turnZ("shoulder", 80.0f).move("shoulder", {0, 0, 2});
    });
    load();
    table.play("Idle", "REST");
    table.play("Reach", "RAISED");
    table.play("Wave", "REACH");
    xAnimTable* const built = read(table.write());
    xModelInstance* const model = animate("FIGURE", built);

    xAnimPlayStartTransition(model->anim,
                             xAnimTableNewTransition(built, {.to = "Reach", .blend = 2.0f}));
    xAnimPlayStartTransition(model->anim,
                             xAnimTableNewTransition(built, {.to = "Wave", .destZoru = 1.0f}));
    xModelUpdate(model, 0.5f);
    // Half a second into a blend of 2 gives RAISED a weight of 0.25: a turn of 20 and a move of
    // 0.5, which is REACH's shoulder at 0.5. Wave started at 1.0 and has reached 1.5, but its
    // weights let it set the elbow only.
    expectSame(posed(model), reaching(0.5f, 1.5f));
}

TEST_F(AnimAssets, AnAdditiveLayerTurnsItsBonesFurther) {
    addClip(package, "BENT", rig, 0.0f, [](Pose& pose, float) { pose.turnZ("elbow", 30.0f); });
    load();
    table.play("Idle", "BENT");
    table.play("Wave", "BENT");
    xAnimTable* const built = read(table.write());
    xModelInstance* const model = animate("FIGURE", built);
    // Index 1 is the layer on which Wave plays. The same clip runs on both layers, so the elbow's
    // turn of 30 should count twice.
    model->anim->singles[1].flags = AnimLayerFlag::Additive;
    xAnimPlayStartTransition(model->anim, xAnimTableNewTransition(built, {.to = "Wave"}));

    // The layer's translations are added too, and an ordinary clip has the bone's own in them.
    const xVec3 upperArm = elbowAt - shoulderAt;
    // The elbow ends at (1, 1, 0) + (1, 0, 0) = (2, 1, 0), with a turn of 30 + 30 = 60.
    expectSame(posed(model),
               forearm.moved(-elbowAt).turnedZ(60.0f).moved(elbowAt + upperArm) + tail);
}

TEST(AnimSounds, ARunningHeroIsHeardOnEachFootInTurn) {
    Game game{TestScene()};
    std::string feet;
    std::set<u32> heard;
    game.holdStick({0.0f, 1.0f});
    game.runWatching(2.0f, [&] {
        for (const xSndVoiceInfo& voice : gSnd.voice) {
            const bool left = voice.soundID == xStrHash(playerSound::qzRun1L);
            const bool right = voice.soundID == xStrHash(playerSound::qzRun1R);
            // A step's voice lasts over many frames, so each handle counts only when it is first
            // seen. The foot is tested before the insertion, which keeps other sounds out of the
            // set.
            if ((left || right) && heard.insert(voice.handle).second) {
                feet += left ? 'L' : 'R';
            }
        }
    });
    EXPECT_THAT(feet, testing::StartsWith("LRLR"));
}

TEST_F(AnimAssets, BonesThatAClipLacksGetNoLeftoverPose) {
    Rig shortRig;
    shortRig.add("root", -1, {});
    addClip(package, "SHORT", shortRig, 1.0f, [](Pose&, float) {});
    load();
    table.play("Idle", "REACH");
    table.play("Reach", "SHORT");
    xAnimTable* const built = read(table.write());
    xModelInstance* const model = animate("FIGURE", built);
    xModelUpdate(model, 1.0f);
    // Fills the matrices with REACH's pose. Without this there would be nothing left over for the
    // next evaluation to show.
    xModelEval(model);
    xAnimPlaySetState(model->anim->singles, xAnimTableGetState(built, "Reach"), 0.0f);
    xModelEval(model);
    // SHORT has a root and nothing else, so this matrix belongs to a bone that it lacks. It must
    // be the identity at zero, not what REACH left there.
    EXPECT_EQ(model->mat[3].right, (xVec3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(model->mat[3].pos, xVec3());
}

TEST_F(AnimAssets, APoseMadeBeforeIsMadeAgainForAnotherSkeletonOrEditedKeys) {
    // The tail hangs from the shoulder, so the bones branch otherwise.
    Rig branching;
    // The bones keep the numbers they have in the fixture's rig, so the same mesh and clip fit.
    // Only the tail's parent differs.
    const int shoulder = branching.add("shoulder", branching.add("root", -1, {}), shoulderAt);
    branching.add("elbow", shoulder, elbowAt);
    branching.add("tail", shoulder, {0.0f, 0.0f, -1.0f});
    package.model("BRANCHING", {forearm + tail, branching});
    load();
    table.play("Idle", "REACH");
    xAnimTable* const built = read(table.write());
    xModelInstance* const other = animate("BRANCHING", built);
    xModelInstance* const model = animate("FIGURE", built);
    xModelUpdate(other, 1.0f);
    xModelUpdate(model, 1.0f);
    // The result is not needed. This call makes a pose from the same clip at the same time, which
    // must not be reused for the other skeleton.
    posed(other);
    expectSame(posed(model), reaching(1.0f, 1.0f));

    constexpr u32 shoulderBone = 1;
    const xVec3 lift = {0.0f, 2.0f, 0.0f};
    // Changes the keys in place while the time stands still, so a pose kept by clip and time alone
    // would now be out of date. The same lift is given twice, so the whole clip rises evenly.
    _iAnimSKBAdjustTranslate(model->anim->singles[0].state->file->raw[0].keys, shoulderBone, lift,
                             lift);
    expectSame(posed(model), reaching(1.0f, 1.0f, lift));
}

TEST_F(AnimAssets, ACrossFadeStartsFromTheOldStatesPoseAndEndsAtTheNewOne) {
    load();
    table.play("Idle", "REACH");
    table.play("Reach", "REST").speed(0.0f);
    xAnimTable* const built = read(table.write());
    xModelInstance* const starting = animate("FIGURE", built);
    xModelInstance* const ending = animate("FIGURE", built);
    // The second round starts a new fade on plays that are still in the previous one, so nothing
    // of the earlier blend may remain.
    for (const float time : {0.5f, 1.0f}) {
        for (xModelInstance* model : {starting, ending}) {
            xAnimPlaySetState(model->anim->singles, xAnimTableGetState(built, "Idle"), time);
            xAnimPlayStartTransition(
                model->anim, xAnimTableNewTransition(built, {.to = "Reach", .blend = 2.0f}));
        }
        // This model is never updated, so the blend stands at its very start and shows the old
        // state alone.
        expectSame(posed(starting), reaching(time, time));
        // Just short of the blend's 2 seconds, so the fade is still running. The old pose keeps a
        // weight of 0.0005, which is too little to exceed expectSame's tolerance.
        xModelUpdate(ending, 1.999f);
        expectSame(posed(ending), forearm + tail);
    }
}

TEST_F(AnimAssets, TablesMakeUpForWhatIsMissing) {
    load();
    table.play("Stranger", "REST");
    table.play("Reach", "NOT LOADED").sound(0.25f, "THUD", {.radius = 9.0f});
    table.play("Other stranger", "REACH").range(0.5f, 1.0f).speed(3.0f);
    table.play("Wave", "REST");
    table.play("Wave", "REACH");
    // The first result is dropped, so the expectations below are checked on a table that has been
    // read for a second time.
    read(table.write());
    const xAnimTable* const built = read(table.write());

    const xAnimState* const fallback = xAnimTableGetState(built, "Debug01");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->speed, 3.0f);
    // The range starts at 0.5 and is 1.0 long, so the end of the file lies at 0.5 + 1.0 = 1.5 in
    // the clip.
    EXPECT_EQ(xAnimFileRawZoru(fallback->file, fallback->file->duration), 1.5f);
    EXPECT_EQ(fallback->defaultTransitions->transition->dest, built->stateList);
    // Idle is given no clip by the table, so it borrows one, and its origin flags record that.
    EXPECT_EQ(built->stateList->file, fallback->file);
    EXPECT_TRUE(built->stateList->user<AnimStateOrigin>().has(AnimStateOrigin::BorrowedFile));

    const xAnimState* const reach = xAnimTableGetState(built, "Reach");
    EXPECT_EQ(reach->file->duration, 1.0f);
    EXPECT_EQ(reach->effects->startZoru, 0.25f);
    EXPECT_EQ(reach->effects->callback, soundEffectCB);
    EXPECT_EQ(reach->effects->userData<zAnimFxSound>()->radius, 9.0f);

    xAnimState* const wave = xAnimTableGetState(built, "Wave");
    std::set<float> durations;
    // Each entry picks one of Wave's two clips anew, and thirty entries leave hardly any chance of
    // missing one. The set sorts the durations, so REST's 1.0 comes before REACH's 2.0.
    for (int entry = 0; entry < 30; ++entry) {
        wave->beforeEnter(nullptr, wave);
        durations.insert(wave->file->duration);
    }
    EXPECT_THAT(durations, testing::ElementsAre(1.0f, 2.0f));
}

TEST_F(AnimAssets, DamagedTablesAreRefused) {
    load();
    table.play("Idle", "REST").sound(0.0f, "THUD");
    // The offsets follow the written order: header, block ids, files, states, file indices,
    // effects. They hold only for this table, which has one clip, one state and one effect.
    constexpr std::size_t fileAt = sizeof(zAnimTableAsset) + sizeof(u32);
    constexpr std::size_t stateAt = fileAt + sizeof(zAnimFileEntry);
    constexpr std::size_t indexAt = stateAt + sizeof(zAnimStateEntry);
    constexpr std::size_t effectAt = indexAt + sizeof(u32);
    struct Damage {
        std::function<void(Bytes&)> apply;
        const char* failedCheck;
    };
    const Damage damages[] = {
        {[](Bytes& bytes) { bytes.resize(bytes.size() - 1); }, "effects run past its end"},
        {[](Bytes& bytes) { bytes.at<zAnimTableAsset>(0).stateCount = 0x10000000; },
         "lists of blocks, files and states run past its end"},
        {[](Bytes& bytes) { bytes.at<be<u32>>(sizeof(zAnimTableAsset)) = xStrHash("FIGURE"); },
         "animation"},
        {[&](Bytes& bytes) { bytes.at<zAnimFileEntry>(fileAt).gridSize[1] = 0; },
         "grid size lies outside 1 to 255"},
        {[&](Bytes& bytes) { bytes.at<zAnimStateEntry>(stateAt).fileIndex = 1; },
         "names a file past its list of files"},
        {[&](Bytes& bytes) { bytes.at<be<u32>>(indexAt) = 1; },
         "names a block past its list of blocks"},
        {[&](Bytes& bytes) { bytes.at<zAnimEffectEntry>(effectAt).type = AnimEffectType::Count; },
         "effect of no known kind"},
        {[&](Bytes& bytes) { bytes.at<zAnimEffectEntry>(effectAt).userDataSize = 4; },
         "sound effect is shorter than its sound"},
    };
    // The undamaged table must be accepted, or the refusals below would prove nothing about the
    // damage.
    ASSERT_NE(read(table.write()), nullptr);
    for (const Damage& damage : damages) {
        // Written afresh each time, so that every case carries just its own damage. The message
        // then shows that the intended check refused it and not some other.
        Bytes bytes = table.write();
        damage.apply(bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(bytes), nullptr) << damage.failedCheck;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(damage.failedCheck));
    }
}

TEST_F(AnimAssets, ChoicesOfFilesBeyondTheirCountAreRefused) {
    load();
    table.play("Wave", "REST");
    table.play("Wave", "REACH");
    // Wave's two clips give two block ids, two files and two state entries, one for each choice.
    constexpr std::size_t firstStateAt =
        sizeof(zAnimTableAsset) + 2 * sizeof(u32) + 2 * sizeof(zAnimFileEntry);
    constexpr std::size_t secondStateAt = firstStateAt + sizeof(zAnimStateEntry);
    struct Damage {
        std::vector<std::pair<std::size_t, u32>> counts;  ///< A state's place and its new count.
        const char* failedCheck;
    };
    // The table has two states, so 0 and 3 lie outside the range. A count of 1 lies within it but
    // is too small for Wave's two choices, whether both entries say so or only the second.
    const Damage damages[] = {
        {{{firstStateAt, 0}}, "count of choices lies outside 1 to its table's states"},
        {{{secondStateAt, 3}}, "count of choices lies outside 1 to its table's states"},
        {{{firstStateAt, 1}, {secondStateAt, 1}}, "more choices than its count of choices"},
        {{{secondStateAt, 1}}, "more choices than its count of choices"},
    };
    ASSERT_NE(read(table.write()), nullptr);
    for (const Damage& damage : damages) {
        Bytes bytes = table.write();
        for (const auto& [at, count] : damage.counts) {
            bytes.at<zAnimStateEntry>(at).subStateCount = count;
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(bytes), nullptr) << damage.failedCheck;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(damage.failedCheck));
    }
}

TEST_F(AnimAssets, PackagesReadTablesWhoseBuilderTheGameHas) {
    AnimTable orphan(AnimTableBuilder::Unassigned);
    orphan.play("Idle", "REST");
    orphan.addTo(package, "ORPHAN");
    table.play("Stranger", "REACH");
    table.addTo(package, "TABLE");
    // Capturing starts before load(), because the package reads its tables during loading and
    // complains then.
    testing::internal::CaptureStderr();
    load();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("names no builder"));
    EXPECT_FALSE(xSTFindAsset(xStrHash("ORPHAN")));
    const auto* const built =
        xSTFindAsset(xStrHash("TABLE")).object<xAnimTable>(AssetType::AnimTable);
    ASSERT_NE(built, nullptr);
    // REACH is the only clip in this table, and its 2 seconds show up in the first state, although
    // the clip was given to a stranger.
    EXPECT_EQ(built->stateList->file->duration, 2.0f);
}

TEST_F(AnimAssets, ADamagedLightKitUnloadsHarmlessly) {
    xLightKit kit;
    // The asset holds no lights at all, so unloading must not walk through as many as the count
    // claims.
    kit.lightCount = 0x7FFFFFFF;
    const Name name = package.add(AssetType::LightKit, "KIT", Bytes::of(kit));
    load();
    ASSERT_TRUE(xSTFindAsset(name.id));
    xSTUnLoadScene(0, PackageKind::Kav);
    EXPECT_FALSE(xSTFindAsset(name.id));
}

TEST_F(AnimAssets, ListsBecomeSmallTables) {
    const Name full = addAnimList(package, "FULL", "REST", {{}, "NOT LOADED", "REACH"});
    const Name noIdle = addAnimList(package, "NO IDLE", {}, {"REACH"});
    load();
    // Must follow load(), since the lists are found among the loaded assets.
    zAnimListInit();
    // The empty place and the clip that is not loaded do not count, which leaves REST and REACH.
    // The states keep the numbers of their places, so REACH is "stop3" and there is no "loop2".
    EXPECT_EQ(zAnimListGetNumUsed(full.id), 2u);
    EXPECT_EQ(xAnimTableGetState(zAnimListGetTable(full.id), "loop2"), nullptr);
    EXPECT_STREQ(zAnimListGetTable(noIdle.id)->stateList->name, "stop1");
    // With no idle state to go back to, the clip holds at its end.
    EXPECT_EQ(zAnimListGetTable(noIdle.id)->stateList->endMode(), AnimStateFlag::Hold);

    xModelInstance* const model = animate("FIGURE", zAnimListGetTable(full.id));
    xAnimPlaySetState(model->anim->singles, xAnimTableGetState(model->anim->table, "stop3"), 0.0f);
    // Passes the end of REACH at 2.0, after which a list with an idle clip returns to it.
    xModelUpdate(model, 2.1f);
    EXPECT_STREQ(model->anim->singles->state->name, animListIdleState);
    zAnimListExit();
    EXPECT_EQ(zAnimListGetTable(full.id), nullptr);
}

TEST_F(AnimAssets, MorphsDrawBlendsOfTheirShapes) {
    const Mesh cube = box({1.0f, 1.0f, 1.0f});
    package.model("JELLY", cube);
    addMorph(package, "WOBBLE", "JELLY", {cube, cube.scaled({3, 1, 1}), cube.moved({0, 4, 0})},
             {{0.0f, {1, 0, 0}}, {1.0f, {0, 1, 0}}, {2.0f, {0.5f, 0, 0.5f}}});
    load();
    table.play("Idle", "WOBBLE");
    xModelInstance* const model = animate("JELLY", read(table.write()));
    model->data->renderCallBack = recordVertices;
    model->mat->pos.z = 5.0f;
    RwCameraBeginUpdate(CameraCreate(640, 480, true));

    // At 0.25 the weights are 0.75 and 0.25, so the width is 0.75 + 0.25 * 3 = 1.5. At 1.5 they
    // are halfway between (0, 1, 0) and (0.5, 0, 0.5), so (0.25, 0.5, 0.25): the width is 0.25 +
    // 1.5 + 0.25 = 2 and the rise 0.25 * 4 = 1.
    const std::pair<float, Mesh> cases[] = {{0.0f, cube},
                                            {0.25f, cube.scaled({1.5f, 1, 1})},
                                            {1.5f, cube.scaled({2, 1, 1}).moved({0, 1, 0})}};
    // The first round draws with the state kept on the geometry. Clearing the user data at its end
    // makes the second round draw the same pictures without it.
    for (const bool cached : {true, false}) {
        EXPECT_EQ(rpGeometryFindUserData(model->data->geometry, "MORPHSTATE") != nullptr, cached);
        for (const auto& [time, expected] : cases) {
            model->anim->singles->zoru = time;
            xModelRender(model);
            expectSame(drawnPositions, expected);
            expectSame(drawnNormals, expected, &Vertex::normal);
        }
        model->data->geometry->userData.clear();
    }
    // Looks at the geometry without drawing: after the morphs it must hold its own shape again.
    recordVertices(model->data);
    expectSame(drawnPositions, cube);
}

TEST_F(AnimAssets, MorphsThatDoNotFitTheirModelAreRefused) {
    const Mesh cube = box({1.0f, 1.0f, 1.0f});
    package.model("JELLY", cube);
    addMorph(package, "SOUND", "JELLY", {cube}, {{0.0f, {1}}});
    addMorph(package, "NO MODEL", "NOT LOADED", {cube}, {{0.0f, {1}}});
    addMorph(package, "OTHER MODEL", "FIGURE", {cube}, {{0.0f, {1}}});
    package.add(AssetType::Animation, "NO TARGET",
                writeMorphSequence("JELLY", "SOUND.targets", {{0.0f, {0, 1}}}));
    const Name rubbish = package.add(AssetType::Animation, "RUBBISH", Bytes().addText("no clip"));
    load();
    const auto setUp = [](const char* name) {
        return xMorphSeqSetup(xSTFindAsset(xStrHash(name)), FindAssetCB);
    };
    ASSERT_NE(setUp("SOUND"), nullptr);
    // Setting up the same asset again must return the sequence that already exists.
    EXPECT_EQ(setUp("SOUND"), setUp("SOUND"));
    // The checks are patterns, because the messages contain ids and vertex counts.
    const std::pair<const char*, const char*> refusals[] = {
        {"NO MODEL", "left out: its model 0, [0-9A-F]{8}, is no model of an open package"},
        {"OTHER MODEL",
         "left out: the targets of its model 0 are for [0-9]+ vertices, and the "
         "model has [0-9]+"},
        {"NO TARGET",
         "left out: its frame 0 blends target 1, which model 0's targets do not "
         "hold"},
    };
    for (const auto& [name, failedCheck] : refusals) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(setUp(name), nullptr) << name;
        // Each names the package, as a damaged disc's messages must.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::ContainsRegex(
                        std::string("MD99\\.KAV: morph sequence [0-9A-F]{8} is ") + failedCheck));
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(iAnimFromAsset(xSTFindAsset(rubbish.id)), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::ContainsRegex("MD99\\.KAV: animation [0-9A-F]{8} is damaged"));
}

TEST_F(AnimAssets, JawTracksFollowTheirSounds) {
    addJawTrack(package, "HELLO", 0.01f, [](float time) { return 60.0f * time; });
    addJawTrack(package, "BYE", 1.0f, [](float time) { return time; });
    package.add(AssetType::JawData, "BY HAND",
                Bytes::of(be<u32>(1))
                    .add(xJawEntry{1, 0, 6})
                    .add(le<u32>(2))
                    .add(std::array<u8, 2>{255, 0}));
    // The track of sound 4 is sound, but the asset is refused whole.
    package.add(AssetType::JawData, "DAMAGED",
                Bytes::of(be<u32>(2))
                    .add(xJawEntry{4, 0, 6})
                    .add(xJawEntry{2, 6, 4})
                    .add(be<u32>(2))
                    .add(std::array<u8, 2>{255, 0})
                    .add(be<u32>(50)));
    load();
    const xJawTrack* const hello = xJaw_FindData(xStrHash("HELLO"));
    // The samples are 1/60 second apart, so this time lies halfway between 60 * 0 = 0 and 60 / 60
    // = 1.
    EXPECT_NEAR(xJaw_EvalData(hello, 1.0f / 120.0f), 0.5f, 1e-4f);
    // The second sample is the track's last, so from its time onward the jaw is shut. The same
    // goes for times before the start.
    EXPECT_EQ(xJaw_EvalData(hello, 1.0f / 60.0f), 0.0f);
    EXPECT_EQ(xJaw_EvalData(hello, -0.001f), 0.0f);
    // The tolerance leaves room for samples of one byte each, whose steps are 1/255.
    EXPECT_NEAR(xJaw_EvalData(xJaw_FindData(xStrHash("BYE")), 0.71f), 0.71f, 0.01f);
    EXPECT_EQ(xJaw_FindData(1)->sampleCount(), 2u);
    // Sound 2's entry is 4 bytes long, just enough for its count, which claims 50 samples. No
    // asset has a track for sound 3.
    EXPECT_EQ(xJaw_FindData(2), nullptr);
    EXPECT_EQ(xJaw_FindData(3), nullptr);
    EXPECT_EQ(xJaw_FindData(4), nullptr);
}

}  // namespace

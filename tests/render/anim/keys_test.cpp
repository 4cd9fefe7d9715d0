/*
 * Checks how packed animation keys are read, refused when damaged, edited, stretched over files
 * and blended. Most cases write a clip from a small rig, turn its bytes into a key block and
 * evaluate that into one shared pose, so a check on a second bone or on a rotation reads what the
 * latest evaluation left there. The motions are simple functions of time, from which the expected
 * numbers follow. The blend cases need no clip and work on bare vectors and quaternions.
 */
#include <gmock/gmock.h>

#include <deque>

#include "authoring/anim/Clip.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetRefusal.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPose.h"

namespace {

using namespace authoring;

constexpr float tolerance = 1e-3f;

// Bones count in the order they are added: root 0, moving 1, other 2. The last has an offset of
// its own, so that an edit of bone 1 which leaks into it shows.
struct AnimKeys : testing::Test {
    AnimKeys() {
        xMemInit();
        const int root = rig.add("root", -1, {});
        rig.add("other", rig.add("moving", root, {}), {0.0f, 0.5f, 0.0f});
    }

    iAnimSKBHeader* clip(float duration, const Motion& motion, float keysPerSecond = 10.0f) {
        // A deque leaves its elements in place when it grows at the end, so a header that points
        // into an earlier clip stays good after later calls.
        Bytes& bytes = clips.emplace_back(writeClip(rig, duration, motion, keysPerSecond));
        return iAnimSKBFromBytes({bytes.data(), bytes.size()});
    }

    /// Bone 1 lies at x = `start` + time.
    iAnimSKBHeader* slide(float duration, float start = 0.0f) {
        return clip(duration, [=](Pose& pose, float time) { pose.move(1, {start + time, 0, 0}); });
    }

    xVec3 translation(const iAnimSKBHeader* keys, float time, int bone = 1) {
        iAnimEval(keys, time, {}, pose.translations, pose.rotations);
        return pose.translations[bone];
    }

    float xOf(const xAnimFile* file, float time, std::array<float, 2> bilinear = {}) {
        // With SkipRoot the output begins at bone 1, so the sliding bone is found at index 0.
        xAnimFileEval(file, time, bilinear.data(), AnimEvalFlag::SkipRoot, pose.translations,
                      pose.rotations);
        return pose.translations[0].x;
    }

    Rig rig;
    std::deque<Bytes> clips;
    xAnimPose pose;
};

TEST_F(AnimKeys, ReadABlockWrittenOutByHand) {
    // clang-format off
    u8 bytes[] = {
        '1', 'B', 'K', 'S',  0, 0, 0, 0,  0, 1,  0, 2,  0, 0, 0, 2,
        0x3F, 0, 0, 0,  0x3F, 0x80, 0, 0,  0x40, 0, 0, 0,                // Scale 0.5, 1, 2.
        0, 0,  0, 0, 0, 0, 0, 0, 0x7F, 0xFF,  0, 0, 0, 0, 0, 0,          // No turn.
        0, 1,  0, 0, 0x7F, 0xFF, 0, 0, 0, 0,  0, 4, 0xFF, 0xFC, 0, 4,    // Half a turn about y.
        0, 0, 0, 0,  0x40, 0, 0, 0,                                      // Times 0 and 2.
        0, 0};
    // clang-format on
    const iAnimSKBHeader* const keys = iAnimSKBFromBytes(bytes);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(iAnimDuration(keys), 2.0f);
    // The second key holds (4, -4, 4) before scaling. Time 0.5 is a quarter of the way from 0 to
    // 2, giving (1, -1, 1), and the scale makes that (0.5, -1, 2). A quarter of the half turn is
    // 45 degrees, of which a quaternion holds the sine of the half, pi / 8.
    EXPECT_EQ(translation(keys, 0.5f, 0), (xVec3{0.5f, -1.0f, 2.0f}));
    EXPECT_NEAR(pose.rotations[0].v.y, std::sin(3.14159265f / 8), 1e-6f);
}

TEST_F(AnimKeys, InterpolateAndStopAtTheEnds) {
    const auto* const keys = clip(1.0f, [](Pose& pose, float time) {
        pose.move(1, {time > 0.45f ? time * time : 0.0f, 0.0f, 0.0f});
    });
    // Keys lie 0.1 apart, so the jump after 0.45 becomes a ramp from 0 at 0.4 to 0.25 at 0.5, with
    // 0.125 in the middle. At 0.65 the result is the mean of 0.36 and 0.49. Times outside the clip
    // take the nearer end, and NaN reads as the start.
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.3f, 0.0f},    {0.45f, 0.125f},
                                             {0.6f, 0.36f}, {0.65f, 0.425f}, {7.0f, 1.0f},
                                             {NAN, 0.0f}};
    for (const auto& [time, x] : cases) {
        EXPECT_NEAR(translation(keys, time).x, x, tolerance) << time;
    }
    EXPECT_NEAR(translation(slide(0.0f, 3.0f), 5.0f).x, 3.0f, tolerance);
    EXPECT_NEAR(pose.translations[2].y, 0.5f, tolerance);
}

TEST_F(AnimKeys, DamagedBlocksAreRefused) {
    const iAnimSKBHeader* const whole = slide(0.2f);
    const std::size_t timesAt = sizeof *whole + whole->keyCount * sizeof(iAnimSKBKey);
    struct Damage {
        std::function<void(Bytes&)> apply;
        const char* failedCheck;
    };
    // The clip has the times 0, 0.1 and 0.2. Time index 3 is therefore one too many, and 9.0 in
    // second place is followed by a smaller time. The largest key count would wrap a 32-bit size,
    // yet must still be found too long.
    const Damage damages[] = {
        {[](Bytes& bytes) { bytes.resize(bytes.size() - 1); }, "run past its end"},
        {[](Bytes& bytes) { bytes.at<iAnimSKBHeader>(0).magic = 7; }, "magic number"},
        {[](Bytes& bytes) { bytes.at<iAnimSKBHeader>(0).timeCount = 0; }, "has no times"},
        {[](Bytes& bytes) { bytes.at<iAnimSKBHeader>(0).keyCount = 0xFFFFFFFF; },
         "run past its end"},
        {[&](Bytes& bytes) { bytes.at<iAnimSKBKey>(timesAt - sizeof(iAnimSKBKey)).timeIndex = 3; },
         "keys do not span"},
        {[&](Bytes& bytes) { bytes.at<be<float>>(timesAt + sizeof(float)) = 9.0f; },
         "times do not start at 0 and ascend"},
        {[&](Bytes& bytes) { bytes.at<be<u16>>(bytes.size() - 2) = whole->keyCount - 1; },
         "keys do not span"},
    };
    for (const Damage& damage : damages) {
        Bytes bytes = clips.front();
        damage.apply(bytes);
        // A message left by the previous damage could otherwise satisfy the check below.
        clearAssetRefusal();
        EXPECT_EQ(iAnimSKBFromBytes({bytes.data(), bytes.size()}), nullptr) << damage.failedCheck;
        EXPECT_THAT(assetRefusal(), testing::HasSubstr(damage.failedCheck));
    }
}

TEST_F(AnimKeys, AdjustingOneBoneRescalesTheOthers) {
    iAnimSKBHeader* const keys = slide(1.0f);
    _iAnimSKBAdjustTranslate(keys, 1, {0.0f, 1.0f, 0.0f}, {0.0f, 3.0f, -4.0f});
    // The added offset goes evenly from its first value to its second over the clip, so halfway it
    // is (0, 2, -2), on top of the slide's own x of 0.5.
    EXPECT_LT((translation(keys, 0.5f) - xVec3{0.5f, 2.0f, -2.0f}).length(), tolerance);
    EXPECT_LT((pose.translations[2] - xVec3{0.0f, 0.5f, 0.0f}).length(), tolerance);

    iAnimSKBHeader* const still = slide(0.0f);
    // A clip without length has no way to spread the change, so the first offset counts and the 9
    // is not seen.
    _iAnimSKBAdjustTranslate(still, 2, {2.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f});
    EXPECT_NEAR(translation(still, 0.0f, 2).x, 2.0f, tolerance);
    EXPECT_EQ(pose.translations[1].x, 0.0f);
}

TEST_F(AnimKeys, ExtractingFillsGapsAndRespectsTheCapacity) {
    xVec3 out[8];
    // 0.2 seconds at 30 frames a second make 6 steps and so 7 frames, while the clip has keys at
    // every third of them.
    ASSERT_EQ(_iAnimSKBExtractTranslate(slide(0.2f), 1, out, 8), 7u);
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_NEAR(out[frame].x, frame / 30.0f, tolerance);
    }

    iAnimSKBHeader* const keys = slide(1.0f, 5.0f);
    EXPECT_EQ(_iAnimSKBExtractTranslate(keys, 1, out, 2), 2u);
    // This slot still holds about 0.067 from the first call. A write past the capacity would have
    // put more than 5 there.
    EXPECT_LT(out[2].x, 1.0f);
    // Extracting also takes the movement out of the clip, right to its end and not just for the
    // two frames that fitted.
    EXPECT_EQ(translation(keys, 1.0f), xVec3());
}

TEST_F(AnimKeys, FilesMapTimeOntoTheirRange) {
    const xAnimRaw raw = {slide(1.0f)};
    const xAnimFile* const pingPong = xAnimFileNew(raw, "", AnimFileFlag::PingPong);
    EXPECT_EQ(pingPong->duration, 2.0f);
    // The way back starts at 1, so 1.75 reads the clip at 2 - 1.75 = 0.25.
    EXPECT_NEAR(xOf(pingPong, 1.75f), 0.25f, tolerance);

    xAnimFile* const reversed = xAnimFileNew(raw, "", AnimFileFlag::Reversed);
    EXPECT_EQ(xAnimFileSetZoru(reversed, 0.5f, 0.95f), 1.0f);
    EXPECT_NEAR(reversed->duration, 0.1f, tolerance);
    // The file is now 0.1 long, and a time past that stops at its end. Played in reverse, the last
    // tenth of the clip ends on its first moment, 0.9.
    EXPECT_NEAR(xOf(reversed, 0.5f), 0.9f, tolerance);
}

TEST_F(AnimKeys, GridsBlendTheirNeighbours) {
    std::vector<xAnimRaw> blocks;
    for (const float x : {0.0f, 1.0f, 3.0f, 10.0f, 11.0f, 17.0f}) {
        blocks.push_back({slide(1.0f, x)});
    }
    // The blocks fill rows of three: 0, 1, 3 and 10, 11, 17. Column 1.25 gives 1 + 0.25 * 2 = 1.5,
    // and positions off the grid stop at its edge. For (1.5, 0.25) the rows give 2 and 14, and a
    // quarter of the way between them is 5.
    const xAnimFile* const grid = xAnimFileNewBilinear(blocks.data(), "", {}, nullptr, 3, 2);
    EXPECT_NEAR(xOf(grid, 0.0f, {1.25f, 0.0f}), 1.5f, tolerance);
    EXPECT_NEAR(xOf(grid, 0.5f, {5.0f, -1.0f}), 3.5f, tolerance);
    EXPECT_NEAR(xOf(grid, 0.0f, {0.0f, 0.5f}), 5.0f, tolerance);
    EXPECT_NEAR(xOf(grid, 0.0f, {1.5f, 0.25f}), 5.0f, tolerance);
}

TEST(AnimBlend, WeighsByTimeCurveAndBone) {
    constexpr xAnimBoneBlend late[] = {{512, 1024}, xAnimBoneBlend::end()};
    constexpr xAnimBoneBlend sudden[] = {{512, 0}, xAnimBoneBlend::end()};
    constexpr float half[] = {0.5f};
    // Without a curve the weight is elapsed time times the rate of 2, held to 1, and a negative
    // time fades the other way: 1 - 0.2 = 0.8. A curve counts in 1/1024 seconds and replaces the
    // rate: 512 delays the start by half a second, so 0.75 gives 0.25. A length of 0 switches at
    // once.
    const struct {
        float elapsed;
        const xAnimBoneBlend* curve;
        const float* boneWeights;
        float weight;
    } cases[] = {{0.1f, nullptr, nullptr, 0.2f}, {-0.1f, nullptr, nullptr, 0.8f},
                 {9.0f, nullptr, half, 0.5f},    {0.4f, late, nullptr, 0.0f},
                 {0.75f, late, nullptr, 0.25f},  {0.49f, sudden, nullptr, 0.0f},
                 {0.5f, sudden, nullptr, 1.0f}};
    const xVec3 from;
    const xVec3 to = {1.0f, 0.0f, 0.0f};
    for (const auto& [elapsed, curve, boneWeights, weight] : cases) {
        xVec3 out;
        iAnimBlend(elapsed, 2.0f, curve, boneWeights, 1, &from, &g_IQ, &to, &g_IQ, &out,
                   std::array<xQuat, 1>().data());
        EXPECT_NEAR(out.x, weight, 1e-6f) << elapsed;
    }
}

TEST(AnimBlend, TurnsEvenlyAlongTheShorterArc) {
    for (float halfAngle = 0.0f; halfAngle < 1.5f; halfAngle += 0.01f) {
        // Both parts are negated, which is the same turn written with the opposite sign. Blending
        // without flipping it would go the long way round. At angle 0 the two are exact opposites,
        // where dividing by the sine of the angle between them would fail.
        const xQuat to = {{0.0f, -std::sin(halfAngle), 0.0f}, -std::cos(halfAngle)};
        for (const float u : {0.1f, 0.5f, 0.8f}) {
            const xQuat between = xAnimSlerp(g_IQ, to, u);
            ASSERT_NEAR(between.v.y, std::sin(u * halfAngle), 5e-7f) << halfAngle;
            ASSERT_NEAR(between.s, std::cos(u * halfAngle), 5e-7f) << halfAngle;
        }
    }
}

}  // namespace

/*
 * Turns the text of the settings file into game state: values land in `globals`, in the camera
 * variables and in the modules that load their own settings from the same parsed file. Most keys
 * sit in constexpr tables that pair a name with a field or variable, and a few generic readers
 * walk those tables, fetch each value or its default and convert its unit. Program switches are
 * read first, then the shared tuning, the camera, the carrying values and the player. The player
 * must follow the shared tuning, because jump impulses are worked out during the reading.
 */
#include "world/flow/zMainINI.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "effects/screen/xScrFx.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xIni.h"
#include "foundation/text/xString.h"
#include "packages/disc/iFile.h"
#include "platform/console/os.h"
#include "player/bungee/bungee_state.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerMotion.h"
#include "render/camera/zCameraTuning.h"
#include "render/cinema/zCutsceneMgr.h"
#include "ui/menus/zUIWorldSelect.h"
#include "ui/talk/zTalkBox.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zSoak.h"

// Holds until the settings are applied. An absent key then writes the same value again, since its
// default there is 1.
bool sShowMenuOnBoot = true;
bool gGameSfxReport = false;

namespace {

/// What the file gives a number in, when that is not what the game keeps.
enum class Unit : u8 {
    AsKept,
    Frames,           ///< Of animation, at 30 a second. Kept as seconds.
    Degrees,          ///< Kept as radians.
    DegreesAsCosine,  ///< Kept as the angle's cosine.
};

/// A key and the field of `Record` that it fills. A character's keys lack their prefix here.
template <class Record, class Value>
struct Key {
    // For a character this is only the tail of the key. `readKeys` puts the prefix in front, so
    // "JumpGravity" is looked up as "tewla.JumpGravity".
    const char* name;
    // A pointer to member, not an address, so one table can fill several records, as
    // `characterKeys` does for each character in turn.
    Value Record::*field;
    // Given in the file's unit, not the kept one, because it goes through the same conversion as a
    // value from the file.
    Value fallback;
    // Heeded for floating-point fields only; `readKeys` stores integers and switches without
    // conversion.
    Unit unit = Unit::AsKept;
};

using G = zGlobalSettings;
using Carry = zCarrySettings;

// The tables are split by value type because `Key` fixes the type of the field it points to. These
// are read as integers and narrowed to 16 bits, so a value has to lie within 0 to 65535.
constexpr Key<G, u16> stickKeys[] = {
    {"g.AnalogMin", &G::AnalogMin, 32},
    {"g.AnalogMax", &G::AnalogMax, 110},
};

constexpr Key<G, s32> countKeys[] = {
    {"g.InitialShinyCount", &G::InitialShinyCount, 0},
    {"g.InitialSpatulaCount", &G::InitialSpatulaCount, 0},
    {"g.ShinyValuePurple", &G::ShinyValuePurple, 100},
    {"g.ShinyValueBlue", &G::ShinyValueBlue, 25},
    {"g.ShinyValueGreen", &G::ShinyValueGreen, 10},
    {"g.ShinyValueYellow", &G::ShinyValueYellow, 5},
    {"g.ShinyValueRed", &G::ShinyValueRed, 1},
};

// Defaults by combo index, each with its own numbered key: without "g.ShinyValueCombo7" in the
// file, entry 7 is 15.
constexpr s32 comboRewards[G::comboCount] = {0,  0,  2,  3,  3,  5,  10, 15,
                                             20, 25, 30, 40, 50, 60, 75, 100};

// Read as integers, where 0 is off and any other number is on.
constexpr Key<G, bool> switchKeys[] = {
    {"g.TakeDamage", &G::TakeDamage, true},
    {"g.CheatCorvelball", &G::CheatCorvelball, false},
    {"g.CheatPlayerSwitch", &G::CheatPlayerSwitch, false},
    {"g.DisableForceConversation", &G::DisableForceConversation, false},
};

// Rows without a unit are stored as written. With the defaults, `BSpinMaxFrame` turns 20 frames
// into about 0.667 seconds and `StartSlideAngle` turns 30 degrees into about 0.524 radians.
constexpr Key<G, float> tuningKeys[] = {
    {"g.ComboTimer", &G::ComboTimer, 1.0f},
    {"g.SundaeZoru", &G::SundaeZoru, 6.0f},
    {"g.SundaeMult", &G::SundaeMult, 1.5f},

    {"g.BBashZoru", &G::BBashZoru, 0.3f},
    {"g.BBashDelay", &G::BBashDelay, 0.15f},
    {"g.BBashCVZoru", &G::BBashCVZoru, 0.15f},
    {"g.BBashHeight", &G::BBashHeight, 3.0f},
    {"g.BBounceSpeed", &G::BBounceSpeed, 10.0f},
    {"g.BSpinMinFrame", &G::BSpinMinFrame, 2.0f, Unit::Frames},
    {"g.BSpinMaxFrame", &G::BSpinMaxFrame, 20.0f, Unit::Frames},
    {"g.BSpinRadius", &G::BSpinRadius, 0.3f},

    {"g.TewlaMeleeMinFrame", &G::TewlaMeleeMinFrame, 1.0f, Unit::Frames},
    {"g.TewlaMeleeMaxFrame", &G::TewlaMeleeMaxFrame, 9.0f, Unit::Frames},
    {"g.TewlaMeleeRadius", &G::TewlaMeleeRadius, 0.3f},

    {"g.DamageZoruHit", &G::DamageZoruHit, 0.5f},
    {"g.DamageZoruSurface", &G::DamageZoruSurface, 1.0f},
    {"g.DamageZoruEGen", &G::DamageZoruEGen, 1.0f},
    {"g.DamageSurfKnock", &G::DamageSurfKnock, 1.75f},
    {"g.DamageGiveHealthKnock", &G::DamageGiveHealthKnock, 1.75f},

    {"g.BubbleBowlZoruDelay", &G::BubbleBowlZoruDelay, 1.0f},
    {"g.BubbleBowlLaunchPosLeft", &G::BubbleBowlLaunchPosLeft, 0.0f},
    {"g.BubbleBowlLaunchPosUp", &G::BubbleBowlLaunchPosUp, 1.0f},
    {"g.BubbleBowlLaunchPosAt", &G::BubbleBowlLaunchPosAt, 1.5f},
    {"g.BubbleBowlLaunchVelLeft", &G::BubbleBowlLaunchVelLeft, 0.0f},
    {"g.BubbleBowlLaunchVelUp", &G::BubbleBowlLaunchVelUp, 0.0f},
    {"g.BubbleBowlLaunchVelAt", &G::BubbleBowlLaunchVelAt, 10.0f},
    {"g.BubbleBowlPercentIncrease", &G::BubbleBowlPercentIncrease, 0.85f},
    {"g.BubbleBowlMinSpeed", &G::BubbleBowlMinSpeed, 0.1f},
    {"g.BubbleBowlMinRecoverZoru", &G::BubbleBowlMinRecoverZoru, 0.15f},

    {"g.SlideAccelVelMin", &G::SlideAccelVelMin, 6.0f},
    {"g.SlideAccelVelMax", &G::SlideAccelVelMax, 9.0f},
    {"g.SlideAccelStart", &G::SlideAccelStart, 9.0f},
    {"g.SlideAccelEnd", &G::SlideAccelEnd, 4.5f},
    {"g.SlideAccelPlayerFwd", &G::SlideAccelPlayerFwd, 5.0f},
    {"g.SlideAccelPlayerBack", &G::SlideAccelPlayerBack, 5.0f},
    {"g.SlideAccelPlayerSide", &G::SlideAccelPlayerSide, 15.0f},
    {"g.SlideVelMaxStart", &G::SlideVelMaxStart, 12.0f},
    {"g.SlideVelMaxEnd", &G::SlideVelMaxEnd, 17.0f},
    {"g.SlideVelMaxIncZoru", &G::SlideVelMaxIncZoru, 6.0f},
    {"g.SlideVelMaxIncAccel", &G::SlideVelMaxIncAccel, 1.0f},
    {"g.SlideAirHoldZoru", &G::SlideAirHoldZoru, 1.0f},
    {"g.SlideAirSlowZoru", &G::SlideAirSlowZoru, 1.5f},
    {"g.SlideAirDblHoldZoru", &G::SlideAirDblHoldZoru, 1.0f},
    {"g.SlideAirDblSlowZoru", &G::SlideAirDblSlowZoru, 1.5f},
    {"g.SlideVelDblBoost", &G::SlideVelDblBoost, 6.0f},

    {"g.StartSlideAngle", &G::StartSlideAngle, 30.0f, Unit::Degrees},
    {"g.StopSlideAngle", &G::StopSlideAngle, 10.0f, Unit::Degrees},
    {"g.RotMatchMaxAngle", &G::RotMatchMaxAngle, 30.0f, Unit::Degrees},
    {"g.RotMatchMatchZoru", &G::RotMatchMatchZoru, 0.1f},
    {"g.RotMatchRelaxZoru", &G::RotMatchRelaxZoru, 0.3f},
    {"g.Gravity", &G::Gravity, 30.0f},
};

// The two angle limits are written in degrees but stored as cosines: 45 becomes about 0.707 and 25
// about 0.906. A wider angle in the file therefore gives a smaller stored number, and a comparison
// against it has to run the other way round.
constexpr Key<Carry, float> carryKeys[] = {
    {"carry.minDist", &Carry::minDist, 0.675f},
    {"carry.maxDist", &Carry::maxDist, 1.9f},
    {"carry.minHeight", &Carry::minHeight, -0.2f},
    {"carry.maxHeight", &Carry::maxHeight, 0.4f},
    {"carry.maxCosAngle", &Carry::maxCosAngle, 45.0f, Unit::DegreesAsCosine},
    {"carry.throwMinDist", &Carry::throwMinDist, 1.5f},
    {"carry.throwMaxDist", &Carry::throwMaxDist, 12.0f},
    {"carry.throwMinHeight", &Carry::throwMinHeight, -3.0f},
    {"carry.throwMaxHeight", &Carry::throwMaxHeight, 5.0f},
    {"carry.throwMaxStack", &Carry::throwMaxStack, 2.75f},
    {"carry.throwMaxCosAngle", &Carry::throwMaxCosAngle, 25.0f, Unit::DegreesAsCosine},
    {"carry.grabLerpMin", &Carry::grabLerpMin, 0.0f},
    {"carry.grabLerpMax", &Carry::grabLerpMax, 0.2f},
    {"carry.throwGravity", &Carry::throwGravity, 30.0f},
    {"carry.throwHeight", &Carry::throwHeight, 3.75f},
    {"carry.throwDistance", &Carry::throwDistance, 10.0f},
    {"carry.fruitFloorDecayMin", &Carry::fruitFloorDecayMin, 0.3f},
    {"carry.fruitFloorDecayMax", &Carry::fruitFloorDecayMax, 6.0f},
    {"carry.fruitFloorBounce", &Carry::fruitFloorBounce, 0.15f},
    {"carry.fruitFloorFriction", &Carry::fruitFloorFriction, 0.4f},
    {"carry.fruitCeilingBounce", &Carry::fruitCeilingBounce, 0.1f},
    {"carry.fruitWallBounce", &Carry::fruitWallBounce, 0.5f},
    {"carry.fruitLifetime", &Carry::fruitLifetime, 15.0f},
};

constexpr Key<zPlayerSettings, float> characterKeys[] = {
    {"JumpGravity", &zPlayerSettings::JumpGravity, 7.0f},
    {"GravSmooth", &zPlayerSettings::GravSmooth, 0.25f},
    {"FloatSpeed", &zPlayerSettings::FloatSpeed, 1.0f},
    {"ButtsmashSpeed", &zPlayerSettings::ButtsmashSpeed, 5.0f},
    {"WallJumpVelocity", &zPlayerSettings::WallJumpVelocity, 0.0f},
};

// Kept apart from `characterKeys` because `readCharacter` reads these for one character only. The
// others' fields are not touched here.
constexpr Key<zPlayerSettings, float> spinKeys[] = {
    {"spin_damp_xz", &zPlayerSettings::spin_damp_xz, 15.0f},
    {"spin_damp_y", &zPlayerSettings::spin_damp_y, 15.0f},
};

// Separate because the record is the nested `ledge` member, not the settings themselves. The
// default of 3 frames is stored as 0.1 seconds.
constexpr Key<zLedgeGrabParams, float> ledgeKeys[] = {
    {"ledge.animGrab", &zLedgeGrabParams::animGrab, 3.0f, Unit::Frames},
};

// Each of these keys holds a list of three numbers, so `readJumps` handles them and not
// `readKeys`. The fallback supplies the numbers that the list leaves out.
constexpr Key<zPlayerSettings, zJumpParam> jumpKeys[] = {
    {"Jump", &zPlayerSettings::Jump, {2.0f, 0.7f, 0.35f}},
    {"Double", &zPlayerSettings::Double, {1.0f, 0.7f, 0.35f}},
    {"Bounce", &zPlayerSettings::Bounce, {1.5f, 0.2f, 0.2f}},
    {"Spring", &zPlayerSettings::Spring, {3.0f, 0.2f, 0.2f}},
    {"Wall", &zPlayerSettings::Wall, {}},
};

// Indexed by the value of `Character`, so the order here has to follow that enum. The dot belongs
// to the prefix.
constexpr const char* characterPrefixes[characterCount] = {"qz.", "grumbo.", "tewla."};

// The part is stored beside its name because the table's order already serves for the default
// place, which need not agree with the order of the enum.
struct PartKey {
    const char* name;
    HeroPart part;
};

/// A part's default place in the hero's chain is its place here.
constexpr PartKey partKeys[heroPartCount] = {
    {"QZ.model_index.body", HeroPart::Body},
    {"QZ.model_index.arm_l", HeroPart::ArmL},
    {"QZ.model_index.arm_r", HeroPart::ArmR},
    {"QZ.model_index.ass", HeroPart::Ass},
    {"QZ.model_index.underwear", HeroPart::Underwear},
    {"QZ.model_index.wand", HeroPart::Wand},
    {"QZ.model_index.tongue", HeroPart::Tongue},
    {"QZ.model_index.bubble_helmet", HeroPart::BubbleHelmet},
    {"QZ.model_index.bubble_shoe_l", HeroPart::BubbleShoeL},
    {"QZ.model_index.bubble_shoe_r", HeroPart::BubbleShoeR},
    {"QZ.model_index.shadow_wand", HeroPart::ShadowWand},
    {"QZ.model_index.shadow_arm_l", HeroPart::ShadowArmL},
    {"QZ.model_index.shadow_arm_r", HeroPart::ShadowArmR},
    {"QZ.model_index.shadow_body", HeroPart::ShadowBody},
};

/// A camera value keeps what it has when its key is absent.
struct CameraKey {
    const char* name;
    float* value;
};

// `CameraKey` carries no unit, so the camera values are split into tables by how they are
// converted. These are stored as written; a new key belongs in the table that matches its unit.
constexpr CameraKey cameraKeys[] = {
    {"xcam_collis_radius", &xcam_collis_radius},
    {"xcam_collis_stiffness", &xcam_collis_stiffness},
    {"zcam_pad_pyaw_scale", &zcam_pad_pyaw_scale},
    {"zcam_pad_pitch_scale", &zcam_pad_pitch_scale},
    {"zcam_near_d", &zcam_near_d},
    {"zcam_near_h", &zcam_near_h},
    {"zcam_far_d", &zcam_far_d},
    {"zcam_far_h", &zcam_far_h},
    {"zcam_above_d", &zcam_above_d},
    {"zcam_above_h", &zcam_above_h},
    {"zcam_below_d", &zcam_below_d},
    {"zcam_below_h", &zcam_below_h},
    {"zcam_highbounce_d", &zcam_highbounce_d},
    {"zcam_highbounce_h", &zcam_highbounce_h},
    {"zcam_wall_d", &zcam_wall_d},
    {"zcam_wall_h", &zcam_wall_h},
    {"zcam_overrot_rate", &zcam_overrot_rate},
    {"zcam_overrot_tstart", &zcam_overrot_tstart},
    {"zcam_overrot_tend", &zcam_overrot_tend},
    {"zcam_overrot_velmin", &zcam_overrot_velmin},
    {"zcam_overrot_velmax", &zcam_overrot_velmax},
    {"zcam_overrot_tmanual", &zcam_overrot_tmanual},
};

// Degrees or radians, as `readCamera` decides for the whole table at once. One file cannot mix the
// two.
constexpr CameraKey cameraPitchKeys[] = {
    {"zcam_near_pitch", &zcam_near_pitch},
    {"zcam_far_pitch", &zcam_far_pitch},
    {"zcam_above_pitch", &zcam_above_pitch},
    {"zcam_below_pitch", &zcam_below_pitch},
    {"zcam_highbounce_pitch", &zcam_highbounce_pitch},
    {"zcam_wall_pitch", &zcam_wall_pitch},
};

// Degrees in every file, unlike the pitches.
constexpr CameraKey cameraAngleKeys[] = {
    {"zcam_overrot_min", &zcam_overrot_min},
    {"zcam_overrot_mid", &zcam_overrot_mid},
    {"zcam_overrot_max", &zcam_overrot_max},
};

// The position here is the slot in `globals.profFunc`, so "ProfFuncLeft" fills slot 2. Reordering
// the names would move the functions to other slots.
constexpr const char* profilerKeys[] = {"ProfFuncTriangle", "ProfFuncSquare", "ProfFuncLeft",
                                        "ProfFuncRight",    "ProfFuncUp",     "ProfFuncDown"};

// Goes from the file's unit to the kept one. For example, 3 in `Frames` gives 0.1, 180 in
// `Degrees` gives pi, and 60 in `DegreesAsCosine` gives about 0.5.
float convert(float value, Unit unit) {
    switch (unit) {
        case Unit::AsKept:
            break;
        case Unit::Frames:
            return value * (1.0f / 30.0f);
        case Unit::Degrees:
            return degreesToRadians(value);
        case Unit::DegreesAsCosine:
            return icos(degreesToRadians(value));
    }
    return value;
}

// Fills one field of `record` for each row of the table. Every listed field is written, present in
// the file or not, so whatever it held before is lost. The array's length is deduced, so a row
// added to a table needs no change here.
template <class Record, class Value, std::size_t Count>
void readKeys(const xIniFile* ini, const Key<Record, Value> (&keys)[Count], Record& record,
              const std::string& prefix = {}) {
    for (const Key<Record, Value>& key : keys) {
        const std::string name = prefix + key.name;
        if constexpr (std::is_floating_point_v<Value>) {
            record.*key.field = convert(xIniGetFloat(ini, name, key.fallback), key.unit);
        } else {
            // For a bool the cast turns any number but 0 into true; for narrower integers it drops
            // the high bits.
            record.*key.field = static_cast<Value>(xIniGetInt(ini, name, key.fallback));
        }
    }
}

/// A short list leaves the rest at their defaults.
template <std::size_t Count>
void ParseFloatList(const xIniFile* ini, const std::string& key, float (&list)[Count],
                    const std::array<float, Count>& defaults) {
    // The defaults go in first because the parser then writes over the front of the list. "1 4"
    // for a `MoveSpeed` would replace 0.6 and 3.0 and leave 7.0 and the rest standing.
    std::copy(defaults.begin(), defaults.end(), list);
    xStrParseFloatList(list, xIniGetString(ini, key, nullptr), Count);
}

// Without the key, both the start scene and `gSoak` keep what they have.
void readStartScene(const xIniFile* ini) {
    const char* boot = xIniGetString(ini, "BOOT", nullptr);
    if (!boot) {
        return;
    }
    gSoak = xStricmp(boot, "soak") == 0;
    // "soak" is itself four letters long, so it has to be caught before the length test, or it
    // would pass for a scene code. A name of any other length is replaced by the literal code
    // "BOOT".
    const char* code = gSoak ? "mnu3" : std::strlen(boot) == 4 ? boot : "BOOT";
    // Each possible source is four characters and a terminator, so the copy relies on `startScene`
    // being no longer than five bytes.
    std::memcpy(globals.startScene, code, sizeof(globals.startScene));
}

void readProgramKeys(const xIniFile* ini) {
    if (const char* path = xIniGetString(ini, "PATH", nullptr)) {
        iFileSetPath(path);
    }
    readStartScene(ini);
    globals.profile = xIniGetInt(ini, "Profile", 0);
    for (std::size_t i = 0; i < std::size(profilerKeys); ++i) {
        // The name is copied because the strings belong to the parsed file, which is destroyed
        // after reading. One too long for its slot is cut short but still terminated.
        std::snprintf(globals.profFunc[i], sizeof(globals.profFunc[i]), "%s",
                      xIniGetString(ini, profilerKeys[i], ""));
    }
    globals.enableKavKoz = xIniGetInt(ini, "EnableKavKozLoading", 0) != 0;
    globals.noMusic = xIniGetInt(ini, "NoMusic", 0) != 0;
}

void readSharedTuning(const xIniFile* ini, zGlobalSettings& g) {
    readKeys(ini, stickKeys, g);
    readKeys(ini, countKeys, g);
    readKeys(ini, switchKeys, g);
    readKeys(ini, tuningKeys, g);
    for (int i = 0; i < G::comboCount; ++i) {
        g.ShinyValueCombo[i] =
            xIniGetInt(ini, "g.ShinyValueCombo" + std::to_string(i), comboRewards[i]);
    }
}

// Writes straight to the variables behind the table. Only a value from the file is converted; one
// that stays is already in the kept unit and must not be converted again.
void readCameraKeys(const xIniFile* ini, std::span<const CameraKey> keys, Unit unit) {
    for (const CameraKey& key : keys) {
        // Asks whether the key exists first, as no number could serve as a default meaning "leave
        // it alone". The 0 passed below is thus never the result of an absent key.
        if (xIniGetIndex(ini, key.name) >= 0) {
            *key.value = convert(xIniGetFloat(ini, key.name, 0.0f), unit);
        }
    }
}

void readCamera(const xIniFile* ini) {
    // Older files give the pitches in radians. They are known by lacking the newest one.
    constexpr float absent = 180.0f;
    // The key is read here only to learn whether it is there; its value is read again with the
    // other pitches. A pitch of exactly 180 would look like an absent key.
    const bool inDegrees = xIniGetFloat(ini, "zcam_highbounce_pitch", absent) != absent;

    readCameraKeys(ini, cameraKeys, Unit::AsKept);
    readCameraKeys(ini, cameraPitchKeys, inDegrees ? Unit::Degrees : Unit::AsKept);
    readCameraKeys(ini, cameraAngleKeys, Unit::Degrees);
    // The two limits differ: 0.5 in the file is raised to 1 for the cutscene but stays 0.5 for the
    // flythrough, where only negative values are raised, to 0.
    gSkipZoruCutscene = std::max(xIniGetFloat(ini, "gSkipZoruCutscene", 1.0f), 1.0f);
    gSkipZoruFlythrough = std::max(xIniGetFloat(ini, "gSkipZoruFlythrough", 1.0f), 0.0f);
}

// Reads lists such as "tewla.Jump" in the order height, hold, cut window. `settings` must already
// hold the character's own keys, because it is handed to the impulse calculation.
void readJumps(const xIniFile* ini, const std::string& prefix, zPlayerSettings& settings) {
    for (const auto& key : jumpKeys) {
        const zJumpParam& usual = key.fallback;
        float list[3];
        ParseFloatList(ini, prefix + key.name, list,
                       {usual.height, usual.holdZoru, usual.cutWindow});

        zJumpParam& jump = settings.*key.field;
        // Replaces the whole struct, so a member not named here goes back to its initial value.
        // That is why the impulse is calculated after this line and not before.
        jump = {.height = list[0], .holdZoru = list[1], .cutWindow = list[2]};
        CalcJumpImpulse(&jump, &settings);
    }
}

// Fills one character's settings completely from the keys that start with its prefix. The plain
// keys come before the jumps, which are computed from the settings as they stand at that moment.
void readCharacter(const xIniFile* ini, Character character, zPlayerSettings& settings) {
    const std::string prefix = characterPrefixes[static_cast<int>(character)];
    settings.character = character;
    ParseFloatList(ini, prefix + "MoveSpeed", settings.MoveSpeed,
                   {0.6f, 3.0f, 7.0f, 0.1f, 0.5f, 1.0f});
    ParseFloatList(ini, prefix + "AnimSneak", settings.AnimSneak, {1.5f, 0.5f, 1.5f});
    ParseFloatList(ini, prefix + "AnimWalk", settings.AnimWalk, {3.0f, 0.5f, 2.5f});
    ParseFloatList(ini, prefix + "AnimRun", settings.AnimRun, {3.0f, 0.5f, 2.5f});
    readKeys(ini, characterKeys, settings, prefix);
    readKeys(ini, ledgeKeys, settings.ledge, prefix);
    readJumps(ini, prefix, settings);
    if (character == Character::Corvel) {
        readKeys(ini, spinKeys, settings, prefix);
    }
}

/// The jumps need the gravity, so this follows the shared tuning.
void readPlayer(const xIniFile* ini, zPlayerRecord& player) {
    // The file's answer is kept apart from the current state, so that what the file granted can
    // still be told after the player's own flag changes.
    player.bubbleBowlUnlockedIni = xIniGetInt(ini, "g.BubbleBowl", 0) != 0;
    player.cruiseBubbleUnlockedIni = xIniGetInt(ini, "g.CruiseBubble", 0) != 0;
    player.bubbleBowlUnlocked = player.bubbleBowlUnlockedIni;
    player.cruiseBubbleUnlocked = player.cruiseBubbleUnlockedIni;

    // `place` is the row in the table and `key.part` the slot that is filled. With no key for the
    // wand, its row gives the default, so `partIndex` for `Wand` becomes 5. The result is stored
    // in 8 bits.
    for (s32 place = 0; place < heroPartCount; ++place) {
        const PartKey& key = partKeys[place];
        player.partIndex[static_cast<int>(key.part)] =
            static_cast<u8>(xIniGetInt(ini, key.name, place));
    }
    for (s32 index = 0; index < characterCount; ++index) {
        readCharacter(ini, Character{index}, player.settingsByCharacter[index]);
    }
    // Points into the same record, so the pointer is right only while `player` stays where it is;
    // a copy of the record would still point at this one.
    player.settings = &player.settingsByCharacter[static_cast<int>(Character::Corvel)];
}

void zMainParseINIGlobals(const xIniFile* ini) {
    xScrFxLetterBoxSetSize(xIniGetFloat(ini, "ScrFxLetterBoxSize", 0.0f));
    // Narrowed to 8 bits, so the file has to stay within 0 to 255: 256 would come out as 0.
    xScrFxLetterBoxSetAlpha(static_cast<u8>(xIniGetInt(ini, "ScrFxLetterBoxAlpha", 255)));
    readSharedTuning(ini, globals.g);
    readCamera(ini);
    readKeys(ini, carryKeys, globals.carry);
    readPlayer(ini, globals.player);
    bungee_state::load_settings(*ini);
    oob_state::load_settings(*ini);
    ztalkbox::load_settings(*ini);
    sShowMenuOnBoot = xIniGetInt(ini, "ShowMenuOnBoot", 1) != 0;
    gGameSfxReport = xIniGetInt(ini, "SFXReport", 0) != 0;
}

// Returns the file as a string of its own and an empty one when it cannot be loaded, which makes
// every key count as absent.
std::string loadText(const char* path) {
    u32 size = 0;
    auto* bytes = static_cast<char*>(iFileLoad(path, nullptr, &size));
    if (!bytes) {
        return {};
    }
    // Ends at the first zero byte, or at `size` if there is none, so the buffer needs no
    // terminator.
    std::string text(bytes, std::find(bytes, bytes + size, '\0'));
    // Comes after the copy, since `text` must not refer to the buffer. The current heap has to be
    // the one that the load took the memory from.
    OSFreeToHeap(osGetCurrentHeap(), bytes);
    return text;
}

}  // namespace

// Borrows `ini` and leaves it for the caller to destroy. The program keys go first, so a `PATH` in
// the file is in force before the other modules read their settings.
void zMainApplyINI(const xIniFile* ini) {
    readProgramKeys(ini);
    zMainParseINIGlobals(ini);
    zUI_ParseINI(ini);
}

// A given scene goes through the same test as one from the file: four letters are taken as they
// are, "soak" starts a soak run and any other length gives "BOOT".
void zMainReadINI(std::string_view scene) {
    std::string text = loadText(settingsFileName);
    if (!scene.empty()) {
        // The first line with a key is the one that counts.
        text.insert(0, "BOOT = " + std::string(scene) + "\nShowMenuOnBoot = 0\n");
    }
    xIniFile* ini = xIniParse(text);
    zMainApplyINI(ini);
    xIniDestroy(ini);
}

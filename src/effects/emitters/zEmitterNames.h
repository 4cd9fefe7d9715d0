/*
 * Gives C++ identifiers to the text of emitter names, so that a mistyped identifier fails to
 * compile where a mistyped string would just fail to be found. It holds constants and no code: a
 * lookup takes one of these pointers and works on the characters behind it. The strings are data
 * shared with whatever creates the emitters, so an identifier can be renamed freely, but a changed
 * string must change on both sides.
 */
#pragma once

/// The particle emitters that the game finds by name. The sample's scenes and resident packages
/// make each under this name, and checks look for it.
namespace emitterName {

// As inline constexpr variables, these can sit in a header that many sources include and still be
// one object each in the program. They are plain pointers, so == compares addresses; comparing the
// text needs a string comparison or a hash.
inline constexpr const char* bdorrCharge = "PAREMIT_BDORR_CHARGE";
inline constexpr const char* bdorrPlasma = "PAREMIT_BDORR_PLASMA";
inline constexpr const char* bdorrSparks = "PAREMIT_BDORR_SPARKS";
inline constexpr const char* bfx = "PAREMIT_BFX";
inline constexpr const char* chandCandle = "PAREMIT_CHAND_CANDLE";
inline constexpr const char* chandCandleSmoke = "PAREMIT_CHAND_CANDLE_SMOKE";
// The usual pattern is the prefix PAREMIT_ and then the identifier in capitals, with an underscore
// before each inner capital: cinBigdupSmoke becomes CIN_BIGDUP_SMOKE. The string is written out in
// full, so nothing enforces the pattern.
inline constexpr const char* cinBigdupSmoke = "PAREMIT_CIN_BIGDUP_SMOKE";
inline constexpr const char* cinBigdupSpawn = "PAREMIT_CIN_BIGDUP_SPAWN";
inline constexpr const char* cinPlatformJets = "PAREMIT_CIN_PLATFORM_JETS";
inline constexpr const char* cloud = "PAREMIT_CLOUD";
inline constexpr const char* dobjDust = "PAREMIT_DOBJ_DUST";
inline constexpr const char* dobjXplo = "PAREMIT_DOBJ_XPLO";
// A text search or filter for the prefix PAREMIT_ misses this one.
inline constexpr const char* dobjWeb = "PzREMIT_DOBJ_WEB";  ///< Spelt so.
inline constexpr const char* duploOverheat = "PAREMIT_DUPLO_OVERHEAT";
inline constexpr const char* duploSmoke = "PAREMIT_DUPLO_SMOKE";
inline constexpr const char* duploSteam = "PAREMIT_DUPLO_STEAM";
inline constexpr const char* dustSwirl = "PAREMIT_DUST_SWIRL";
inline constexpr const char* egSpark = "PAREMIT_EG_SPARK";
// The digit follows the word with no underscore, and this pair counts from 1.
inline constexpr const char* fireworks1 = "PAREMIT_FIREWORKS1";
inline constexpr const char* fireworks2 = "PAREMIT_FIREWORKS2";
inline constexpr const char* fireworksTrail = "PAREMIT_FIREWORKS_TRAIL";
// This name and the next have no PAREMIT_ prefix, so code must not build or recognise emitter
// names by adding or testing for it.
inline constexpr const char* freezeBreathEmit = "FREEZE_BREATH_EMIT";
inline constexpr const char* fudgeEmit = "FUDGE_EMIT";
inline constexpr const char* grabBubbles = "PAREMIT_GRAB_BUBBLES";
inline constexpr const char* grimwakeBlob = "PAREMIT_GRIMWAKE_BLOB";
inline constexpr const char* grimwakeDeath = "PAREMIT_GRIMWAKE_DEATH";
inline constexpr const char* grimwakeDissolve = "PAREMIT_GRIMWAKE_DISSOLVE";
// This pair counts from 0, unlike the fireworks.
inline constexpr const char* grimwakeEyeglow0 = "PAREMIT_GRIMWAKE_EYEGLOW0";
inline constexpr const char* grimwakeEyeglow1 = "PAREMIT_GRIMWAKE_EYEGLOW1";
// One word in the string, hence the small i in the identifier; fadeIn would suggest FADE_IN.
inline constexpr const char* grimwakeFadein = "PAREMIT_GRIMWAKE_FADEIN";
inline constexpr const char* grimwakeFadeout = "PAREMIT_GRIMWAKE_FADEOUT";
inline constexpr const char* grimwakeFlameLight = "PAREMIT_GRIMWAKE_FLAME_LIGHT";
inline constexpr const char* grimwakeFlameNormal = "PAREMIT_GRIMWAKE_FLAME_NORMAL";
inline constexpr const char* grimwakeFlameSnot = "PAREMIT_GRIMWAKE_FLAME_SNOT";
inline constexpr const char* grimwakeFlameSpray = "PAREMIT_GRIMWAKE_FLAME_SPRAY";
inline constexpr const char* grimwakeHandTrail = "PAREMIT_GRIMWAKE_HAND_TRAIL";
inline constexpr const char* grimwakeLight = "PAREMIT_GRIMWAKE_LIGHT";
inline constexpr const char* grimwakePlasma = "PAREMIT_GRIMWAKE_PLASMA";
inline constexpr const char* grimwakeSlimeTrail = "PAREMIT_GRIMWAKE_SLIME_TRAIL";
inline constexpr const char* grimwakeSparks = "PAREMIT_GRIMWAKE_SPARKS";
inline constexpr const char* gustDebris = "PAREMIT_GUST_DEBRIS";
inline constexpr const char* gustDust = "PAREMIT_GUST_DUST";
inline constexpr const char* hangableMount = "PAREMIT_HANGABLE_MOUNT";
inline constexpr const char* platBreakaway = "PAREMIT_PLAT_BREAKAWAY";
inline constexpr const char* platTremble = "PAREMIT_PLAT_TREMBLE";
inline constexpr const char* prawnExhaust = "PAREMIT_PRAWN_EXHAUST";
inline constexpr const char* qmShockRing = "PAREMIT_QM_SHOCK_RING";
inline constexpr const char* qmSpawn = "PAREMIT_QM_SPAWN";
inline constexpr const char* qmThumpRing = "PAREMIT_QM_THUMP_RING";
inline constexpr const char* qmZap = "PAREMIT_QM_ZAP";
inline constexpr const char* rain = "PAREMIT_RAIN";
inline constexpr const char* romonZapwarn = "PAREMIT_ROMON_ZAPWARN";
inline constexpr const char* shinySparkles = "PAREMIT_SHINY_SPARKLES";
inline constexpr const char* shockwave = "PAREMIT_SHOCKWAVE";
inline constexpr const char* snow = "PAREMIT_SNOW";
// The constants are in no array and nothing counts them, so adding one takes a single line, and
// their order has no effect.
inline constexpr const char* stank = "PAREMIT_STANK";

}  // namespace emitterName

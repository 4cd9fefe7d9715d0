#pragma once

/// The textures and models that the NPCs' effects find by name: the particle parties' pictures,
/// the robots' beams and blinkers, the talk glyphs and the hazards' bubbles. The resident scene
/// and the sample's robots make them under these names.
namespace npcTexture {

inline constexpr const char* chomperBreath = "fx_chomper_breath";
inline constexpr const char* chuckDripDrop = "fx_chuck_dripdrop";
inline constexpr const char* doraroZeez = "fx_doraro_zeez";
/// The lamp's cones in the cutscenes.
inline constexpr const char* doraroNightLight = "fx_doraro_nightlight";
inline constexpr const char* gloveDust = "fx_glove_dust";
inline constexpr const char* monsoonRain = "fx_monsoon_rain";
inline constexpr const char* oilBubble = "fx_oil_bubble";
inline constexpr const char* tartarGunk = "fx_tartar_gunk";
inline constexpr const char* tubeletConfetti = "fx_tubelet_confetti_sep";
inline constexpr const char* tubeletFlame = "fx_tubelet_flame";
inline constexpr const char* visSplash = "fx_vissplash_sep";

inline constexpr const char* doraroBeam = "fx_doraro_beamodeath";
inline constexpr const char* fodBombBlinker = "fx_fodbomb_blinker";
inline constexpr const char* fodBzztDeathRay = "fx_fodbzzt_deathray";
inline constexpr const char* fodBzztDisco = "fx_fodbzzt_disco";
inline constexpr const char* tubeletLaser = "energy_beam";

}  // namespace npcTexture

/// Models that NPC effects find by name.
namespace npcEffectModel {

inline constexpr const char* glyphTalk = "fx_glyph_talk";
inline constexpr const char* glyphTalkOther = "fx_glyph_talkother";
inline constexpr const char* glyphDazed = "fx_glyph_daze.dff";
inline constexpr const char* boomBubble = "fx_boomball_bubble";
inline constexpr const char* boomSmoke = "fx_boomball_smoke";

}  // namespace npcEffectModel

/*
 * Gives the hazards' model files fixed names, so that code can refer to a constant and not repeat
 * a string. Everything here is a compile-time constant, with no state and no order of use. The
 * compiler checks the identifiers but not the text, so each string must match the name in the
 * scene letter for letter. Compare them by content, since they are plain character pointers.
 */
#pragma once

/// The models of the hazards, which the resident scene writes under these names. The tiki's thunder
/// takes the duplotron's blast.
namespace hazardModel {

inline constexpr const char* fodBomb = "fx_fodbomb.dff";
inline constexpr const char* tubeletBlast = "fx_tubelet_blast.dff";
inline constexpr const char* duploBlast = "fx_duplotron_blast.dff";
inline constexpr const char* cattleProd = "fx_cattleprod.dff";
inline constexpr const char* tarShot = "fx_proj_tartar.dff";
inline constexpr const char* tarSplat = "fx_tartar_splat.dff";
inline constexpr const char* steam = "fx_steam.dff";
inline constexpr const char* missile = "fx_proj_missile.dff";
inline constexpr const char* chuckSplish = "fx_chuck_splish.dff";
inline constexpr const char* chuckSplash = "fx_chuck_splash.dff";
inline constexpr const char* bone = "fx_proj_bone.dff";
inline constexpr const char* slickBubble = "fx_proj_slick_bubble.dff";
inline constexpr const char* oilPuddle = "fx_oil_puddle.dff";
inline constexpr const char* oilBurst = "fx_oil_burst.dff";
inline constexpr const char* oilGlob = "fx_oil_glob.dff";
inline constexpr const char* cloud = "fx_proj_cloud.dff";
// From here to the shoe come the scraps that `PickFunFrag` chooses among.
inline constexpr const char* fragJoystick = "frag_generic_joystick.dff";
inline constexpr const char* fragSink = "frag_generic_sink.dff";
inline constexpr const char* fragDuck = "frag_generic_duck.dff";
inline constexpr const char* fragBra = "frag_generic_bra.dff";
inline constexpr const char* fragHeadphones = "frag_generic_headphones.dff";
inline constexpr const char* fragCellphone = "frag_generic_cellphone.dff";
inline constexpr const char* fragShoe = "frag_generic_shoe.dff";
inline constexpr const char* roboBits = "fx_robobits.dff";
inline constexpr const char* visSplashWave = "fx_vissplash_wave.dff";
// File and constant share no word, so searching for one will not find the other.
inline constexpr const char* puppyNuke = "fx_arfdog_nukem.dff";

}  // namespace hazardModel

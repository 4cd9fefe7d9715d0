#pragma once

/// How the player finds the way: signs, and the gateways between scenes.

#include <string>
#include <string_view>

#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Trigger.h"
#include "sample/Landscape.h"
#include "sample/pieces/signBoards.h"

namespace sample {

/// A board on a post, whose text shows whenever the player comes near. It faces `yaw`.
authoring::Trigger& signpost(authoring::Scene& scene, Landscape& land, const std::string& name,
                             const xVec3& ground, float yaw, const std::string& text,
                             SignBoardHeight height = SignBoardHeight::Low);

/// The post of the sign `name`, a prop that the camera passes.
std::string signpostPost(const std::string& name);

/// The same for a scene that builds its level itself: the board, facing +Z on the ground at the
/// origin, with its post solid, and the text that shows near the place where it stands.
Feature signBoard(SignBoardHeight height = SignBoardHeight::Low);
authoring::Trigger& signWords(authoring::Scene& scene, const std::string& name, const xVec3& ground,
                              const std::string& text);

/// Shows the words of the sign `name` once more when `opening` is done: for one who arrives beside
/// the sign as the opening starts, and whose words the opening hid.
void signAfterOpening(authoring::Scene& scene, const std::string& name,
                      authoring::Cutscene& opening);

/// The marker where a scene's player starts, and where gateways lead unless they name another.
inline constexpr const char* startMarker = "START";
/// The portal of every level's gateway home to the town.
inline constexpr const char* homeGateway = "TO TOWN";
/// The title that every gateway home to the town shows.
inline constexpr const char* homeTitle = "Marrowdeep";
/// The marker where one who comes from the scene `sceneCode` arrives: the same in the scene that
/// places it and in the gateway of the other scene that leads there.
std::string arrivalFrom(std::string_view sceneCode);
/// The gateway, or the portal, that leads to the scene `sceneCode`.
std::string gatewayTo(std::string_view sceneCode);

struct Destination {
    std::string scene;
    std::string marker = startMarker;
    float yaw = 0.0f;   ///< Of the player on arrival.
    std::string title;  ///< Shown on approach.
    authoring::Color glow = authoring::rgb(0x7FE8D8);
    u32 spatulasNeeded = 0;
};

/// A block before something that players must be held off, its back at the origin and its front
/// `depth` out toward +Z: too high to walk up there, and its top rising `slope` per unit toward the
/// back, so that one who lands on it slides off toward the front.
struct Sill {
    float width;
    float height;  ///< At its front.
    float slope;
    float depth;
};
authoring::Mesh sillBlock(const Sill& sill);
/// What stops the camera before the thing behind a sill: a sheet across the sill's width, `out`
/// from its back and `height` high.
authoring::Mesh sillCameraScreen(const Sill& sill, float out, float height);

/// Where the low banks round the feet of a gateway that no thorns bar stand: all round them but
/// for the way through, or only beside them, where the ground before and behind the arch is a
/// narrow walk or a fight's floor that banks would crowd.
enum class GatewayBanks { AllRound, BesideOnly };

/// Whether those banks give footing along the lip of their front beside and behind the feet, or
/// behind them alone: where a cliff's foot or another bank comes up to them there, one who drops or
/// backs onto them would otherwise hang in the crease between the two until the rescue comes for
/// him. Elsewhere they give none, so that one who lands on them slides back off to the ground.
enum class FeetBanksLip { None, Behind, BesideAndBehind };

/// A bone arch, five units wide, filled with light. Walking into it leads to the destination; until
/// the player has the spatulas, thorns bar it. It faces `yaw`, and one who comes back should arrive
/// at least six units in front of it. Its portal is named `name`. Low banks that give no footing
/// reach three units out round its feet, as `banks` says, but for the way through; where thorns
/// bar it they come round the feet's fronts as far as the thorns' bramble, so that one who backs
/// into a foot stays in the picture. Where no thorns bar it, within the way through and a step
/// either side the camera looks down from high above on one who backs into a foot's inner side.
void gateway(authoring::Scene& scene, Landscape& land, const std::string& name, const xVec3& ground,
             float yaw, const Destination& destination,
             GatewayBanks banks = GatewayBanks::AllRound, FeetBanksLip lip = FeetBanksLip::None);

/// Half the width of the way between a gateway's feet's banks.
inline constexpr float behindTheArchHalfWidth = 2.3f;

/// How far the view from under a gateway's crown reaches before the arch, and to either side of
/// its middle.
struct CrownReach {
    float before = 4.0f;
    float aside = behindTheArchHalfWidth;
};
/// Where one who backs aslant of the arch comes to rest against the front of a foot's bank, the
/// camera behind him can stand between the feet, within the arch's light, as he slides along the
/// bank's front, which bulges out round the foot, into the doorway.
inline constexpr CrownReach crownReachAcrossTheBanks = {.before = 5.0f, .aside = 6.0f};
/// Tewla comes at a faster run: by four steps out the camera behind her has passed through the
/// arch's light, which then stands between them, filling the picture, until the view has lifted it.
inline constexpr CrownReach crownReachForTewla = {.before = 6.0f,
                                                  .aside = crownReachAcrossTheBanks.aside};

/// For the gateway `name`, standing at `ground` facing `yaw`, that no thorns bar, open or waiting
/// on a won fight: one who backs into it from far off comes at a run, and the doorway's own view,
/// begun a step before it, is still rising when the camera behind him reaches a foot's inner side,
/// where it comes to rest against the bone beside his head or over him. Within `reach` before the
/// arch the camera looks down on him from under its crown instead, and quickly, as the doorway's
/// view then does too.
void viewUnderTheCrown(authoring::Scene& scene, const std::string& name, const xVec3& ground,
                       float yaw, const CrownReach& reach = {});
/// The same for the gateway `name` that thorns bar, from when they give way: until then one who
/// backs into a foot meets the banks round its front and is seen over them.
void viewUnderTheCrownOnceOpen(authoring::Scene& scene, const std::string& name,
                               const xVec3& ground, float yaw, const CrownReach& reach = {});

/// The names of the parts of the gateway `name`: the trigger that leads through it, the one that
/// shows its title as the player comes near, its light, and the thorns that bar it.
std::string gatewayDoorway(const std::string& name);
/// The view from above within the doorway of an open way, or of one that opens later.
std::string gatewayDoorwayView(const std::string& name);
std::string gatewayApproach(const std::string& name);
std::string gatewayLight(const std::string& name);
std::string gatewayThorns(const std::string& name);

/// Keeps the gateway `name` dark and closed until the counter of wins that this makes, which is
/// saved, reaches 0; from then on it is open whenever the scene is entered and after a lost life.
/// `dispatcher` is the scene's, which is told Scene Enter and Scene Reset. Returns the counter, for
/// the win to decrement.
authoring::Name gatewayOpenedByWin(authoring::Scene& scene, const std::string& name,
                                   const std::string& counter, const authoring::Name& dispatcher);

}  // namespace sample

// Backing into the sample's cliffs and walls. A hero who backs up until something stops him must
// stay in the picture: the camera behind him sees over what stopped him, instead of being pressed
// against him.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "foundation/math/xMath.h"
#include "sample/art/nature.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/townPlan.h"
#include "sample/scenes/villainsYardPlan.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/inThePicture.h"
#include "tests/sample/sceneTable.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr BackingRow backings[] = {
    // Each row on a kerb's top, where the camera looks down from above and the stick steers by the
    // picture, follows one where it does not, so that the camera is behind him as he backs up.
    {sample::sceneCode::mossgate, "the valley's foot", {0, 0, -4}, 0},
    {sample::sceneCode::mossgate,
     "the cottage by the valley's foot, from the walk",
     {-3.5f, 0, 4},
     90},
    {sample::sceneCode::mossgate, "the east cliff", {6, 0, -2}, 270},
    {sample::sceneCode::mossgate, "the rib walk's east bank, from the walk", {-1, 0, 13.5f}, 270},
    {sample::sceneCode::mossgate, "the round house's bank, from the path", {0.5f, 4, 71.5f}, 270},
    {sample::sceneCode::mossgate, "the pine's mound by the gateway home", {0, 4, 81.5f}, 270},
    {sample::sceneCode::mossgate, "the low terrace's face", {-10, 0, 26}, 180},
    // On the kerb before it, whose top leads him on to the face, where the camera looks down from
    // above.
    {sample::sceneCode::mossgate,
     "the low terrace's face, along the top of the kerb before it",
     {-8, 0.4f, 30.4f},
     180},
    {sample::sceneCode::mossgate, "the high terrace's face", {-3, 1.4f, 46}, 180},
    // On the kerb before it, whose top leads him on to the face, where the camera looks down from
    // above.
    {sample::sceneCode::mossgate,
     "the high terrace's face, along the top of the kerb before it",
     {-3, 1.8f, 50.4f},
     180},
    {sample::sceneCode::mossgate,
     "the low terrace's face by the west cliff",
     {-13.8f, 0, 27.8f},
     135},
    {sample::sceneCode::mossgate, "the low terrace's west cliff", {-10.5f, 1.4f, 37.5f}, 90},
    {sample::sceneCode::mossgate, "the well on the low terrace", {-6.5f, 1.4f, 43.5f}, 45},
    {sample::sceneCode::mossgate,
     "the low terrace's west bank by the pine, along the turf before it",
     {-14, 1.4f, 42},
     180},
    // Along the kerb's top toward its end, where the camera looks down from above.
    {sample::sceneCode::mossgate,
     "the bank at the west end of the high terrace's kerb, along its top",
     {-10, 1.8f, 52},
     90},
    {sample::sceneCode::mossgate, "the low terrace's east cliff", {10.5f, 1.4f, 37.5f}, 270},
    // Along the kerb's top toward its end, where the camera looks down from above.
    {sample::sceneCode::mossgate,
     "the bank at the east end of the high terrace's kerb, along its top",
     {10, 1.8f, 52},
     270},
    {sample::sceneCode::mossgate,
     "the low terrace's east bank beside the high terrace's face",
     {7.5f, 1.4f, 50},
     270},
    {sample::sceneCode::mossgate,
     "the west cliff, along the kerb before the low terrace",
     {-12, 0.35f, 32},
     90},
    {sample::sceneCode::mossgate,
     "a rib walk's east foot by the tree, from without",
     {13, 0, 22},
     90},
    {sample::sceneCode::mossgate,
     "the east cliff, along the kerb before the low terrace",
     {12, 0.35f, 32},
     270},
    {sample::sceneCode::mossgate,
     "a tree on the high lawn, past the rock on its mound",
     {-8.8f, 4, 64.2f},
     45},
    // Where the camera looks down from above.
    {sample::sceneCode::mossgate, "the lookout's south face, from the lawn", {-9, 4, 74.5f}, 180},
    {sample::sceneCode::mossgate,
     "the high terrace's far end, beside the round house",
     {6, 4, 85},
     180},
    {sample::sceneCode::town, "the cliff west of the south gate", {-14, 0, -10}, 60, Seen::Head},
    {sample::sceneCode::town, "the cliff by the Works' gate", {20, 0, -8}, 300},
    // Behind a way that thorns bar, where the camera looks down from above.
    {sample::sceneCode::town,
     "the thorns of the way to Duneridge, from behind its arch",
     {-31.6f, 0, 63.8f},
     305},
    {sample::sceneCode::town, "a cottage beside the south road", {-0.5f, 0, 7.5f}, 90},
    {sample::sceneCode::town, "the cottage by the works' tower", {-0.5f, 0, 7}, 270},
    {sample::sceneCode::town, "the works tower's east face", {16.5f, 0, 1.7f}, 90},
    {sample::sceneCode::town,
     "the narrows between the works tower and its pipe",
     {3.2f, 0, -3.7f},
     225},
    {sample::sceneCode::town, "the works tower's standpipe, from the road", {-0.4f, 0, 0.7f}, 240},
    {sample::sceneCode::town, "the cottage by the east road", {25, 0, 16.6f}, 270},
    {sample::sceneCode::town, "the mill terrace's north face", {-33, 0, 56}, 0},
    {sample::sceneCode::town,
     "the mill terrace's north face below the springy mushroom",
     {-37.5f, 0, 55},
     315},
    {sample::sceneCode::town, "the mill terrace's east face", {-18.5f, 0, 40}, 90},
    {sample::sceneCode::town, "the slide, from the lawn east of the mill", {-20.5f, 0, 38.5f}, 180},
    {sample::sceneCode::town, "the side of the mill's stairs", {-24.4f, 0, 33}, 90},
    // Along the foot of the stairs, past the low ends of the banks beside them.
    {sample::sceneCode::town, "the foot of the mill's stairs, from the east", {-29, 0, 29.3f}, 90},
    {sample::sceneCode::town, "the mill, on its terrace", {-34.5f, 2.4f, 36}, 180},
    {sample::sceneCode::town, "the scree on the mill's terrace by its south-west corner",
     {-38, 2.4f, 37}, 80},
    {sample::sceneCode::town, "the crag on the mill's terrace, from the terrace",
     {-28.5f, 2.4f, 44.6f}, 180},
    {sample::sceneCode::town,
     "the slide's north rim beside its foot, from the road",
     {-13.85f, 0, 52.4f},
     30},
    {sample::sceneCode::town, "the cottage on the road to Duneridge", {-17, 0, 53}, 180},
    {sample::sceneCode::town, "the dance hall's east side", {40, 0, 38}, 90},
    {sample::sceneCode::town, "the bell keeper's perches", {-5.8f, 0, 29.6f}, 180, Seen::Head},
    {sample::sceneCode::town, "the counter of the stall east of the road in", {3.5f, 0, 20.5f}, 315},
    {sample::sceneCode::town, "the barrow's bars, from aside", {25.35f, 0, 59.05f}, 270},
    {sample::sceneCode::town, "the front of the barrow's mound", {22, 0, 61.8f}, 240},
    {sample::sceneCode::town, "the skull's west side", {-13.2f, 0, 68}, 283},
    {sample::sceneCode::town, "the plinth's east face", sample::town::plinth + xVec3{7.5f, 0, 0},
     90},
    {sample::sceneCode::town, "the plinth's north face, from the pond's side",
     sample::town::plinth + xVec3{2.5f, 0, 6.5f}, 20},
    // Past the front end of the bank along the ice's side, which begins a step back from the ice's
    // front: level with that end he would slip past it and walk on.
    {sample::sceneCode::town, "the east side of the pond's ice bank", {-17, 0, 6.5f}, 90},
    {sample::sceneCode::town, "the west side of the pond's ice bank", {-33.5f, 0, 6.5f}, 270},
    {sample::sceneCode::town,
     "the front of the pond's ice bank, from the pond",
     {-24, 0, 2.3f},
     135},
    {sample::sceneCode::town,
     "the front end of the bank along the east side of the pond's ice",
     {-22.5f, 0, 2.5f},
     180},
    {sample::sceneCode::town,
     "the front end of the bank along the west side of the pond's ice",
     {-27.3f, 0, 3.2f},
     180},
    {sample::sceneCode::town,
     "the back end of the bank along the east side of the pond's ice, from the cottage's side",
     {-19.8f, 0, 12.8f},
     30},
    {sample::sceneCode::town, "the first rib's west foot, from without", {-20.6f, 0, 11.5f}, 270},
    {sample::sceneCode::town, "the first rib's east foot, from without", {21.3f, 0, 10}, 90},
    {sample::sceneCode::town, "the first rib's east foot, from the south", {14, 0, 2.2f}, 180},
    {sample::sceneCode::town, "a tree by the south gate", {-10, 0, -3}, 0},
    {sample::sceneCode::town, "the bank behind the south gate", {1.5f, 0, -13.2f}, 30},
    {sample::sceneCode::town, "a tree by the bus stop", {-14, 0, -11.5f}, 90},
    {sample::sceneCode::town, "a tree by Mirelake's gate", {35.5f, 0, 32}, 270},
    {sample::sceneCode::town, "a tree past the dance hall", {34, 0, 48.5f}, 270},
    {sample::sceneCode::town, "a tree under the north cliff", {-14, 0, 70}, 180},
    {sample::sceneCode::town, "the tree by the north cottage, from the west", {-27, 0, 68.5f}, 270},
    {sample::sceneCode::town, "a tree by the Works' gate, from the town", {21, 0, 5.5f}, 0},
    {sample::sceneCode::town,
     "a tree by the Works' gate, past the rock on its mound",
     {15, 0, 1.5f},
     292.5f},
    {sample::sceneCode::town, "the dance hall's bank, from the lane to the barrow", {22, 0, 50}, 0},
    {sample::sceneCode::town, "the lawn below the barrow, from the cliff", {19, 0, 70}, 270},
    {sample::sceneCode::town, "the lawn between the mill and the ribs", {-21, 0, 41}, 0},
    {sample::sceneCode::town, "the low toadstool's cap", {16, 0, 17.5f}, 270},
    {sample::sceneCode::mirelake, "the west cliff by the rubble", {-18, 0, 1}, 90, Seen::Head},
    {sample::sceneCode::mirelake, "the east cliff by the start", {18, 0, 3}, 270, Seen::Head},
    {sample::sceneCode::mirelake, "the east cliff toward the gate", {18, 0, -3}, 280, Seen::Head},
    {sample::sceneCode::mirelake,
     "the east cliff's bank between the arrival and the gate",
     {20, 0, -3.25f},
     270},
    {sample::sceneCode::mirelake, "the bluff west of the rubble yard", {-22, 0, 0}, 180},
    {sample::sceneCode::mirelake, "the west cliff's bank south of the bluff", {-20, 0, -1.5f}, 90},
    {sample::sceneCode::mirelake, "Pip's cottage by the arrival", {12.5f, 0, 2.5f}, 0},
    {sample::sceneCode::mirelake, "the south cliff beside the way home", {6, 0, -10.3f}, 0},
    // Before the stump's rows: set down here just after them, he would back up with the camera
    // still over him in the view from above that holds about the stump.
    {sample::sceneCode::mirelake,
     "the front of the bathhouse door's south foot",
     {4, 0, 17.2f},
     270},
    {sample::sceneCode::mirelake, "the bathhouse's back, from the stump", {21.5f, 0, 21}, 90},
    {sample::sceneCode::mirelake, "the stacking stump's south side", {23.5f, 0, 12.5f}, 180},
    {sample::sceneCode::mirelake,
     "the west cliff at the frost bank",
     {-22, 0, 119},
     90,
     Seen::Head},
    // By the frost bank's ends, past which the banks at the cliffs' feet run on.
    {sample::sceneCode::mirelake,
     "the west cliff at the frost bank's north end",
     {-21.5f, 0, 122.5f},
     90,
     Seen::Head},
    {sample::sceneCode::mirelake,
     "the east cliff at the frost bank's south end",
     {22, 0, 113.5f},
     270,
     Seen::Head},
    {sample::sceneCode::mirelake, "the east cliff at the far shore", {18, 0, 150}, 270, Seen::Head},
    {sample::sceneCode::mirelake, "a willow on the far shore", {-15, 0, 145}, 270},
    {sample::sceneCode::mirelake,
     "the burr chute's low end, from the isle's lawn",
     {-3.75f, 0, 90.5f},
     180},
    {sample::sceneCode::mirelake, "the bluff behind the rubble yard", {-11, 0, -0.5f}, 180},
    {sample::sceneCode::mirelake, "the bluff by the rubble yard's west end", {-15, 0, -0.5f}, 180},
    {sample::sceneCode::mirelake,
     "the bluff's east face by the seesaw's gourd",
     {-0.5f, 0, 11},
     90},
    {sample::sceneCode::mirelake, "the bluff's east face short of the seesaw", {-0.5f, 0, 13}, 90},
    {sample::sceneCode::mirelake, "the bluff's east face past the seesaw", {-0.5f, 0, 24}, 90},
    {sample::sceneCode::mirelake,
     "the bluff's east face behind the seesaw's low end",
     {-1, 0, 16},
     90},
    {sample::sceneCode::mirelake,
     "the bluff's east face under the seesaw's board",
     {-1, 0, 20},
     90},
    {sample::sceneCode::mirelake,
     "the bluff's east face under the seesaw's raised end",
     {-1, 0, 21.5f},
     90},
    {sample::sceneCode::mirelake, "the west cliff on the bluff's top by its back", {-21, 6, 26.5f},
     90},
    {sample::sceneCode::mirelake, "the prize arch's north foot", {-21, 6, 22}, 45},
    {sample::sceneCode::mirelake, "a willow on the bluff's top", {-21, 6, 23}, 110},
    // Where the camera looks down from above.
    {sample::sceneCode::mirelake, "the west cliff on the bluff's top by its front", {-23, 6, 8.5f},
     90},
    {sample::sceneCode::stingmeadow, "the green west of the mushroom", {-9, 0, 26}, 180},
    {sample::sceneCode::stingmeadow, "the green east of the mushroom", {10, 0, 26}, 180},
    {sample::sceneCode::stingmeadow, "the hive by the gate", {-4, 0, -4}, 90},
    {sample::sceneCode::stingmeadow, "the hive on the lawn", {-11.5f, 0, 16}, 54},
    {sample::sceneCode::stingmeadow, "the great hive, from the gate", {-6, 0, 0}, 180},
    {sample::sceneCode::stingmeadow, "the slide's foot, from the north", {-13.5f, 0, 25}, 45},
    {sample::sceneCode::stingmeadow, "the slide's foot, from the south", {-21, 0, 15}, 180},
    {sample::sceneCode::stingmeadow, "the green behind the mushroom", {0, 0, 26}, 180},
    {sample::sceneCode::stingmeadow, "the hive on the green", {12, 6, 48.5f}, 180},
    {sample::sceneCode::stingmeadow, "the hive on the crown", {-7, 14, 81}, 180},
    {sample::sceneCode::stingmeadow, "the comb rock's east face", {16, 6, 64}, 90},
    {sample::sceneCode::stingmeadow,
     "the comb rock's south face by the comb",
     {4.5f, 6, 54.5f},
     180},
    {sample::sceneCode::stingmeadow, "the bowling alley's east rail", {-0.5f, 6, 50}, 90},
    {sample::sceneCode::stingmeadow, "the bowling alley's west rail", {-16.8f, 6, 50}, 270},
    {sample::sceneCode::stingmeadow, "the bowling alley's west rail, from within", {-8, 6, 49}, 90},
    {sample::sceneCode::stingmeadow, "the bowling alley's board, from within", {-9, 6, 50}, 180},
    {sample::sceneCode::stingmeadow,
     "the west comb rock's corner with the crown",
     {-13.5f, 6, 62.5f},
     225},
    {sample::sceneCode::stingmeadow, "the east comb's end", {2.7f, 6, 55}, 180},
    {sample::sceneCode::stingmeadow, "the crown's face east of the rocks", {13.5f, 6, 62}, 150},
    {sample::sceneCode::stingmeadow, "the crown's face west of the rocks", {-13.5f, 6, 62}, 210},
    {sample::sceneCode::stingmeadow, "the west comb's end", {-2.7f, 6, 55}, 180},
    {sample::sceneCode::stingmeadow, "the east comb, from the cleft's floor", {-1.4f, 6, 64}, 270},
    {sample::sceneCode::stingmeadow, "the crown's face at the cleft's end", {0, 6, 62}, 180},
    {sample::sceneCode::stingmeadow,
     "the bank before the east comb's end, from the way into the cleft",
     {-1.5f, 6, 59.5f},
     270},
    {sample::sceneCode::stingmeadow, "the turnstile, between two blades", {12, 6, 42}, 180},
    {sample::sceneCode::duneridge, "the round house by the bus stop", {-10, 0, -10}, 180},
    {sample::sceneCode::duneridge, "the tusk on the trailhead",
     sample::duneridge::trailTusk + xVec3{0, 0, -6.5f}, 180},
    {sample::sceneCode::graveyard, "the west cliff", {-10, 0, 4}, 90},
    {sample::sceneCode::graveyard, "the knoll's foot", {0, 0, -3}, 0},
    {sample::sceneCode::graveyard,
     "the cliff behind the way home, through its gate",
     {0, 0, 44},
     180},
    {sample::sceneCode::graveyard, "the railing of the ghost's ring", {-11, 0, 26}, 90},
    {sample::sceneCode::graveyard,
     "the railing of the ghost's ring between two headstones, from within",
     {1, 0, 22},
     270},
    {sample::sceneCode::graveyard, "a tree east of the way in", {6.3f, 0, 8.8f}, 315},
    {sample::sceneCode::danceHall, "the west wall by the door", {-2, 0, -1}, 90},
    {sample::sceneCode::danceHall, "the east wall by the door", {2, 0, 1}, 270},
    {sample::sceneCode::danceHall, "the door's wall", {5, 0, 0}, 0},
    {sample::sceneCode::danceHall, "the east wall beside the dance floor", {3, 0, 12.5f}, 270},
    {sample::sceneCode::danceHall, "the stage's west end", {-3, 0.6f, 18.65f}, 90},
    {sample::sceneCode::danceHall, "the stage's east end", {3, 0.6f, 19.5f}, 270},
    {sample::sceneCode::danceHall, "the stage's front, from the fire floor", {2.5f, 0, 15}, 180},
    // Its cap stands over his knees.
    {sample::sceneCode::danceHall, "a table by the door", {-5, 0, 4.5f}, 0, Seen::Head},
    {sample::sceneCode::works, "the hall's west cliff", {-12, 0, 0}, 90},
    {sample::sceneCode::works, "the hall's south-east corner", {11, 0, -5}, 315},
    {sample::sceneCode::works, "the hall's south-west corner", {-11, 0, -5}, 45},
    {sample::sceneCode::works, "the hall's east cliff", {12, 0, 0}, 270},
    {sample::sceneCode::works, "the hall's north wall, west of the gap", {-12, 0, -2}, 180},
    {sample::sceneCode::works, "the hall's north wall, east of the gap", {12, 0, -2}, 180},
    {sample::sceneCode::works, "the hall's north wall's bench beside the gap", {0, 0, 2.5f}, 225},
    {sample::sceneCode::works, "the wall's end in the hall's gap, from the hall", {-7, 0, 0}, 225},
    {sample::sceneCode::works, "a yard's west fence", {-4, 0, 41}, 90},
    {sample::sceneCode::works, "a yard's north wall", {-7, 0, 46}, 180},
    {sample::sceneCode::works, "a yard's south wall", {7, 0, 36}, 0},
    {sample::sceneCode::works, "a shut gate, beside its west pillar", {-2, 0, 190}, 180},
    {sample::sceneCode::works, "a shut gate, before its middle", {0, 0, 190}, 180},
    {sample::sceneCode::works, "the Chuck's yard's south wall", {5, 0, 246}, 0},
    {sample::sceneCode::works, "the tiki court's west wall", {-8.5f, 0, 176}, 90},
    {sample::sceneCode::works,
     "the raised end of the tiki court's slide",
     sample::works::courtCentre + xVec3{-5, 0, -9},
     180},
    {sample::sceneCode::works, "the tiki court's east wall", {8.5f, 0, 170}, 270},
    {sample::sceneCode::works, "the tiki court's north wall", {6, 0, 188.5f}, 180},
    {sample::sceneCode::works, "the tiki court's south wall", {13, 0, 169}, 0},
    {sample::sceneCode::works, "the machine hall's west wall", {-7.5f, 0, 332}, 90},
    {sample::sceneCode::works, "the machine hall's east wall", {7.5f, 0, 336}, 270},
    {sample::sceneCode::works, "the machine hall's far wall", {-6, 0, 341}, 180},
    {sample::sceneCode::dream, "the hall's far side", {0, 0, -8}, 0},
    {sample::sceneCode::dream, "the hall's west side", {-8, 0, 0}, 90},
    {sample::sceneCode::dream, "the hall's east side", {8, 0, -4}, 270},
    // Whose stalk, just behind the bank's brow, the camera passes, and sees him past it.
    {sample::sceneCode::dream,
     "the mushroom on the hall's east side",
     {5, 0, -7.5f},
     270,
     Seen::Head},
    // Through the way home, which leads nowhere until the prize is taken.
    {sample::sceneCode::dream,
     "the wall behind the way home, through it",
     {10.1f, 0, 11.7f},
     220,
     Seen::Head},
    {sample::sceneCode::cellar, "the south wall beside the stair", {-8, 0, -19}, 0},
    {sample::sceneCode::cellar, "the west wall", {-10, 0, -5}, 90},
    {sample::sceneCode::cellar, "the east wall", {10, 0, 5}, 270},
    {sample::sceneCode::cellar, "the north wall between the pens", {0, 0, 9}, 180},
    {sample::sceneCode::cellar, "the front of a pen", {14, 0, 4}, 180},
    {sample::sceneCode::bathhouse, "the west wall", {-8, 0, -6}, 90},
    {sample::sceneCode::bathhouse, "the north wall", {10, 0, 10}, 180},
    {sample::sceneCode::bathhouse, "the east wall", {8, 0, -8}, 270},
    {sample::sceneCode::bathhouse, "the south wall beside the door", {-8, 0, -10}, 0},
    {sample::sceneCode::bathhouse, "the shut door, through the way home", {0, 0, -8}, 0},
    {sample::sceneCode::bathhouse, "the tub's side", {-8.5f, 0, 5.5f}, 180},
    {sample::sceneCode::villainsYard, "the yard's west wall", {-14, 0, 33}, 90},
    {sample::sceneCode::villainsYard, "the yard's east wall", {14, 0, 50}, 270},
    {sample::sceneCode::villainsYard, "the yard's north wall", {6, 0, 68}, 180},
    {sample::sceneCode::villainsYard, "the yard's south wall", {6, 0, 0}, 0},
    {sample::sceneCode::villainsYard,
     "a heap of scrap by the west wall",
     {-13, 0, 25},
     90,
     Seen::Head},
};

class Walls : public testing::TestWithParam<std::string> {};

TEST_P(Walls, GrumboBackedIntoTheCliffsAndWallsStaysInThePicture) {
    asGrumboAtEachRow(GetParam(), backings, [](Game& game, const BackingRow& backing) {
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, backing.from, backing.yaw)) << backing.what;
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_GT((position - backing.from).horizontal().length(), 2.0f)
            << "he was stopped short of " << backing.what;
        EXPECT_NEAR(position.y, backing.from.y, 0.1f) << "he walked up at " << backing.what;
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him at " << backing.what;
        if (backing.seen == Seen::Whole) {
            EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden at " << backing.what;
        }
        game.picture(std::string("grumbo backed into ") + backing.what);
    });
}

INSTANTIATE_TEST_SUITE_P(Sample, Walls, testing::ValuesIn(scenesOf(backings)), sceneCodeName);

TEST(Walls, GrumboBackedUpToTheStagesCurtainIsSeenOverTheBenchBeforeIt) {
    // The stage is too shallow before the bench for a row of the table: he backs up from its front
    // edge, east of the sock, and comes to the bench a step and a half on.
    constexpr xVec3 from = {2.5f, 0.6f, 18.65f};
    constexpr float stageFloorBeforeTheBench = 1.0f;
    Game game({.scene = sample::sceneCode::danceHall, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    ASSERT_NO_FATAL_FAILURE(backUpFrom(game, from, 180));
    const xVec3 position = game.playerPosition();
    EXPECT_GT(position.z, from.z + stageFloorBeforeTheBench) << "he did not back up";
    EXPECT_NEAR(position.y, from.y, 0.1f) << "he walked up the bench";
    expectSeenWhole(position, "before the bench");
    game.picture("grumbo backed up to the stage's curtain");
}

TEST(Walls, GrumboBackedIntoTheCornerOfACellarPenIsSeenAllTheWayRoundIt) {
    // He backs aslant into the benches where they go round the corner of a pen, and slides along
    // them: the camera stays clear of him all the while, rather than pressed against the end of
    // the bench before the pen as he slides past it.
    constexpr float settledBehind = 1.0f;
    constexpr float backing = 4.0f;
    constexpr struct {
        const char* pen;
        xVec3 from;
        float yaw;
    } corners[] = {{"east", {6, 0, 7}, 225}, {"west", {-6, 0, 7}, 135}};
    Game game({.scene = sample::sceneCode::cellar, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    stillTheFoes();
    for (const auto& [pen, from, yaw] : corners) {
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game));
        game.holdStick({0, -1});
        game.runSeconds(settledBehind);
        float nearest = usualDistance;
        game.runWatching(backing - settledBehind, [&] {
            const xVec3 head = headOver(game.playerPosition());
            nearest = std::min(nearest, cameraFrom(head));
        });
        EXPECT_GT(nearest, pressedAgainstHim)
            << "the camera came up against him by the " << pen << " pen's corner";
        game.picture(std::string("grumbo backed into the corner of the ") + pen + " pen");
        game.holdStick({});
    }
}

TEST(Walls, GrumboBackedUpAlongABenchsEndBesideAnOpenGateSlidesIntoTheGapAndStaysInThePicture) {
    // From in front of the bench's end on either side of the gap he backs up along the end toward
    // the wall, where the gate's pillar stands out of it: without the iron in the corner between
    // the two he would be held there, with the camera within the pillar against the wall's end.
    // In the gap he backs on into the pillar's side or out through the gate, and is seen from over
    // the pillars rather than from within one.
    constexpr int yard = 4;
    constexpr float besideTheGap = 3.0f;
    constexpr float beforeTheWall = 4.5f;
    constexpr float betweenThePillars = sample::gatePillarOut - sample::gatePillarFoot;
    const xVec3 gap = sample::works::yardExit(yard);
    Game game({.scene = sample::sceneCode::works, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    game.send(sample::works::hammerName, Event::NPCKillQuietly);
    game.send(sample::works::zezIraName, Event::NPCKillQuietly);
    game.send(sample::works::gateName(sample::works::yardName(yard)), Event::Run);
    game.runSeconds(2.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const char* pillar = side < 0 ? "west" : "east";
        game.placePlayer(gap + xVec3{side * besideTheGap, 0, -beforeTheWall}, 180);
        ASSERT_TRUE(settle(game));
        // Until the view from over the pillars, should he have left it, has given way.
        game.runSeconds(1.0f);
        game.holdStick({0, -1});
        const auto inTheGap = [&] {
            const xVec3 position = game.playerPosition();
            return position.z > gap.z - sample::gatePillarFoot - 1.0f &&
                   std::fabs(position.x) < betweenThePillars;
        };
        EXPECT_TRUE(game.runUntil(inTheGap, 4.0f))
            << "he is held beside the " << pillar << " pillar, at " << game.playerPosition().x
            << ", " << game.playerPosition().z;
        game.runSeconds(2.0f);
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him by the " << pillar << " pillar";
        EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden by the " << pillar << " pillar";
        game.holdStick({0, 0});
        game.picture(std::string("grumbo backed along a bench's end into an open gate, from the ") +
                     pillar);
    }
}

TEST(Walls, GrumboBackedIntoTheBenchBesideACheckpointPoleBeyondAGateStaysInThePicture) {
    // Beyond an open gate, from the gap's side along the iron in the corner by the pillar, and
    // from the yard into the bench's front beside the pole and into the pole's own front: a pole
    // whose square stood out of the bench held him on its corners, with his knees hidden behind
    // the footing that filled the bench behind it.
    constexpr int yard = 4;
    const xVec3 gap = sample::works::yardExit(yard);
    const struct {
        const char* what;
        xVec3 from;  ///< From the middle of the gap.
        float yaw;
    } backings[] = {{"along the iron from the gap", {0, 0, 1.5f}, 90},
                    {"into the bench's end from the yard", {-2.5f, 0, 4}, 45},
                    {"into the pole's front", {-3.5f, 0, 6}, 0},
                    {"into the bench's front west of the pole", {-6, 0, 4.5f}, 315}};
    Game game({.scene = sample::sceneCode::works, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    // Its robot beaten, the gate sinks, once he is near enough for it to move.
    game.send(sample::works::hammerName, Event::Kill);
    stillTheFoes();
    game.placePlayer(gap + xVec3{0, 0, -sample::works::clearOfTheBenches}, 0);
    const std::string gate = sample::works::gateName(sample::works::yardName(yard));
    constexpr float sunk = -3.0f;
    ASSERT_TRUE(game.runUntil([&] { return game.position(gate).y < sunk; }, 5.0f));
    for (const auto& [what, from, yaw] : backings) {
        const std::string where = std::string("by a checkpoint pole, ") + what;
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, gap + from, yaw)) << where;
        const xVec3 position = game.playerPosition();
        EXPECT_GT((position - (gap + from)).horizontal().length(), 1.0f) << "he did not back up "
                                                                         << where;
        EXPECT_NEAR(position.y, 0.0f, 0.1f) << "he walked up " << where;
        expectSeenWhole(position, where);
        game.picture("grumbo backed " + where);
    }
}

TEST(Walls, GrumboBackedIntoTheTallToadstoolsStalkIsSeenFromUnderItsCap) {
    // From the lawn about it, off its middle, where he would slip round the stalk under the cap
    // and come to rest against its side: the camera behind him stops under the cap, which leaves it
    // too little room to be as far off as elsewhere, but it stays clear of his head and sees him
    // whole.
    const xVec3 stalk = sample::town::glowWorms[2].horizontal();
    constexpr float bankFoot = 2.2f;  ///< From the stalk, out past the cap's rim, all round.
    constexpr struct {
        const char* what;
        xVec3 from;  ///< From the stalk.
        float yaw;
    } backings[] = {{"from the east", {2.5f, 0, 0}, 90},
                    {"from the south", {0.5f, 0, -5}, 180},
                    {"from the north", {0, 0, 4}, 0}};
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : backings) {
        const std::string where = "by the tall toadstool, " + std::string(what);
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, stalk + from, yaw)) << where;
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_NEAR(position.y, 0.0f, 0.1f) << "he walked up " << where;
        EXPECT_GT((position - stalk).horizontal().length(), bankFoot)
            << "he came to rest within the bank " << where;
        EXPECT_GT(cameraFrom(head), fillsThePicture)
            << "the camera is pressed against him " << where;
        EXPECT_TRUE(cameraSees(head) && cameraSeesHisKnees(position)) << "he is hidden " << where;
        game.picture("grumbo backed up " + where);
    }
}

/// Whether a lantern mushroom whose stalk stands at `foot` stands between the camera and that point
/// of him: its stalk or its cap, however its top leans, where the line between them passes it.
bool lanternBetween(const xVec3& foot, const xVec3& him, float cap) {
    constexpr float stalkReach = 0.2f + 0.35f;
    constexpr float capReach = 0.8f + 0.45f;
    constexpr float gillsUnder = 0.24f;
    constexpr float crownOver = 0.6f;
    const xVec3 eye = globals.camera.matrix.pos;
    const xVec3 across = (him - eye).horizontal();
    const float along = (foot - eye).horizontal().dot(across) / across.dot(across);
    if (along <= 0.0f || along >= 1.0f) {
        return false;
    }
    const xVec3 passing = eye + (him - eye) * along;
    const float off = (passing - foot).horizontal().length();
    const float up = passing.y - foot.y;
    const bool pastTheStalk = off < stalkReach && up < cap + crownOver &&
                              (passing - eye).horizontal().length() > stalkReach;
    const bool throughTheCap = off < capReach && up > cap - gillsUnder && up < cap + crownOver;
    return pastTheStalk || throughTheCap;
}

TEST(Walls, GrumboBackedIntoTheBanksAboutAGatesFootIsSeenPastItsLantern) {
    // From the lawn beyond each foot of every gate that thorns bar, facing away from the foot, and
    // from the lawn before a foot, facing the town, where room is left for him to come to the
    // bank: the camera behind him comes to rest at the foot, and looks at his head past the
    // lantern within the bank rather than through its stalk or its cap. By the Mirelake gate's
    // south foot the lawn beyond it is the slot between the cottage's bank and the cliff's; by the
    // Stingmeadow gate's south foot the round house's bank leaves none.
    using namespace sample::town;
    constexpr float beyondTheLantern = 4.0f;
    constexpr float inTheSlot = 2.0f;
    constexpr float beforeTheArch = 7.5f;
    /// How far out from the bank's middle beside the foot, across the gate or along it, the bank
    /// holds him.
    constexpr float heldByTheBank = 4.6f;
    enum class From { Beside, Before };
    const struct {
        const char* gate;
        float side;
        From from = From::Beside;
        float out = beyondTheLantern;
    } feet[] = {
        {sample::sceneCode::stingmeadow, -1},
        {sample::sceneCode::mirelake, -1, From::Beside, inTheSlot},
        {sample::sceneCode::works, 1},
        {sample::sceneCode::works, -1},
        {sample::sceneCode::westArena, 1},
        {sample::sceneCode::westArena, -1},
        {sample::sceneCode::stingmeadow, 1, From::Before, beforeTheArch},
        {sample::sceneCode::westArena, 1, From::Before, beforeTheArch},
    };
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [code, side, from, out] : feet) {
        const Gate& gate = *std::ranges::find(gates, std::string_view(code), &Gate::scene);
        const xVec3 lantern =
            sample::ahead(gate.ground, gate.yaw, {side * gateLanternAside, 0, -gateLanternBehind});
        const bool beside = from == From::Beside;
        const xVec3 start = sample::ahead(gate.ground, gate.yaw,
                                          beside ? xVec3{side * (gateLanternAside + out), 0, 0}
                                                 : xVec3{side * gateLanternAside, 0, out});
        const float away = beside ? gate.yaw + (side > 0 ? 90.0f : 270.0f) : gate.yaw;
        const std::string where = std::string(beside ? "beside" : "before") +
                                  " a foot of the gate to " + gate.title +
                                  (side > 0 ? ", on its left" : ", on its right");
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, start, away)) << where;
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_NEAR(position.y, 0.0f, 0.1f) << "he walked up " << where;
        const xVec3 besideTheFoot =
            sample::ahead(gate.ground, gate.yaw, {side * gateLanternAside, 0, 0});
        EXPECT_LT((position - besideTheFoot).horizontal().length(), heldByTheBank)
            << "he did not come to the bank " << where;
        EXPECT_FALSE(lanternBetween(lantern, head, sample::lanternCapHeight))
            << "the camera looks at his head past a lantern " << where;
        EXPECT_GT(cameraFrom(head), fillsThePicture)
            << "the camera is pressed against him " << where;
        game.picture("grumbo backed into the bank " + where);
    }
}

TEST(Walls, GrumboBackedIntoTheBankBeforeTheRisenCombsEndIsSeenOverIt) {
    // Once a bowl has raised the west comb, he backs up to the bank before its end from the green,
    // with the camera coming to the comb behind the bank.
    using namespace sample::stingmeadow;
    constexpr xVec3 from = {-3.25f, 6, 56};
    constexpr float riseSeconds = 3.0f;
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const char* part : {risingCombName, risingCombTopName}) {
        game.send(part, Event::Run);
    }
    game.runSeconds(riseSeconds);
    ASSERT_NO_FATAL_FAILURE(backUpFrom(game, from, 180));
    const xVec3 position = game.playerPosition();
    EXPECT_GT(position.z, from.z + 1.0f) << "he did not back up";
    expectSeenWhole(position, "before the bank");
    game.picture("grumbo backed into the bank before the risen comb's end");
}

TEST(Walls, OneWhoStandsToBowlSeesTheTargetUpTheAlley) {
    // Within Stingmeadow's bowling alley and about its splays the camera looks down from high
    // above, which would leave the target beyond the top of the picture of one who stands in the
    // mouth to bowl, a little off the alley's line or a step further in, as keys may leave him.
    constexpr float wellWithinThePicture = 25.0f;
    constexpr xVec3 bowlers[] = {{-9, 6, 46}, {-9, 6, 47.5f}, {-9.8f, 6, 46}, {-8.2f, 6, 46}};
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(settle(game, 30));
    const xVec3 target = game.position(sample::stingmeadow::bowlTargetName);
    for (const xVec3& bowler : bowlers) {
        game.placePlayer(bowler, 0);
        ASSERT_TRUE(settle(game));
        // Until any view from above has blended away.
        game.runSeconds(1.5f);
        const xVec3 sight = (target - globals.camera.matrix.pos).normal();
        const float offTheLine =
            std::acos(sight.dot(globals.camera.matrix.at)) * 180.0f / std::numbers::pi_v<float>;
        EXPECT_LT(offTheLine, wellWithinThePicture)
            << "the target is out of the picture of one who bowls from " << bowler.x << ", "
            << bowler.z;
    }
    game.picture("corvel standing to bowl");
}

TEST(Walls, GrumboBackedIntoTheBarrowBesideItsMouthIsSeenOverTheBank) {
    // Once the toll has sunk the bars and their sill, he backs up to the mound's face on either
    // side of the passage's mouth, from a few steps out before it.
    using namespace sample::town;
    constexpr float beside = 3.0f;
    constexpr float out = 4.0f;
    constexpr float sunk = -3.0f;
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    // Before the barrow, where the bars move as they do for one who watches them sink.
    game.placePlayer(sample::ahead(northArena, northArenaYaw, {0, 0, 8}), northArenaYaw);
    game.send(northArenaBarsName, Event::Forward);
    ASSERT_TRUE(game.runUntil([&] { return game.position(northArenaBarsName).y < sunk; }, 10.0f));
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 from = sample::ahead(northArena, northArenaYaw, {side * beside, 0, out});
        const std::string where = side < 0 ? "on one side of the mouth" : "on its other side";
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, from, northArenaYaw));
        const xVec3 position = game.playerPosition();
        EXPECT_NEAR(position.y, 0, 0.1f) << "he walked up the bank " << where;
        expectSeenWhole(position, where);
    }
    game.picture("grumbo backed into the barrow beside its mouth");
}

TEST(Walls, GrumboBackedIntoAGatewaysFootFromBesideOrBeforeItIsSeenOverItsBank) {
    // Stingmeadow's way home, open from the start: he backs up to each foot from out beside the
    // arch and from before it, as one does who steers for the bone, with the camera coming round
    // between.
    constexpr float outFromTheFoot = 7.0f;
    constexpr float archToFoot = 2.5f;
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    const xVec3 arch = game.position(sample::gatewayLight(sample::homeGateway));
    for (const float side : {-1.0f, 1.0f}) {
        const char* footName = side < 0 ? "west" : "east";
        const xVec3 foot = arch + xVec3{side * archToFoot, 0, 0};
        const struct {
            const char* from;
            xVec3 out;
            float yaw;
        } approaches[] = {{"beside it", xVec3{side, 0, 0} * outFromTheFoot, side * 90},
                          {"before it", xVec3{0, 0, 1} * outFromTheFoot, 0}};
        for (const auto& [from, out, yaw] : approaches) {
            game.placePlayer(foot + out, yaw);
            ASSERT_TRUE(settle(game)) << footName << " foot, from " << from;
            game.runWatching(3.0f,
                             [&] { game.steer((foot - game.playerPosition()).horizontal()); });
            game.holdStick({0, 0});
            game.runSeconds(0.5f);
            const xVec3 position = game.playerPosition();
            const xVec3 head = headOver(position);
            EXPECT_GT(cameraFrom(head), pressedAgainstHim)
                << "the camera is pressed against him at the " << footName << " foot, from "
                << from;
            EXPECT_TRUE(cameraSeesHisKnees(position))
                << "he is hidden at the " << footName << " foot, from " << from;
        }
    }
    game.picture("grumbo backed into a foot of Stingmeadow's way home");
}

/// Backs Grumbo up from each place in the scene, and sees that the camera looks down on him from
/// high above and sees him down to his knees.
void expectLookedDownOn(const char* scene, std::span<const BackingPlace> places,
                        const std::string& where) {
    Game game({.scene = scene, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : places) {
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, from, yaw)) << what;
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_GT(globals.camera.matrix.pos.y - head.y, wellAboveHisHead)
            << "the camera does not look down on him " << what;
        EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden " << what;
        game.picture("grumbo backed into " + where + " " + what);
    }
}

TEST(Walls, GrumboBackedIntoTheDreamsWayHomeBeforeItOpensIsSeenFromAbove) {
    // Before the prize the way leads nowhere. One who backs into it from the hall stops in the
    // doorway against a foot's inner side, under the arch; one who drops into a fold beside the
    // feet, where their banks meet the hall's, backs from the turf there into the wall. Both are
    // looked down on from high above rather than with the camera pressed against him.
    constexpr BackingPlace places[] = {
        {"in the doorway", {12.5f, 0, 12.5f}, 135},
        {"in the fold on the east side", {15.2f, 0.5f, 10.15f}, 225},
        {"in the fold on the west side", {8.1f, 0.5f, 17}, 270},
    };
    expectLookedDownOn(sample::sceneCode::dream, places, "the dream's way home");
}

TEST(Walls, GrumboBackedIntoAFootOfTheSlidesArchIsSeenOverItsBank) {
    // On Stingmeadow's lookout, from before each foot.
    constexpr BackingPlace places[] = {
        {"before the east foot", {-35, 14, 76}, 0},
        {"before the west foot", {-41, 14, 76}, 0},
    };
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : places) {
        ASSERT_NO_FATAL_FAILURE(backUpFrom(game, from, yaw)) << what;
        expectSeenWhole(game.playerPosition(), what);
    }
    game.picture("grumbo backed into a foot of the slide's arch");
}

TEST(Walls, GrumboBackedAlongTheKerbIntoTheWestCombsRockIsSeenFromAbove) {
    // The kerb before the rock's south face and round its west side is level ground, on which he
    // walks on up to the face, too tall for the camera behind him to see over.
    constexpr BackingPlace places[] = {
        {"before its south face", {-6.5f, 6.3f, 59.5f}, 180},
        {"beside its west side", {-11.5f, 6.3f, 63}, 270},
    };
    expectLookedDownOn(sample::sceneCode::stingmeadow, places, "the west comb's rock");
}

TEST(Walls, GrumboBackedIntoTheYardsWayOnBeforeItOpensIsSeenFromAbove) {
    // Until the yard is won the way on leads nowhere: one who backs into its doorway across the
    // way, or from the deck, stops against a foot's inner side.
    constexpr BackingPlace places[] = {
        {"across the way", {0, 0, 62.5f}, 90},
        {"from the deck", {2.5f, 0.5f, 57.5f}, 135},
    };
    expectLookedDownOn(sample::sceneCode::villainsYard, places, "the yard's way on");
}

TEST(Walls, GrumboBackedIntoTheThornsOfMossgatesWayHomeFromBehindItsArchIsSeenFromAbove) {
    // Until the lookout's spatula opens it, one who gets in behind the arch and backs into the
    // thorns across the turf there, from the middle or beside a foot, is looked down on from high
    // above: the bank behind leaves no room there for the camera, which would stand among the vines.
    constexpr float onTheTurf = 5.3f;
    constexpr BackingPlace places[] = {
        {"from the middle", {0, onTheTurf, 91}, 0},
        {"beside one foot", {-1.5f, onTheTurf, 91}, 0},
        {"beside the other foot", {1.5f, onTheTurf, 91}, 0},
    };
    expectLookedDownOn(sample::sceneCode::mossgate, places, "Mossgate's thorns behind the arch");
}

TEST(Walls, GrumboBackedUpBehindTheBathhousesWayHomeIsSeenFromAbove) {
    // Behind the arch, on the strip of floor before the bench across the door, he backs up into
    // the back of a foot, and into the end of a foot's bank, where the camera stood against the
    // bone, or over the bank with his knees hidden behind its end.
    using sample::bathhouse::wayHome;
    constexpr BackingPlace places[] = {
        {"from behind, at the back of the east foot", wayHome + xVec3{3, 0, -1.05f}, 180},
        {"from behind, at the end of the west foot's bank", wayHome + xVec3{-4.5f, 0, -1.05f}, 180},
    };
    expectLookedDownOn(sample::sceneCode::bathhouse, places, "the bathhouse's way home");
}

TEST(Walls, GrumboBackedIntoAnOpenWaysFootFromWithinItsDoorwayIsSeenFromAbove) {
    // Stingmeadow's way home, open from the start: from behind the arch, within the way through,
    // he backs across it into the west foot's inner side and comes to rest there short of being
    // taken on, where the camera stood against the bone with his knees hidden. Held on, he slides
    // along the foot into the doorway and goes through, as one does who means to.
    constexpr float backing = 2.5f;
    Game game({.scene = sample::sceneCode::stingmeadow, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    game.placePlayer({-1.2f, 0, -10.4f}, 90);
    ASSERT_TRUE(settle(game));
    game.holdStick({0, -1});
    game.runSeconds(backing);
    game.holdStick({0, 0});
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(game.sceneCode(), sample::sceneCode::stingmeadow) << "he went through the way";
    const xVec3 position = game.playerPosition();
    EXPECT_GT(globals.camera.matrix.pos.y - (position.y + headHeight), wellAboveHisHead)
        << "the camera does not look down on him";
    EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden";
    game.picture("grumbo backed into the west foot of Stingmeadow's way home from within it");
}

TEST(Walls, GrumboBackedUpToAFusesCageIsSeenFromAbove) {
    // From the yard's floor up to the deck's edge east of the cage, across the deck up to the
    // cage's side, and along its south side into its corner: from behind, the camera came in
    // through the bars and stopped under the lid among them, where a bar beside it hid him, and
    // over the lid it would see nothing of him but the lid.
    using namespace sample::villainsYard;
    constexpr BackingPlace places[] = {
        {"below the deck's edge east of the cage", fusePlace(1) + xVec3{7, -deckTop, -1.5f}, 90},
        {"on the deck north of the cage", fusePlace(1) + xVec3{0.5f, 0, 6}, 0},
        {"on the deck into the cage's south-west corner", fusePlace(1) + xVec3{-0.5f, 0, -10}, 180},
    };
    expectLookedDownOn(sample::sceneCode::villainsYard, places, "a fuse's cage");
}

TEST(Walls, GrumboBackedIntoTheHoodooByThePathHomeIsSeenOverItsBank) {
    // From each side but the east, where the mesa's edge is near, steering for the rock with the
    // camera coming round between, as one does who backs into it and keeps pushing: let go, he
    // would slide round it.
    constexpr float outOnTheSand = 5.5f;
    const xVec3 rock = sample::duneridge::trailHoodoo;
    Game game({.scene = sample::sceneCode::duneridge, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const float yaw : {0.0f, 180.0f, 270.0f}) {
        const float facing = yaw * std::numbers::pi_v<float> / 180.0f;
        game.placePlayer(rock + xVec3{std::sin(facing), 0, std::cos(facing)} * outOnTheSand, yaw);
        ASSERT_TRUE(settle(game)) << yaw;
        game.runWatching(3.0f, [&] { game.steer((rock - game.playerPosition()).horizontal()); });
        const xVec3 position = game.playerPosition();
        const xVec3 head = headOver(position);
        EXPECT_GT(cameraFrom(head), pressedAgainstHim)
            << "the camera is pressed against him, come from " << yaw;
        EXPECT_TRUE(cameraSeesHisKnees(position)) << "he is hidden, come from " << yaw;
        game.holdStick({0, 0});
    }
    game.picture("grumbo backed into the hoodoo by the path home");
}

TEST(Walls, GrumboBackedUpOnTheBankBesideTheBramblesEndBeforeMirelakesGateIsSeenPastIt) {
    // On the bank before the gate's south foot, beside the end of the bramble that bars the way, he
    // faces away from the gate and backs up along the bramble's end. The camera behind him stopped
    // against the end of the sheet that keeps it out of the vines, with him filling the picture; the
    // sheet ends within the feet's bones, and the camera passes over the bramble's end, or stops
    // at the bone, never so near that he fills the picture.
    const xVec3 froms[] = {{40.5f, 0.65f, 19.5f}, {41.25f, 0.62f, 19.5f}, {40.5f, 0.88f, 20.25f}};
    constexpr float yaw = 135.0f;
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const xVec3& from : froms) {
        const std::string where = "from " + std::to_string(from.x) + " " + std::to_string(from.z);
        game.placePlayer(from, yaw);
        game.runFrames(2);
        EXPECT_GT(cameraFromHisHeadAfterBacking(game), fillsThePicture)
            << "the camera is pressed against him " << where;
    }
    game.picture("grumbo backed up beside the bramble's end before Mirelake's gate");
}

TEST(Walls, GrumboBackedTowardDuneridgesGateFromTheFoldsBeforeItsFeetIsLookedDownOn) {
    // On the turf in the folds before the feet of Duneridge's gate in the town, or sliding into one
    // off the banks, he backs toward the gate. The camera behind him stopped at the bone or at the
    // end of the sheet before the thorns, a step or two from his head; over the folds it looks
    // down on him from high above.
    constexpr struct {
        xVec3 from;
        float yaw;
    } ways[] = {{{-24.0f, 0.45f, 63.75f}, 90},
                {{-25.5f, 0.74f, 64.5f}, 45},
                {{-31.5f, 1.05f, 60.0f}, 270},
                {{-31.5f, 0.53f, 57.75f}, 225},
                {{-31.5f, 0.5f, 57.0f}, 315}};
    constexpr float clearOfHim = 3.0f;  ///< The camera's distance from his head.
    Game game({.scene = sample::sceneCode::town, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [from, yaw] : ways) {
        const std::string where = "from " + std::to_string(from.x) + " " + std::to_string(from.z);
        game.placePlayer(from, yaw);
        game.runFrames(2);
        game.holdStick({0, -1});
        game.runSeconds(2.5f);
        const xVec3 head = headOver(game.playerPosition());
        EXPECT_GT(cameraFrom(head), clearOfHim)
            << "the camera is close behind him " << where;
        game.holdStick({0, 0});
        game.runSeconds(1.0f);
    }
    game.picture("grumbo backed toward Duneridge's gate from the fold before its south foot");
}

TEST(Walls, OneWhoBacksUpAgainstTheGhostsRingFromWithinBeforeATuskIsSeenFromOutsideIt) {
    // The camera of one pressed against the railing comes to rest about as far out as the tusks
    // stand, and it passes them as it passes the stones: a tusk that rose over its height held it
    // inside the bone, which hid him whole. He backs out from a few steps within the ring toward
    // each tusk, and a degree on, away from the gaps, two of whose railing ends lie a degree short
    // of a tusk.
    using namespace sample::graveyard;
    constexpr float startOut = ringRadius - 2.5f;
    constexpr float besideTheTusk[] = {0.0f, 1.0f};
    Game game({.scene = sample::sceneCode::graveyard, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    // A row that backs him out through the mouth would wake the ghost, whose fight then has the
    // camera for the rows after it.
    game.send(ringMouthName, Event::Disable);
    for (int tusk = 0; tusk < ringTusks; ++tusk) {
        for (const float aside : besideTheTusk) {
            const float angle = ringTuskAngle(tusk) + aside;
            const std::string where =
                "before tusk " + std::to_string(tusk) + ", " + std::to_string(aside) + " aside";
            ASSERT_NO_FATAL_FAILURE(backUpFrom(
                game, sample::ahead(ringCentre, angle, {0, 0, startOut}), angle + 180));
            const xVec3 position = game.playerPosition();
            expectSeenWhole(position, where);
            EXPECT_TRUE(cameraSees(headOver(position))) << "his head is hidden " << where;
        }
    }
}

TEST(Walls, OneWhoBacksUpToTheLowWallInTheBzztsYardFromTheirSideIsSeenOverIt) {
    // Facing the BzzTs, he backs up toward the wall that shelters from their rays. Without the bank
    // before it he came to the wall, and slid along it to its end with the camera pressed against
    // the wall at his head all the way; held off by the bank, he is watched over the wall from
    // beyond it, as near as the works' camera ever is, while he backs and once he has stopped.
    constexpr float worksCamera = 3.2f;
    constexpr float asNearAs = 0.8f * worksCamera;
    constexpr float acrossTheWall[] = {-1.0f, 0.5f, 1.5f};
    Game game({.scene = sample::sceneCode::works, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    stillTheFoes();
    for (const float across : acrossTheWall) {
        const std::string where = std::to_string(across) + " across the wall";
        game.placePlayer(sample::works::cover + xVec3{across, 0, 3}, 0);
        ASSERT_TRUE(settle(game)) << where;
        EXPECT_GT(nearestWhileBacking(game, 4.0f).camera, asNearAs)
            << "the camera came up against him " << where;
        EXPECT_GT(game.playerPosition().z, sample::works::cover.z) << "he came round the wall "
                                                                     << where;
        EXPECT_TRUE(cameraSeesHisKnees(game.playerPosition())) << "he is hidden " << where;
    }
    game.picture("grumbo backed up to the low wall in the BzzTs' yard");
}

/// A backing toward one of Mossgate's toadstools once grown: which one, and from where about it.
struct ToadstoolBacking {
    int step;
    xVec3 from;  ///< From the toadstool's foot.
    float yaw;
};

/// Where a backing toward a toadstool begins, and how the messages name it.
struct ToadstoolStart {
    xVec3 foot;  ///< The toadstool's, on the high lawn.
    std::string where;
};

/// Sets him down for `backing`, facing away from the toadstool; he is yet to settle.
ToadstoolStart setDownToBackInto(Game& game, const ToadstoolBacking& backing) {
    constexpr float lawn = 4.0f;
    const auto& [step, from, yaw] = backing;
    const xVec3 foot =
        game.position(sample::mossgate::toadstoolName(step)).horizontal() + xVec3{0, lawn, 0};
    game.placePlayer(foot + from, yaw);
    return {foot, "toadstool " + std::to_string(step) + ", from " + std::to_string(from.x) + " " +
                      std::to_string(from.z)};
}

TEST(Walls, GrumboBackingIntoTheToadstoolsOnMossgatesHighLawnNeverFillsThePicture) {
    // Grown by the button, the toadstools stand on the lawn before the lookout. He backs into the
    // lowest from either side and from before it, where a cap at his head caught the camera under
    // its brim. He slides on round it, and on the way the camera must never come so near that he
    // fills the picture.
    using namespace sample::mossgate;
    constexpr float cameToIt = 2.5f;  ///< His nearest to the toadstool's foot.
    constexpr ToadstoolBacking backings[] = {
        {1, {3.5f, 0, 0}, 90},
        {1, {-3.5f, 0, 0}, 270},
        {1, {0, 0, -3.5f}, 180},
    };
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    game.send(toadstoolsName, Event::CollisionVisibleOn);
    game.runSeconds(2.0f);
    for (const ToadstoolBacking& backing : backings) {
        const auto [foot, where] = setDownToBackInto(game, backing);
        ASSERT_TRUE(settle(game)) << where;
        const Nearest nearest = nearestWhileBacking(game, 4.0f, foot);
        EXPECT_LT(nearest.place, cameToIt) << "he did not come to " << where;
        EXPECT_GT(nearest.camera, fillsThePicture) << "the camera came up against him at " << where;
    }
    game.picture("grumbo backed past a toadstool on mossgate's high lawn");
}

/// Where he backs toward Mirelake's lake beside something that stands at the water's edge.
struct TowardTheLake {
    const char* what;
    xVec3 from;
    float yaw;
};

constexpr TowardTheLake towardTheLake[] = {
    // The arch over the log has its north feet in the lake at the burr isle's edge.
    {"the burr isle, toward the log's arch, by the boardwalk", {9, 0, 89.75f}, 0},
    {"the burr isle, toward the log's arch's east foot", {10.5f, 0, 90.5f}, 0},
    {"the burr isle, toward the log's arch's east foot, from the north", {9.75f, 0, 91.25f}, 0},
    {"the burr isle, toward the log's arch's west foot", {-3.5f, 0, 91}, 0},
    // The banks at the cliffs' feet run on past the frost bank's south end, over the mire.
    {"the frost bank, toward its south-east corner by the cliff", {21, 0, 116.75f}, 315},
    {"the frost bank, toward its south-east corner by the cliff, from nearer", {22.5f, 0, 116}, 315},
    {"the frost bank, toward its south-west corner by the cliff", {-21, 0, 116.75f}, 45},
    {"the frost bank, toward its south-west corner by the cliff, from nearer", {-22.5f, 0, 116}, 45},
};

TEST(Walls, GrumboBackingTowardMirelakesLakeBesideWhatStandsAtItsEdgeStaysOutOfItAndInThePicture) {
    // Facing away from the water, he backs toward it beside a rib's foot or a bank at the water's
    // edge. Where the ground ended there, he backed into the lake beside it and was thrown back
    // out, over and over, with the camera caught against the rib or the bank at his head. He must
    // stay out of the lake, and the camera must never come so near that he fills the picture.
    constexpr float backing = 2.5f;  ///< Seconds: long enough to come to the boardwalk, not the log.
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [what, from, yaw] : towardTheLake) {
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game)) << what;
        float lowest = hugeFloat;
        float nearest = hugeFloat;
        game.holdStick({0, -1});
        game.runWatching(backing, [&] {
            const xVec3 position = game.playerPosition();
            lowest = std::min(lowest, position.y);
            nearest = std::min(nearest, cameraFrom(headOver(position)));
        });
        game.holdStick({0, 0});
        EXPECT_GT(lowest, from.y - 0.1f) << "he backed into the lake from " << what;
        EXPECT_GT(nearest, fillsThePicture) << "the camera came up against him from " << what;
    }
    game.picture("grumbo backed toward the lake by the frost bank's south-west corner");
}

TEST(Walls, GrumboBackingTowardATallToadstoolIsNotHiddenByItsCapOrStalk) {
    // Grown, the two tall toadstools stand on the lawn before the lookout, the higher within the
    // view from above before its face. He backs toward each one's stalk from about it: on his way
    // in under a cap he was hidden by the higher one's cap from above, or by a stalk from the
    // camera that had passed it behind him, for up to a second. He stops at the cap's rim, and is
    // never hidden for more than a moment on the way; the camera, stopped at the stalk, stays clear
    // of him.
    using namespace sample::mossgate;
    constexpr float aMoment = 0.2f;  ///< Of seconds.
    constexpr ToadstoolBacking backings[] = {
        {2, {0, 0, 3.5f}, 0},
        {2, {2.5f, 0, -2.5f}, 135},
        {2, {-3.5f, 0, 0}, 270},
        {3, {0, 0, -3.5f}, 180},
        {3, {3.5f, 0, 0}, 90},
        {3, {-3.5f, 0, 0}, 270},
    };
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    // Grown as a player grows them, by walking onto the button from beside it.
    const xVec3 button = game.position(growButtonName);
    game.placePlayer(button - xVec3{0, 0, 3});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(game.walkTo(button));
    game.runSeconds(2.0f);
    for (const ToadstoolBacking& backing : backings) {
        ASSERT_TRUE(game.isVisible(toadstoolName(backing.step)));
        const xBase& toadstool = game.object(toadstoolName(backing.step));
        const std::string where = setDownToBackInto(game, backing).where;
        ASSERT_TRUE(settle(game)) << where;
        float nearest = hugeFloat;
        float hidden = 0.0f;
        game.holdStick({0, -1});
        game.runWatching(3.0f, [&] {
            const xVec3 head = headOver(game.playerPosition());
            nearest = std::min(nearest, cameraFrom(head));
            if (!cameraSees(head) || drawnBetween(toadstool, head)) {
                hidden += nominalFrameStep;
            }
        });
        game.holdStick({0, 0});
        EXPECT_GT(nearest, fillsThePicture) << "the camera came up against him " << where;
        EXPECT_LT(hidden, aMoment) << "his head was hidden " << where;
        game.picture("grumbo backed toward a tall toadstool on mossgate's high lawn " + where);
    }
}

TEST(Walls, GrumboBackedIntoATuskBesideTheFarShoresPrizeNeverFillsThePicture) {
    // Round the prize on Mirelake's far shore, he backs into one of the two tusks that stand
    // either side of it. Without the banks round their feet he came up against the bone, with the
    // camera pressed against it at his head.
    const struct {
        xVec3 from;
        float yaw;
    } backings[] = {{{5, 0, 151}, 45}, {{2.5f, 0, 141}, 225}};
    Game game({.scene = sample::sceneCode::mirelake, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const auto& [from, yaw] : backings) {
        const std::string where = "from " + std::to_string(from.x) + " " + std::to_string(from.z);
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game)) << where;
        EXPECT_GT(cameraFromHisHeadAfterBacking(game), fillsThePicture)
            << "the camera is pressed against him " << where;
    }
    game.picture("grumbo backed into a tusk beside the far shore's prize");
}

TEST(Walls, GrumboBackingIntoTheLookoutsNorthFaceIsSeenFromAbove) {
    // From the lawn between the lookout and the bank round the terrace's far end, facing the bank,
    // he backs into the lookout's north face and slides along it and round its corner. Without the
    // view from above the camera stayed pressed against the rock at his head as he went.
    constexpr float lawn = 4.0f;
    constexpr float acrossTheFace[] = {-7.5f, -9.0f};
    constexpr float beforeTheBank = 88.8f;
    Game game({.scene = sample::sceneCode::mossgate, .settings = "g.CheatPlayerSwitch = 1"});
    ASSERT_NO_FATAL_FAILURE(switchToGrumbo(game));
    for (const float across : acrossTheFace) {
        const std::string where = "from " + std::to_string(across) + " across the face";
        game.placePlayer({across, lawn, beforeTheBank}, 0);
        ASSERT_TRUE(settle(game)) << where;
        EXPECT_GT(nearestWhileBacking(game, 3.0f).camera, fillsThePicture)
            << "the camera came up against him " << where;
    }
}

}  // namespace

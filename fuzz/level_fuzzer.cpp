// Level geometry: whatever the loader accepts must be safe to query. An input is a level's pieces,
// each behind its size as a big-endian 16-bit word.

#include <algorithm>
#include <vector>

#include "collision/level/iCollide.h"
#include "collision/level/xJSP.h"
#include "collision/shapes/xParabola.h"
#include "collision/shapes/xSweptSphere.h"
#include "world/scene/xEnv.h"

namespace {

void query(xJSPHeader* level) {
    xEnv env;
    env.ienv.jsp = level;
    for (const float reach : {1.0f, 1e6f}) {
        xCollis contacts[SideCount] = {{.flags = xCollisAllVectors}};
        const xVec3 from = {0.3f * reach, reach, 0.1f * reach};
        iRayHitsEnv({from, from * -2.0f}, &env, contacts[0]);
        iSphereHitsEnv({from, 2.0f * reach}, &env, contacts[0]);
        iSphereHitsEnv3({from, 2.0f * reach}, &env, contacts);
        iSphereHitsEnv4({from, 2.0f * reach}, &env, g_I3, contacts);
        xParabolaHitsEnv({from, -from, reach, 0.0f, 3.0f}, &env, contacts[0]);

        xSweptSphere sweep;
        xSweptSpherePrepare(sweep, from, -from, reach);
        xSweptSphereToEnv(sweep, &env);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    xJSPHeader* level = nullptr;
    for (std::span rest(data, size); rest.size() >= 2;) {
        const std::size_t length = std::min<std::size_t>(rest[0] << 8 | rest[1], rest.size() - 2);

        // A block of its own, so that a read past the piece or after its end of life shows.
        std::vector<u8> piece(rest.data() + 2, rest.data() + 2 + length);
        rest = rest.subspan(2 + length);
        if (xJSP_MultiStreamRead(piece, level)) {
            break;
        }
        if (level->complete()) {
            piece = std::vector<u8>();
            query(level);
            break;
        }
    }
    xJSP_Destroy(level);
    return 0;
}

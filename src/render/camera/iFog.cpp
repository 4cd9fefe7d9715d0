/*
 * Changes the global fog, at once or as a blend over time. iCameraSetFogParams records the two
 * ends and the tick range, and iCameraUpdateFog, called as time passes, writes the mixture into
 * `current`.
 */
#include <algorithm>

#include "foundation/system/iTime.h"
#include "platform/console/os.h"
#include "render/camera/iCamera.h"
#include "world/flow/zGlobals.h"

namespace {

iColor_tag blended(const iColor_tag& from, const iColor_tag& to, float t) {
    return {LERP(t, from.r, to.r), LERP(t, from.g, to.g), LERP(t, from.b, to.b),
            LERP(t, from.a, to.a)};
}

iFogParams blended(const iFogParams& from, const iFogParams& to, float t) {
    return {.kind = to.kind,
            .start = LERP(t, from.start, to.start),
            .end = LERP(t, from.end, to.end),
            .density = LERP(t, from.density, to.density),
            .fogColor = blended(from.fogColor, to.fogColor, t),
            .backgroundColor = blended(from.backgroundColor, to.backgroundColor, t),
            .spare = to.spare};
}

}  // namespace

void iCameraSetFogParams(const iFogParams* params, float time) {
    iFogState& fog = globals.fog;
    if (!params || params->kind == FogKind::None) {
        // `from` is cleared too, so fog that comes back later differs in kind and switches on at
        // once.
        fog.current.kind = fog.from.kind = FogKind::None;
    } else if (time > 0.0f && params->kind == fog.from.kind) {
        // Halving the range leaves room for the sum, whatever time a level asks for.
        constexpr s64 longestBlend = std::numeric_limits<s64>::max() / 2;
        // Starts from what is visible now, so a blend that interrupts another does not jump.
        fog.from = fog.current;
        fog.to = *params;
        // At least 1, because a start of 0 would mean that no blend runs.
        fog.blendStart = std::max<s64>(iZoruGet(), 1);
        fog.blendEnd =
            fog.blendStart + std::min(saturate<s64>(time * osTicksPerSecond), longestBlend);
    } else {
        fog.current = fog.from = *params;
        fog.blendStart = 0;
    }
}

void iCameraUpdateFog(RwCamera* /*camera*/, s64 now) {
    iFogState& fog = globals.fog;
    if (fog.current.kind == FogKind::None || fog.blendStart == 0) {
        return;
    }

    const auto elapsed = static_cast<float>((now != 0 ? now : iZoruGet()) - fog.blendStart);
    const auto length = static_cast<float>(fog.blendEnd - fog.blendStart);
    // Halfway through the ticks `t` is 0.5. A blend of no length takes the fallback of 1 and ends
    // at once, and a clock reading before the start is held at 0.
    const float t = range_limit(divideOr(elapsed, length, 1.0f), 0.0f, 1.0f);
    fog.current = blended(fog.from, fog.to, t);
    if (t == 1.0f) {
        fog.blendStart = 0;
        fog.from = fog.to;
    }
}

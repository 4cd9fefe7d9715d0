#pragma once

/// Tuning records filled by name from a model's parameters. Each value has a default, a range and a
/// scale; the default and the range are in the asset's units (degrees, say), and the scale turns
/// the held value into the game's (radians).

#include "foundation/math/xMath.h"
#include "world/entity/zParam.h"

namespace auto_tweak {

template <class Value, class Number = Value>
struct Param {
    const char* name;
    Value* value;
    Number fallback;
    Number min;
    Number max;
    Number scale = 1;
};

/// Reads the value over its default, holds it within its range and then scales it.
inline void load_param(const Param<float>& param, ModelParams params) {
    const float given = zParamGetFloat(params, param.name, param.fallback);
    *param.value = range_limit(given, param.min, param.max) * param.scale;
}

template <class Value>
void load_param(const Param<Value, int>& param, ModelParams params) {
    const int given = zParamGetInt(params, param.name, param.fallback);
    *param.value = static_cast<Value>(range_limit(given, param.min, param.max) * param.scale);
}

/// Neither held within a range nor scaled.
inline void load_param(xVec3& value, const xVec3& fallback, ModelParams params, const char* name) {
    zParamGetVector(params, name, fallback, value);
}

}  // namespace auto_tweak

#pragma once

#include "platform/base/vectors.h"

constexpr iColor_tag xColorFromRGBA(u8 red, u8 green, u8 blue, u8 alpha) {
    return {red, green, blue, alpha};
}

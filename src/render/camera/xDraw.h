#pragma once

/// Debug drawing of shapes. This build draws none of it.

#include "platform/base/vectors.h"

struct xBox;
struct xSphere;

inline void xDrawSphere(const xVec3& /*center*/, float /*radius*/, u32 /*flags*/) {}
inline void xDrawSphere2(const xSphere&, u32 /*segments*/) {}
inline void xDrawBox(const xBox&) {}
inline void xDrawOBB(const xBox&, const xMat4x3&) {}

#pragma once

/// A pipeline that scrolls and turns texture coordinates. Its values are global: they apply to
/// whatever is drawn through it next. Of a vector only x and y count.

#include "platform/kit/types.h"

/// Makes the pipeline on the first call, and says whether it exists.
bool xFXanimUVCreate();
void xFXanimUVAtomicSetup(RpAtomic* atomic);

void xFXanimUVSetTranslation(const xVec3& translation);

/// Added to the coordinates like the translation, despite its name: levels are tuned to that.
void xFXanimUVSetScale(const xVec3& scale);
void xFXanimUVSetAngle(float radians);

// For a second pass, which is never drawn.
void xFXanimUV2PSetTranslation(const xVec3& translation);
void xFXanimUV2PSetScale(const xVec3& scale);
void xFXanimUV2PSetAngle(float radians);
void xFXanimUV2PSetTexture(RwTexture* texture);

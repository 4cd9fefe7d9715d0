#pragma once

/// The credits: lines that scroll and fade, and still pictures. One asset runs at a time.

#include "packages/AssetView.h"
#include "platform/base/vectors.h"

struct xBase;

/// `parent` is sent Credits Ended when they stop; null leaves that to the last one. Without an
/// asset, or with one whose head is unusable, the credits end at the next update, so that a scene
/// that waits for their end does not wait forever.
void xCMstart(AssetView credits, float unused, xBase* parent);
void xCMstop();

/// Drops the credits silently, since their asset may go with the scene.
void xCMsceneExit();

void xCMupdate(float dt);
void xCMrender();

/// Draws the running credits as they are at that time, and returns whether it is within theirs.
bool xCMrender(float time);

/// Scales the alpha alone.
iColor_tag xCMcolor_scale(iColor_tag color, float factor);

#pragma once

struct xModelInstance;

/// Draws a model, unlit and with its first material's texture, so that it does not block the view:
/// what is nearer to the camera than `near` is unseen, and what is beyond `far` is opaque.
void xFXRenderProximityFade(const xModelInstance& model, float near, float far);

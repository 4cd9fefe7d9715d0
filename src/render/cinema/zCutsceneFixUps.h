#pragma once

/// Corrections to a cutscene's models, for what the export cannot say.

#include <span>

#include "platform/kit/atomic.h"

struct xCutscene;

struct CutsceneFixUp {
    const char* cutscene;
    const char* model;
    float radius = 0.0f;  ///< Of every atomic's bound; 0 keeps their own.
    bool mergeBones = false;
    bool noShadow = false;
    u64 translucentAtomics = 0;  ///< A bit for each, in the clump's order.
    RpAtomicRenderCallBack render = nullptr;
};

/// No cutscene needs one at present.
inline constexpr std::span<const CutsceneFixUp> cutsceneHackTable;

void zCutsceneApplyFixUps(xCutscene& cutscene, std::span<const CutsceneFixUp> fixUps);

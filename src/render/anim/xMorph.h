#pragma once

/// Morph sequences: frames that each draw a model as a blend of up to four vertex targets.

#include "render/anim/xAnimFile.h"

/// Whether the asset claims to be one.
bool xMorphIsSequence(const AssetView& asset);

/// Binds a sequence to its models and targets, once. Null, with a report, when it is damaged or
/// one of those is missing. The result lasts until `xMorphSeqRelease` is given the asset's data.
const xMorphSeq* xMorphSeqSetup(const AssetView& asset, xAssetLookup lookup);
void xMorphSeqRelease(const void* data);

float xMorphSeqDuration(const xMorphSeq* sequence);
void xMorphRender(const xMorphSeq* sequence, xMat4x3* matrices, float time);

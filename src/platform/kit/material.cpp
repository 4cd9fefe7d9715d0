/*
 * Materials are counted by reference: one is born with a single reference and deleted when the
 * last is given up. Its textures, in the base and in the two effect layers, are swapped through
 * rwTextureAssign, and assigning null lets go of one before deletion.
 */
#include "platform/kit/material.h"

#include "platform/kit/texture.h"

namespace {

void setLayer(RpMatFXLayer& layer, RwTexture* texture, RwFrame* frame, float coefficient) {
    rwTextureAssign(layer.texture, texture);
    layer.frame = frame;
    layer.coefficient = coefficient;
}

}  // namespace

RpMaterial* rpMaterialCreate() {
    return new RpMaterial;
}

void rpMaterialDestroy(RpMaterial* material) {
    // Null stops the test before the count is touched. From a count of 2, the first call leaves 1
    // and returns.
    if (material == nullptr || --material->refCount > 0) {
        return;
    }
    rwTextureAssign(material->texture, nullptr);
    rwTextureAssign(material->envMap.texture, nullptr);
    rwTextureAssign(material->bumpMap.texture, nullptr);
    delete material;
}

void RpMaterialSetTexture(RpMaterial* material, RwTexture* texture) {
    rwTextureAssign(material->texture, texture);
}

void rpMaterialSetEnvMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                         bool useFrameBufferAlpha, float coefficient) {
    setLayer(material->envMap, texture, frame, coefficient);
    material->envMapUsesFrameBufferAlpha = useFrameBufferAlpha;
}

void rpMaterialSetBumpMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                          float coefficient) {
    setLayer(material->bumpMap, texture, frame, coefficient);
}

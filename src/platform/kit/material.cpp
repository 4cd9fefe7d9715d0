#include "platform/kit/material.h"

#include "platform/kit/texture.h"

namespace {

void setLayer(RpMatFXLayer& layer, RwTexture* texture, RwFrame* frame, float coefficient) {
    RwTextureAssign(layer.texture, texture);
    layer.frame = frame;
    layer.coefficient = coefficient;
}

}  // namespace

RpMaterial* RpMaterialCreate() {
    return new RpMaterial;
}

void RpMaterialDestroy(RpMaterial* material) {
    if (material == nullptr || --material->refCount > 0) {
        return;
    }
    RwTextureAssign(material->texture, nullptr);
    RwTextureAssign(material->envMap.texture, nullptr);
    RwTextureAssign(material->bumpMap.texture, nullptr);
    delete material;
}

void RpMaterialSetTexture(RpMaterial* material, RwTexture* texture) {
    RwTextureAssign(material->texture, texture);
}

void RpMaterialSetEnvMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                         bool useFrameBufferAlpha, float coefficient) {
    setLayer(material->envMap, texture, frame, coefficient);
    material->envMapUsesFrameBufferAlpha = useFrameBufferAlpha;
}

void RpMaterialSetBumpMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                          float coefficient) {
    setLayer(material->bumpMap, texture, frame, coefficient);
}

// Changes to an atomic's materials that are undone after drawing.

#include <vector>

#include "platform/base/convert.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/texture.h"
#include "render/model/iModel.h"

namespace {

enum class Change : u8 { Alpha = 0x1, Color = 0x2, Texture = 0x4 };

// One entry per material of the atomic, by index. A field holds something meaningful only once its
// kind of change is set in sMaterialFlags.
struct SavedMaterial {
    RwRGBA color;
    u8 alpha = 0;
    RwTexture* texture = nullptr;  ///< A reference, while the material does not hold one.
};

// The atomic whose values savedMaterials holds, or null when nothing is saved. One atomic is
// covered at a time, so iModelResetMaterial has to run before another atomic is changed.
RpAtomic* sLastMaterial = nullptr;
Flags<Change> sMaterialFlags;
std::vector<SavedMaterial> savedMaterials;

void forgetSaved() {
    for (SavedMaterial& saved : savedMaterials) {
        rwTextureAssign(saved.texture, nullptr);
    }
    sMaterialFlags = {};
    sLastMaterial = nullptr;
}

template <class Visit>
void forEachMaterial(RpAtomic* atomic, Visit visit) {
    const std::vector<RpMaterial*>& materials = atomic->geometry->materials;
    // A second kind of change to the same atomic keeps the entries that the first one filled. For
    // another atomic, forgetSaved has released the textures by now, so shrinking loses no
    // reference.
    savedMaterials.resize(materials.size());
    for (std::size_t index = 0; index < materials.size(); ++index) {
        visit(*materials[index], savedMaterials[index]);
    }
}

template <class Apply>
void changeMaterials(RpAtomic* atomic, Change change, Apply apply) {
    if (atomic != sLastMaterial) {
        forgetSaved();
    }
    forEachMaterial(atomic, apply);
    sMaterialFlags.set(change);
    sLastMaterial = atomic;
}

}  // namespace

void iModelSetMaterialAlpha(RpAtomic* atomic, u8 alpha) {
    atomic->geometry->flags.set(RpGeometryFlag::ModulateMaterialColor);
    changeMaterials(atomic, Change::Alpha, [=](RpMaterial& material, SavedMaterial& saved) {
        saved.alpha = material.color.a;
        material.color.a = alpha;
    });
}

void iModelMaterialMul(RpAtomic* atomic, float red, float green, float blue) {
    atomic->geometry->flags.set(RpGeometryFlag::ModulateMaterialColor);
    changeMaterials(atomic, Change::Color, [=](RpMaterial& material, SavedMaterial& saved) {
        saved.color = material.color;
        material.color.r = saturate<u8>(material.color.r * red);
        material.color.g = saturate<u8>(material.color.g * green);
        material.color.b = saturate<u8>(material.color.b * blue);
    });
}

void iModelSetMaterialTexture(RpAtomic* atomic, RwTexture* texture) {
    changeMaterials(atomic, Change::Texture, [=](RpMaterial& material, SavedMaterial& saved) {
        // The reference is taken before the material gives up its texture, which could otherwise
        // be freed while the reset still needs it.
        rwTextureAssign(saved.texture, material.texture);
        RpMaterialSetTexture(&material, texture);
    });
}

void iModelResetMaterial(RpAtomic* atomic) {
    if (atomic != sLastMaterial) {
        return;
    }
    forEachMaterial(atomic, [](RpMaterial& material, const SavedMaterial& saved) {
        // Colour goes back before alpha, because the saved colour includes an alpha. If alpha went
        // from 255 to 128 and the colour was multiplied afterwards, saved.color.a is 128, and the
        // next step puts back 255.
        if (sMaterialFlags.has(Change::Color)) {
            material.color = saved.color;
        }
        if (sMaterialFlags.has(Change::Alpha)) {
            material.color.a = saved.alpha;
        }
        if (sMaterialFlags.has(Change::Texture)) {
            RpMaterialSetTexture(&material, saved.texture);
        }
    });
    forgetSaved();
}

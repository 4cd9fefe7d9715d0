#pragma once

#include "platform/base/types.h"

enum class PipeDepth : u32 {
    Write,
    NoWrite,
    Prepass,  ///< Depth alone is drawn first, so that only the nearest surface blends.
};

enum class PipeCull : u32 {
    Default,
    None,
    Back,
    InsideFirst,  ///< Two passes: the back faces, then the front faces.
};

enum class PipeLighting : u32 {
    CurrentKit,
    OwnKit,        ///< The instance keeps the light kit that it has.
    KeepPrelight,  ///< Prelight colours show even under a light kit.
};

/// Apart from `Default`, these are the graphics kit's numbers.
enum class PipeBlend : u32 {
    Default,  ///< Source alpha over inverse source alpha, and only if the model is translucent.
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    SrcAlphaSaturate,
};

/// How a model is drawn, packed into one word as in the pipe-information asset. The setters chain:
///
///     model->pipeFlags.setDepth(PipeDepth::Prepass).setBlend(PipeBlend::SrcAlpha, PipeBlend::One);
class PipeFlags {
public:
    static constexpr u32 defaultLayer = 19;
    static constexpr u32 lastLayer = 31;

    static constexpr PipeFlags fromRaw(u32 word) { return PipeFlags().put(wholeWord, word); }
    constexpr u32 raw() const { return word_; }
    constexpr bool operator==(const PipeFlags&) const = default;

    constexpr u32 clipMode() const { return get(clipField); }
    constexpr PipeDepth depth() const { return PipeDepth{get(depthField)}; }
    constexpr PipeCull cull() const { return PipeCull{get(cullField)}; }
    constexpr PipeLighting lighting() const { return PipeLighting{get(lightingField)}; }
    constexpr PipeBlend srcBlend() const { return PipeBlend{get(srcBlendField)}; }
    constexpr PipeBlend destBlend() const { return PipeBlend{get(destBlendField)}; }
    constexpr bool ignoresFog() const { return get(noFogField) != 0; }

    /// Translucent models are drawn layer by layer, the lowest first.
    constexpr u32 layer() const { return get(layerField); }

    /// Pixels with less alpha are dropped; 0 for no test.
    constexpr u8 alphaReference() const { return static_cast<u8>(get(alphaReferenceField)); }

    /// Whether a blend factor is given, which makes the model translucent whatever its alpha.
    constexpr bool blends() const {
        return srcBlend() != PipeBlend::Default || destBlend() != PipeBlend::Default;
    }

    constexpr PipeFlags& setClipMode(u32 mode) { return put(clipField, mode); }
    constexpr PipeFlags& setDepth(PipeDepth depth) { return put(depthField, depth); }
    constexpr PipeFlags& setCull(PipeCull cull) { return put(cullField, cull); }
    constexpr PipeFlags& setLighting(PipeLighting mode) { return put(lightingField, mode); }
    constexpr PipeFlags& setSrcBlend(PipeBlend blend) { return put(srcBlendField, blend); }
    constexpr PipeFlags& setDestBlend(PipeBlend blend) { return put(destBlendField, blend); }
    constexpr PipeFlags& setBlend(PipeBlend src, PipeBlend dest) {
        return setSrcBlend(src).setDestBlend(dest);
    }
    constexpr PipeFlags& setLayer(u32 layer) { return put(layerField, layer); }

private:
    struct Field {
        u32 shift;
        u32 mask;
    };
    static constexpr Field wholeWord = {0, 0xFFFFFFFF};
    static constexpr Field clipField = {0, 0x3};
    static constexpr Field depthField = {2, 0x3};
    static constexpr Field cullField = {4, 0x3};
    static constexpr Field lightingField = {6, 0x3};
    static constexpr Field srcBlendField = {8, 0xF};
    static constexpr Field destBlendField = {12, 0xF};
    static constexpr Field noFogField = {16, 0x1};
    static constexpr Field layerField = {19, 0x1F};
    static constexpr Field alphaReferenceField = {24, 0xFF};

    constexpr u32 get(Field field) const { return word_ >> field.shift & field.mask; }

    template <class Value>
    constexpr PipeFlags& put(Field field, Value value) {
        word_ &= ~(field.mask << field.shift);
        word_ |= (static_cast<u32>(value) & field.mask) << field.shift;
        return *this;
    }

    u32 word_ = 0;
};

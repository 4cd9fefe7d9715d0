#pragma once

/// What a package says about how its models are drawn: their detail levels and simple shadows.

#include "authoring/Package.h"
#include "render/shadow/xShadowSimpleAsset.h"
#include "render/visibility/zLODAsset.h"

namespace authoring {

///     scene.table<DetailTable>().add(tree, 90.0f, {{roughTree, 25.0f}, {flatTree, 50.0f}});
class DetailTable : public Table {
public:
    struct Level {
        Name model;  ///< It must have no more bones than the detailed one.
        float from = 0.0f;
    };

    /// `model` has faded out at `fadeDistance`. It may have up to three simpler forms.
    DetailTable& add(const Name& model, float fadeDistance, const std::vector<Level>& simpler = {});

    void addTo(Package& package) const override;

private:
    std::vector<zLODTableAsset> tables_;
};

/// Models whose simple shadow is not the round one.
class ShadowTable : public Table {
public:
    /// The texture has the shape in its alpha.
    ShadowTable& add(const Name& model, const Name& texture, Flags<SimpleShadowFlag> flags = {});

    void addTo(Package& package) const override;

private:
    std::vector<xShadowSimpleEntry> entries_;
};

}  // namespace authoring

#pragma once

#include "ui/hud/xHud.h"

struct xAnimTable;

namespace xhud {

/// An animated model, such as the icon beside a counter.
class model_widget final : public widget {
public:
    static constexpr BaseType kind = BaseType::HudModel;
    static constexpr u32 typeId = xStrHash(model_asset::typeName);

    bool load(AssetView view);
    u32 type() const override { return typeId; }
    bool is(u32 typeID) const override { return typeID == typeId || widget::is(typeID); }
    void update(float dt) override;
    void render() override;

private:
    xModelInstance* model_ = nullptr;  ///< Null when its asset is missing.
};

}  // namespace xhud

xAnimTable* XHUD_AnimTable_Idle();

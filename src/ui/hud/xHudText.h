#pragma once

#include "ui/hud/xHud.h"
#include "ui/text/xTextBox.h"

namespace xhud {

/// A short marked-up text with a shadow, in the style of a text box object.
class text_widget final : public widget {
public:
    static constexpr BaseType kind = BaseType::HudText;
    static constexpr u32 typeId = xStrHash(text_asset::typeName);

    bool load(AssetView view);
    u32 type() const override { return typeId; }
    bool is(u32 typeID) const override { return typeID == typeId || widget::is(typeID); }
    void setup() override;
    void update(float dt) override;
    void render() override;

    /// Copies the first 127 characters.
    void set_text(substr text);
    const char* text() const { return text_; }

private:
    const text_asset* asset_ = nullptr;
    char text_[128] = {};
    xtextbox tb_;
};

}  // namespace xhud

#pragma once

#include "ui/text/xTextBox.h"
#include "ui/text/zTextBoxAsset.h"
#include "world/events/xBase.h"

struct xScene;

/// A scene object that shows marked-up text over a backdrop while it is active.
class ztextbox : public xBase {
public:
    static constexpr BaseType kind = BaseType::TextBox;
    using asset_type = zTextBoxAsset;

    const asset_type* asset = nullptr;
    xtextbox tb;  ///< Up to date after `refresh`. Its font's clip is the outer box.

    /// At the start of a scene.
    static void init();

    /// The one activated last lies at the bottom.
    static void render_all();

    bool load(AssetView view);
    void reset();

    void activate();
    void deactivate();
    bool visible() const { return active_; }
    void setBackdrop(bool on) { showsBackdrop_ = on; }

    /// The box keeps the pointers. Texts beyond the sixteenth are dropped.
    void set_text(const char* text);
    void add_text(const char* text);

    /// Identifier 0 changes nothing; any other that is missing counts as an empty text.
    void set_text(u32 textID);
    void add_text(u32 textID);
    void clear_text();

    /// The texts joined, as much of them as fits with a zero byte.
    void get_text(char* out, std::size_t size) const;

    void refresh();
    void render();
    void render_backdrop() const;

private:
    void rebuild();
    void grow();

    bool active_ = false;
    bool dirty_ = false;
    bool showsBackdrop_ = false;
    std::array<const char*, 16> texts_{};
    u32 textCount_ = 0;
    ztextbox* next_ = nullptr;
    ztextbox* previous_ = nullptr;
    RwRaster* backdropRaster_ = nullptr;
};

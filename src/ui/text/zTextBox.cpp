/*
 * Shows text boxes that events switch on, off and refill. Active boxes form a doubly linked list,
 * which render_all walks from its head. A change of text only marks the box dirty; the next
 * refresh, which render calls first, rebuilds the layout from the asset and the stored texts. A
 * box must load successfully before anything else is done with it, because resetting and rendering
 * read the asset.
 */
#include "ui/text/zTextBox.h"

#include "packages/xST.h"
#include "platform/kit/texture.h"
#include "ui/text/xTextAsset.h"
#include "ui/text/xTextMarkup.h"
#include "world/events/xBaseFromAsset.h"

namespace {

using Justify = zTextBoxAsset::Justify;
using Expand = zTextBoxAsset::Expand;
using Backdrop = zTextBoxAsset::Backdrop;

/// Known, and without effect.
constexpr xtextbox::tag_type placeholderTags[] = {{"blahblah"}};

// Linked through next_ and previous_; activate and deactivate are what put boxes in and take them
// out.
ztextbox* headActive = nullptr;

Flags<TextFlag> flagsFor(Justify justify) {
    switch (justify) {
        case Justify::Center:
            return TextFlag::Centered;
        case Justify::Right:
            return TextFlag::Right;
        // Left, and any value outside the enum, gives no flag.
        default:
            return {};
    }
}

void cbDispatch(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    ztextbox& box = *static_cast<ztextbox*>(to);
    switch (event) {
        case Event::Visible:
            // The event's first parameter is a text id. With 0 the box appears with the text it
            // already has.
            box.set_text(params.bits(0));
            box.activate();
            break;
        case Event::Invisible:
            box.deactivate();
            break;
        case Event::Reset:
        case Event::SceneFinish:
            box.reset();
            break;
        case Event::FontBackdropOn:
        case Event::FontBackdropOff:
            box.setBackdrop(event == Event::FontBackdropOn);
            break;
        case Event::SetText:
            box.set_text(params.bits(0));
            break;
        case Event::AddText:
            box.add_text(params.bits(0));
            break;
        case Event::ClearText:
            box.clear_text();
            break;
        default:
            break;
    }
}

}  // namespace

void ztextbox::init() {
    xtextbox::register_tags(placeholderTags);
    // Drops the list without touching the boxes on it, so this must run before any box of the new
    // scene is activated.
    headActive = nullptr;
}

void ztextbox::render_all() {
    for (ztextbox* box = headActive; box; box = box->next_) {
        box->render();
    }
}

bool ztextbox::load(AssetView view) {
    asset = xBaseInitFromAsset<asset_type>(this, view, cbDispatch);
    if (!asset) {
        return false;
    }
    const auto* texture =
        xSTFindAsset(asset->backdropTexture).object<RwTexture>(AssetType::Texture);
    backdropRaster_ = texture ? texture->raster : nullptr;
    // Comes last because it reads the asset, which is null until the lines above succeed.
    reset();
    return true;
}

void ztextbox::reset() {
    deactivate();
    showsBackdrop_ = true;
    // Needed although set_text also clears: for an id of 0 set_text does nothing, and the old
    // texts would stay.
    clear_text();
    set_text(asset->text);
}

void ztextbox::activate() {
    // Adding a box twice would make it its own successor, and render_all would never end.
    if (active_) {
        return;
    }
    active_ = true;
    previous_ = nullptr;
    next_ = headActive;
    if (next_) {
        next_->previous_ = this;
    }
    headActive = this;
}

// A box without a predecessor is the head, so headActive moves on to its successor.
void ztextbox::deactivate() {
    if (!active_) {
        return;
    }
    active_ = false;
    (previous_ ? previous_->next_ : headActive) = next_;
    if (next_) {
        next_->previous_ = previous_;
    }
}

void ztextbox::set_text(const char* text) {
    clear_text();
    add_text(text);
}

void ztextbox::add_text(const char* text) {
    if (text && textCount_ < texts_.size()) {
        texts_[textCount_++] = text;
        dirty_ = true;
    }
}

void ztextbox::set_text(u32 textID) {
    if (textID != 0) {
        set_text(xTextFind(textID));
    }
}

void ztextbox::add_text(u32 textID) {
    if (textID != 0) {
        add_text(xTextFind(textID));
    }
}

void ztextbox::clear_text() {
    textCount_ = 0;
    dirty_ = true;
}

void ztextbox::get_text(char* out, std::size_t size) const {
    // Keeps size - 1 below from wrapping round.
    if (size == 0) {
        return;
    }
    std::size_t length = 0;
    for (const substr text : std::span(texts_).first(textCount_)) {
        // One byte is held back for the terminator: with size 8, "Hello" and "World" take 5 and 2
        // characters and give "HelloWo".
        length += text.copy(out + length, size - 1 - length);
    }
    out[length] = '\0';
}

void ztextbox::refresh() {
    if (dirty_) {
        dirty_ = false;
        rebuild();
    }
}

void ztextbox::rebuild() {
    const xVec2 size = asset->fontSize;
    const xVec2 space = asset->space;
    const asset_type::Margins margins = asset->margins;
    tb.flags = flagsFor(asset->justify);
    tb.font = xfont::create(asset->font, size.x, size.y, space.x, asset->color, screen_bounds);
    tb.line_space = space.y;
    tb.bounds =
        asset->bounds.get().contract(margins.left, margins.top, margins.right, margins.bottom);
    tb.set_text(texts_.data(), nullptr, textCount_);

    // Must come after set_text, as it measures the text, and before the clip, so that the backdrop
    // covers the grown box.
    grow();
    tb.font.clip =
        basic_rect(tb.bounds).expand(margins.left, margins.top, margins.right, margins.bottom);
}

void ztextbox::grow() {
    const Expand expand = asset->expand;
    // Also keeps the index into shareUpward below three.
    if (expand >= Expand::Never || asset->maxHeight <= asset->bounds.get().h) {
        return;
    }
    const asset_type::Margins margins = asset->margins;
    s32 jotCount = 0;
    // The margins are taken off because tb.bounds is the inner box, without them.
    const float needed =
        tb.yextent(asset->maxHeight - margins.top - margins.bottom, jotCount, true);
    if (needed <= tb.bounds.h) {
        return;
    }
    constexpr float shareUpward[] = {1.0f, 0.5f, 0.0f};
    // If the height goes from 0.2 to 0.3 with y at 0.5, y becomes 0.4 for Up, 0.45 for Center and
    // stays 0.5 for Down.
    tb.bounds.y -= (needed - tb.bounds.h) * shareUpward[static_cast<u32>(expand)];
    tb.bounds.h = needed;
}

void ztextbox::render() {
    // Must run first, as it sets the clip that the backdrop fills; the text is then drawn over it.
    refresh();
    render_backdrop();
    tb.render(true);
}

void ztextbox::render_backdrop() const {
    if (!showsBackdrop_) {
        return;
    }
    if (asset->backdrop == Backdrop::Filled) {
        render_fill_rect(tb.font.clip, asset->backdropColor);
    } else if (asset->backdrop == Backdrop::Stretched) {
        renderTexRect(tb.font.clip, asset->backdropColor, backdropRaster_);
    }
}

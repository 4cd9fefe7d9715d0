#pragma once

#include "authoring/Package.h"
#include "authoring/art/Image.h"
#include "ui/menus/xCMAsset.h"

namespace authoring {

/// A roll of credits, written from the top down. A dispatcher starts it on CreditsStart, with the
/// asset as the link's widget.
///
///     Credits().heading("The cast").pair("Corvel", "a crow").addTo(package, "ROLL");
class Credits {
public:
    /// Lines rise from `startY` to `endY`, in screen units, in that time.
    explicit Credits(float secondsOnScreen = 10.0f, float startY = 0.9f, float endY = 0.05f);

    /// The colours of headings and first columns, and of all other text.
    Credits& colors(const Color& accent, const Color& plain);

    Credits& heading(std::string_view text);
    Credits& line(std::string_view text);
    Credits& pair(std::string_view role, std::string_view name);
    Credits& gap(float lines = 1.0f);

    /// Stands still from the first line to the last. Its place is in screen units.
    Credits& picture(Package& package, Name name, const Image& image, const xVec2& corner,
                     const xVec2& size);

    /// Until the last line has gone.
    float duration() const { return lastEnd_; }

    Bytes write() const;
    Name addTo(Package& package, Name name) const;

private:
    struct Entry {
        u32 preset;
        float start;
        std::string texts[2];
    };

    Credits& addRow(u32 preset, std::string_view first, std::string_view second = {});
    float secondsFor(float pixels) const;

    xCMsection section_;
    std::vector<xCMpreset> presets_;
    std::vector<Entry> entries_;
    float secondsOnScreen_;
    float nextStart_ = 0.0f;
    float lastEnd_ = 0.0f;
};

}  // namespace authoring

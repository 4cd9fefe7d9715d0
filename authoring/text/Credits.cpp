/*
 * Builds a credits asset from rows that are timed as they are added. addRow starts a row at
 * nextStart_ and moves that on by the time the roll takes to rise by the row's height, while
 * lastEnd_ follows the end of the latest row. Looks are kept in presets_, which entries name by
 * index. write lays out header, section, presets and entries, then fills in the sizes.
 */
#include "authoring/text/Credits.h"

#include "foundation/math/basic_rect.h"
#include "ui/text/xFontAsset.h"

namespace authoring {
namespace {

/// The presets of pictures follow these.
enum TextPreset : u32 { Heading, Line, Pair };

constexpr float lineSpacing = 1.25f;
constexpr float fadeShare = 0.1f;

xCMcolumn column(u32 fontID, float glyphHeight, float boxWidth) {
    const font_asset& cells = defaultFontAssets[fontID];
    // The width follows the proportions of the font's cells: if du is half of dv, a height of 28
    // gives a width of 14.
    return {.fontOrTexture = fontID,
            .glyph = {glyphHeight * cells.du / cells.dv, glyphHeight},
            .box = {boxWidth, NSCREENY(glyphHeight)}};
}

/// The game draws a picture from its middle on, so it is stored turned half-way round.
Image rolledByHalf(const Image& image) {
    Image rolled = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Halves swap places: in a width of 4, column 0 goes to 2 and column 3 to 1. It reads
            // from `image`, as `rolled` is being overwritten.
            rolled.at((x + image.width / 2) % image.width, (y + image.height / 2) % image.height) =
                image.at(x, y);
        }
    }
    return rolled;
}

}  // namespace

Credits::Credits(float secondsOnScreen, float startY, float endY)
    : section_{.startY = startY,
               .endY = endY,
               .fadeIn = {0.0f, fadeShare},
               .fadeOut = {1.0f - fadeShare, 1.0f}},
      secondsOnScreen_(secondsOnScreen) {
    const xCMcolumn half = column(fontId::body, 20.0f, 0.45f);
    // In the order of TextPreset, whose values index this list.
    presets_ = {
        {.kind = CreditKind::Centered, .columns = {column(fontId::heading, 28.0f, 0.9f)}},
        {.kind = CreditKind::Centered, .columns = {column(fontId::body, 20.0f, 0.9f)}},
        {.kind = CreditKind::InnerColumns, .columnGap = 0.03f, .columns = {half, half}},
    };
    // Needs the presets above, since it writes into their columns.
    colors({}, {});
}

Credits& Credits::colors(const Color& accent, const Color& plain) {
    // Rows share their preset, so a change of colour also reaches rows already added.
    presets_[Heading].columns[0].color = presets_[Pair].columns[0].color = accent.bytes();
    presets_[Line].columns[0].color = presets_[Pair].columns[1].color = plain.bytes();
    return *this;
}

Credits& Credits::heading(std::string_view text) {
    return addRow(Heading, text);
}

Credits& Credits::line(std::string_view text) {
    return addRow(Line, text);
}

Credits& Credits::pair(std::string_view role, std::string_view name) {
    return addRow(Pair, role, name);
}

Credits& Credits::gap(float lines) {
    // Measured in rows of `line`. lastEnd_ stays as it is, so a gap after the last row does not
    // lengthen the roll.
    nextStart_ += lines * secondsFor(presets_[Line].columns[0].glyph.y);
    return *this;
}

Credits& Credits::picture(Package& package, Name name, const Image& image, const xVec2& corner,
                          const xVec2& size) {
    const Name texture = package.bareTexture(std::move(name), rolledByHalf(image));
    // The index of the preset pushed next. The end time is left to write, so rows added after the
    // picture still count.
    entries_.push_back({static_cast<u32>(presets_.size()), 0.0f, {}});
    presets_.push_back({.kind = CreditKind::Picture,
                        .columns = {{.fontOrTexture = texture.id,
                                     .glyph = {corner.x, corner.y},
                                     .pictureSize = {size.x, size.y}}}});
    return *this;
}

Credits& Credits::addRow(u32 preset, std::string_view first, std::string_view second) {
    entries_.push_back({preset, nextStart_, {std::string(first), std::string(second)}});
    lastEnd_ = nextStart_ + secondsOnScreen_;
    nextStart_ += secondsFor(presets_[preset].columns[0].glyph.y);
    return *this;
}

float Credits::secondsFor(float pixels) const {
    // A row crosses from startY to endY in secondsOnScreen_. With the defaults, a height of 0.0425
    // takes 10 * 0.0425 / 0.85 = 0.5 seconds. startY must be greater than endY.
    return secondsOnScreen_ * NSCREENY(lineSpacing * pixels) / (section_.startY - section_.endY);
}

Bytes Credits::write() const {
    Bytes bytes = Bytes::of(xCreditsData{.duration = lastEnd_}).add(section_).addAll(presets_);
    for (const Entry& entry : entries_) {
        const std::size_t start = bytes.size();
        const float end = entry.preset > Pair ? lastEnd_ : entry.start + secondsOnScreen_;
        bytes.add(xCMentry{.preset = entry.preset, .startTime = entry.start, .endTime = end});
        for (int index = 0; index < 2 && !entry.texts[index].empty(); ++index) {
            // Offsets of texts count from the start of the whole asset, not of the entry.
            bytes.at<xCMentry>(start).texts[index] = static_cast<u32>(bytes.size());
            bytes.addText(entry.texts[index]).addZeros(1);
        }
        // Padding comes before the size is taken, so the size leads to the next entry.
        bytes.padTo(4);
        bytes.at<xCMentry>(start).size = static_cast<u32>(bytes.size() - start);
    }

    auto& section = bytes.at<xCMsection>(sizeof(xCreditsData));
    // Filled in on the written copy, so section_ is unchanged and write can be called again.
    section.presetCount = static_cast<u32>(presets_.size());
    section.size = static_cast<u32>(bytes.size() - sizeof(xCreditsData));
    bytes.at<xCreditsData>(0).size = static_cast<u32>(bytes.size());
    return bytes;
}

Name Credits::addTo(Package& package, Name name) const {
    return package.add(AssetType::Credits, std::move(name), write());
}

}  // namespace authoring

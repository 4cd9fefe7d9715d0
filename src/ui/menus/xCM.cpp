/*
 * Reads a credits asset, checks its structure, and draws the entries whose time has come. Starting
 * builds a list that ties each entry to its section, preset and texts by pointers into the asset,
 * so the asset has to stay in memory until the list is cleared. Updates advance the clock, and
 * once it reaches the duration the list is dropped and the parent is told; rendering reads the
 * list and the clock without changing them. An asset that fails a check runs with an empty list,
 * so its end still arrives.
 */
#include "ui/menus/xCM.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "render/camera/iDraw.h"
#include "ui/menus/xCMAsset.h"
#include "ui/text/xTextBox.h"
#include "world/events/zEvent.h"
#include "world/flow/zScreens.h"

namespace {

// The clock rests at this value while no credits run. What stops the update and the drawing then
// is the null credits_data.
constexpr float stoppedTime = 10000.0f;
constexpr float dtscale = 1.0f;

/// An entry with all that it refers to.
struct Credit {
    const xCMsection* section;
    const xCMpreset* preset;
    const xCMentry* entry;
    // Null for a column without text, which drawing skips.
    const char* texts[2] = {};
};

/// Runs in place of credits that are missing, too short to have a duration, or whose duration is no
/// finite number of seconds: it draws nothing and ends at the next update, as credits that have run
/// out do, so that the scene waiting for their end goes on.
constexpr xCreditsData timeless = {.magic = 0, .duration = 0.0f, .size = sizeof(xCreditsData)};

const xCreditsData* credits_data = nullptr;
std::vector<Credit> credits;
float credits_zoru = stoppedTime;
u32 credits_parentID = 0;

/// Null unless the text ends inside the asset.
const char* textAt(const AssetView& asset, u32 offset) {
    // Has to come before subspan, which may not start past the end. An offset equal to the size is
    // refused too, as no byte is left for a terminator.
    if (offset >= asset.size()) {
        return nullptr;
    }
    const std::span<u8> rest = asset.bytes().subspan(offset);
    return std::memchr(rest.data(), 0, rest.size()) ? reinterpret_cast<char*>(rest.data())
                                                    : nullptr;
}

/// A record that begins with its size, if that is sound and it ends by `end`. `what` names it in
/// the refusal otherwise.
template <class Record>
const Record* sizedRecord(const AssetView& asset, std::size_t offset, std::size_t end,
                          const std::string& what) {
    const Record* record = asset.record<Record>(offset);
    if (!record) {
        refuseAsset("%s at byte %zu runs past its %u bytes", what.c_str(), offset, asset.size());
        return nullptr;
    }
    // Callers step on by this size, so a size of zero would keep them at the same offset for good.
    if (record->size < sizeof(Record)) {
        refuseAsset("%s is %u bytes, fewer than its head's %zu", what.c_str(), u32{record->size},
                    sizeof(Record));
        return nullptr;
    }
    // Callers pass an offset below the end, so the subtraction cannot wrap. With offset 100 and
    // end 160, a size of 60 passes and 61 is refused.
    if (record->size > end - offset) {
        refuseAsset("%s of %u bytes runs past the %zu that hold it", what.c_str(),
                    u32{record->size}, end - offset);
        return nullptr;
    }
    return record;
}

std::string entryName(std::size_t entry, std::size_t section) {
    return "entry " + std::to_string(entry) + " of section " + std::to_string(section);
}

bool findTexts(const AssetView& asset, Credit& credit, const std::string& what) {
    // Kinds from Picture on have no texts to draw, so their offsets are not looked at.
    for (int column = 0; column < 2 && credit.preset->kind < CreditKind::Picture; ++column) {
        const u32 offset = credit.entry->texts[column];
        // An offset of 0 means no text. The assignment inside the test is meant: it stores the
        // pointer and checks it at once.
        if (offset != 0 && !(credit.texts[column] = textAt(asset, offset))) {
            return refuseAsset("the text of column %d of %s, at byte %u, does not end inside it",
                               column, what.c_str(), offset);
        }
    }
    return true;
}

bool readSection(const AssetView& asset, std::size_t start, const xCMsection& section,
                 std::size_t sectionIndex) {
    const std::size_t end = start + section.size;
    const auto presets = asset.array<xCMpreset>(start + sizeof section, section.presetCount);
    // The presets have to fit in the section itself, not just in the asset. sizedRecord has made
    // sure that the section is at least as large as its head, so the subtraction cannot wrap.
    if (!presets || presets->size_bytes() > section.size - sizeof section) {
        return refuseAsset("the %u presets of section %zu run past its end",
                           u32{section.presetCount}, sectionIndex);
    }
    std::size_t offset = start + sizeof section + presets->size_bytes();
    for (std::size_t entryIndex = 0; offset < end; ++entryIndex) {
        const std::string what = entryName(entryIndex, sectionIndex);
        const auto* entry = sizedRecord<xCMentry>(asset, offset, end, what);
        if (!entry) {
            return false;
        }
        // Checked before the address of the preset is taken below.
        if (entry->preset >= presets->size()) {
            return refuseAsset("%s takes preset %u, past the section's %zu", what.c_str(),
                               u32{entry->preset}, presets->size());
        }
        // The entry joins the list before its texts are checked, so a failure leaves a partial
        // list, which readCredits clears.
        credits.push_back({&section, &(*presets)[entry->preset], entry});
        if (!findTexts(asset, credits.back(), what)) {
            return false;
        }
        offset += entry->size;
    }
    // Each entry ends by the section's end, so the last ends at it.
    assert(offset == end);
    return true;
}

/// Fills `credits`, and leaves the asset as it is. False, with the failed check named, when that
/// is not sound.
bool xCMprep(const AssetView& asset, const xCreditsData& data) {
    if (data.magic != xCreditsData::creditsMagic) {
        return refuseAsset("its magic %08X is not the credits'", u32{data.magic});
    }
    if (data.state != xCreditsData::textsAreOffsets) {
        return refuseAsset("its texts are not kept as offsets");
    }
    if (data.size > asset.size()) {
        return refuseAsset("its size %u is past its %u bytes", u32{data.size}, asset.size());
    }
    std::size_t sectionIndex = 0;
    // Sections follow the head without gaps and are held to the credits' own size, which may be
    // less than the asset's.
    for (std::size_t offset = sizeof data; offset < data.size; ++sectionIndex) {
        const auto* section = sizedRecord<xCMsection>(asset, offset, data.size,
                                                      "section " + std::to_string(sectionIndex));
        if (!section || !readSection(asset, offset, *section, sectionIndex)) {
            return false;
        }
        offset += section->size;
    }
    return true;
}

// Progress runs from 0 to 1 over an entry's time. With a fade in from 0 to 0.2 and a fade out from
// 0.8 to 1, progress 0.1 and 0.9 both give about 0.5, and 0.5 gives 1.
float fadeAt(float progress, const xCMsection& section) {
    const xCMfade& in = section.fadeIn;
    const xCMfade& out = section.fadeOut;
    if (progress < in.start || progress > out.end) {
        return 0.0f;
    }
    // A fade whose end is not past its start is passed over, which also keeps the division from
    // having a zero below the line.
    if (progress <= in.end && in.end > in.start) {
        return (progress - in.start) / (in.end - in.start);
    }
    if (progress >= out.start && out.end > out.start) {
        return (out.end - progress) / (out.end - out.start);
    }
    return 1.0f;
}

void renderColumn(const Credit& credit, int index, const xVec2& corner, TextFlag justification,
                  float fade) {
    if (!credit.texts[index]) {
        return;
    }
    const xCMcolumn& column = credit.preset->columns[index];
    // Both columns use the first column's font, but each has its own glyph size and colour.
    const xfont font = xfont::create(credit.preset->columns[0].fontOrTexture,
                                     NSCREENX(column.glyph.x), NSCREENY(column.glyph.y), 0.0f,
                                     xCMcolor_scale(column.color, fade), screen_bounds);
    xtextbox box = xtextbox::create(font, {corner.x, corner.y, column.box.x, column.box.y},
                                    justification, 0.0f, 0.0f, 0.0f, 0.0f);
    box.set_text(credit.texts[index]);
    box.render(true);
}

void renderTexts(const Credit& credit, float time) {
    const xCMsection& section = *credit.section;
    const xCMpreset& preset = *credit.preset;
    const float window = credit.entry->endTime - credit.entry->startTime;
    // An entry from 10 to 20 seconds is at 0.5 when the time is 15, halfway between startY and
    // endY. An entry with no length stays at 0, and so at startY.
    const float progress = window > 0.0f ? (time - credit.entry->startTime) / window : 0.0f;
    const float y = section.startY + progress * (section.endY - section.startY);
    const float fade = fadeAt(progress, section);

    const float firstWidth = preset.columns[0].box.x;
    if (preset.kind == CreditKind::Centered) {
        renderColumn(credit, 0, {0.5f * (1.0f - firstWidth), y}, TextFlag::Centered, fade);
        return;
    }
    constexpr TextFlag left{};
    // Centres the two columns and their gap as one block. With widths 0.4 and 0.3 and a gap of
    // 0.1, x is 0.1 and the second column begins at 0.6.
    const float x = 0.5f * (1.0f - firstWidth - preset.columns[1].box.x - preset.columnGap);
    // LeftColumns sets both columns left and RightColumns sets both right. Other kinds that get
    // here set the first right and the second left, so that the texts meet at the gap.
    renderColumn(credit, 0, {x, y}, preset.kind == CreditKind::LeftColumns ? left : TextFlag::Right,
                 fade);
    renderColumn(credit, 1, {x + firstWidth + preset.columnGap, y},
                 preset.kind == CreditKind::RightColumns ? TextFlag::Right : left, fade);
}

void renderPicture(const xCMcolumn& picture) {
    const auto* texture = xSTFindAsset(picture.fontOrTexture).object<RwTexture>(AssetType::Texture);
    if (!texture) {
        return;
    }
    // For a picture, the glyph fields hold its corner. Place and size are fractions of the screen,
    // scaled to its dimensions below; section movement and fades do not apply.
    basic_rect<float> area = {picture.glyph.x, picture.glyph.y, picture.pictureSize.x,
                              picture.pictureSize.y};
    area.scale(screenWidth, screenHeight);
    RwRenderStateSet(rwState::textureRaster, texture->raster);
    Im2DRenderQuad(area.x, area.y, area.right(), area.bottom(), 0.0f, 1000000.0f, 0.5f);
}

/// The header of the credits to run. Whatever is refused is named, and the credits still run,
/// drawing what could be read, since the scene waits for their end. The duration is checked first:
/// past that, the clock can rely on reaching it.
const xCreditsData* readCredits(const AssetView& asset) {
    const auto* data = asset.record<xCreditsData>();
    if (!data) {
        refuseAsset("its %u bytes are fewer than its head's %zu", asset.size(),
                    sizeof(xCreditsData));
        return &timeless;
    }
    // A duration that is not a number would fail each comparison with the clock, and an infinite
    // one would not be reached, so the end would not come.
    if (!std::isfinite(data->duration.get())) {
        refuseAsset("its duration %g is not a finite number of seconds", data->duration.get());
        return &timeless;
    }
    if (!xCMprep(asset, *data)) {
        // Drops the entries read before the failed check. The header is still returned, so the
        // credits last their stated duration.
        credits.clear();
    }
    return data;
}

}  // namespace

void xCMstart(AssetView asset, float, xBase* parent) {
    credits.clear();
    // Without this, a refusal left from an earlier asset would be reported below as this one's.
    clearAssetRefusal();
    if (!asset) {
        reportProblem("credits start without a credits asset: they end at once");
        credits_data = &timeless;
    } else {
        credits_data = readCredits(asset);
    }
    if (const char* failedCheck = assetRefusal()) {
        reportProblem("the credits %08X are not shown: %s", asset.id(), failedCheck);
    }
    credits_zoru = 0.0f;
    if (parent) {
        credits_parentID = parent->id;
    }
}

void xCMsceneExit() {
    // Ends the credits without telling the parent, unlike xCMstop.
    credits_zoru = stoppedTime;
    credits_data = nullptr;
    credits.clear();
}

void xCMstop() {
    // The state is cleared before the event goes out, so that credits started in answer to it
    // would not be wiped.
    xCMsceneExit();
    if (credits_parentID != 0) {
        zEntEvent(credits_parentID, Event::CreditsEnded);
    }
}

void xCMupdate(float dt) {
    if (!credits_data) {
        return;
    }
    assert(std::isfinite(credits_data->duration.get()));
    credits_zoru += dt * dtscale;
    // With the timeless header the duration is 0, so the first update gets here.
    if (credits_zoru >= credits_data->duration) {
        xCMstop();
    }
}

void xCMrender() {
    xCMrender(credits_zoru);
}

bool xCMrender(float time) {
    // The timeless header has magic 0 and so stops here.
    if (!credits_data || credits_data->magic != xCreditsData::creditsMagic) {
        return false;
    }
    for (const Credit& credit : credits) {
        // Written as a negation so that a time that is not a number skips the entry. Both ends
        // count, so an entry ending at 5 and one starting at 5 are both drawn at 5.
        if (!(time >= credit.entry->startTime && time <= credit.entry->endTime)) {
            continue;
        }
        if (credit.preset->kind < CreditKind::Picture) {
            renderTexts(credit, time);
        } else if (credit.preset->kind == CreditKind::Picture) {
            renderPicture(credit.preset->columns[0]);
        }
    }
    // True while the time lies within the credits' run, even when no entry is drawn at that
    // moment.
    return time >= 0.0f && time <= credits_data->duration;
}

iColor_tag xCMcolor_scale(iColor_tag color, float factor) {
    // Only the alpha changes: 200 at a factor of 0.5 becomes 100.
    color.a = saturate<u8>(color.a * factor);
    return color;
}

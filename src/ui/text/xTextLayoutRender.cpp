/// Drawing and measuring ranges of a finished layout.

#include "ui/text/xTextLayout.h"

namespace {

/// Where a line's baseline starts, when `top` is the y of the first line shown.
xVec2 penFor(const xtextbox::jot_line& line, const xtextbox& box, float top) {
    float indent = 0.0f;
    if (box.flags.has(TextFlag::Centered)) {
        indent = 0.5f * (box.bounds.w - line.bounds.w);
    } else if (box.flags.has(TextFlag::Right)) {
        indent = box.bounds.w - line.bounds.w;
    }
    return {box.bounds.x + line.bounds.x + indent,
            box.bounds.y + line.bounds.y + line.baseline - top};
}

void applyTag(const xtextbox::jot& jot, xtextbox& working, const xtextbox& base) {
    if (jot.cb && jot.cb->render_update) {
        jot.cb->render_update(jot, working, base);
    }
}

void draw(const xtextbox::jot& jot, const xtextbox& working, const xVec2& pen) {
    if (!jot.flags.hasAny({JotFlag::Ethereal, JotFlag::Invisible}) && jot.cb && jot.cb->render) {
        // The y passed on is the baseline, without the jot's own y, so a render function has to
        // allow for its rise itself.
        jot.cb->render(jot, working, pen.x + jot.bounds.x, pen.y);
    }
}

}  // namespace

std::span<const xtextbox::jot_line> xtextbox::layout::linesFrom(s32 begin) const {
    const std::span<const jot_line> all = lines();
    // The lines' ranges of jots follow one another, so the first line that ends past `begin` holds
    // it.
    const auto holdsBegin = [begin](const jot_line& line) { return line.last > begin; };
    return {std::find_if(all.begin(), all.end(), holdsBegin), all.end()};
}

void xtextbox::layout::render(const xtextbox& box, s32 begin, s32 end) {
    begin = std::max(begin, 0);
    end = end < begin ? jotCount_ : end;
    const std::span<const jot_line> shown = linesFrom(begin);
    if (shown.empty()) {
        return;
    }

    working_ = box;
    // Replays the tags before the range, so that it looks as it would within the whole text.
    for (const jot& earlier : jots().first(begin)) {
        applyTag(earlier, working_, box);
    }

    working_.font.start_render();
    for (const jot_line& line : shown) {
        // Taken at the line's start, so a tag that changes the alignment acts from the next line
        // on.
        const xVec2 pen = penFor(line, working_, shown.front().bounds.y);
        for (s32 index = std::max(line.first, begin); index < std::min(line.last, end); ++index) {
            applyTag(jots_[index], working_, box);
            draw(jots_[index], working_, pen);
        }
        if (line.last >= end || line.page_break) {
            break;
        }
    }
    working_.font.stop_render();
}

float xtextbox::layout::yextent(float max, s32& count, s32 begin, s32 end) const {
    count = 0;
    begin = std::max(begin, 0);
    end = end < begin ? jotCount_ : end;
    const std::span<const jot_line> rest = linesFrom(begin);
    if (begin >= end || rest.empty()) {
        return 0.0f;
    }

    const float top = rest.front().bounds.y;
    float height = 0.0f;
    for (const jot_line& line : rest) {
        if (line.bounds.bottom() > top + max) {
            break;
        }
        count = std::min(line.last, end) - begin;
        height = line.bounds.bottom() - top;
        if (line.last >= end || line.page_break) {
            break;
        }
    }
    return height;
}

/// Cutting texts into jots and fitting them into lines.

#include "ui/text/xTextLayout.h"

#include "ui/text/xTextTags.h"

namespace {

// Bounds the recursion of add_text(), since an inserted text may hold a tag that inserts it again.
// A tag met at depth 16 keeps its jot, but its text is left out.
constexpr int maxInsertDepth = 16;

bool takesRoom(const xtextbox::jot& jot) {
    return !jot.flags.has(JotFlag::Ethereal);
}

bool canMerge(const xtextbox::jot& first, const xtextbox::jot& second) {
    return takesRoom(first) && takesRoom(second) &&
           (first.flags & second.flags).has(JotFlag::Merge) && first.cb == second.cb;
}

}  // namespace

// Right and Centered are left out because penFor() applies them when drawing. The texts' place is
// in because jots point at the characters: equal text at another address needs a new layout.
xtextbox::layout::Shape xtextbox::layout::shapeOf(const xtextbox& box) {
    constexpr Flags wrapping = {TextFlag::WrapAnywhere, TextFlag::NoWrap, TextFlag::WrapSpare};
    return {.textCount = box.texts_size(),
            .textHash = box.text_hash(),
            .textPlace = box.textPlace(),
            .fontID = box.font.id,
            .fontMetrics = {box.font.width, box.font.height, box.font.space},
            .width = box.bounds.w,
            .lineSpace = box.line_space,
            .wrapping = box.flags & wrapping};
}

void xtextbox::layout::clear() {
    shape_ = {};
    jotCount_ = 0;
    lineCount_ = 0;
    dynamicCount_ = 0;
    contextUsed_ = 0;
}

void xtextbox::layout::refresh(const xtextbox& box, bool force) {
    if (force || changed(box)) {
        calc(box, 0);
    }
}

void xtextbox::layout::refresh_end(const xtextbox& box) {
    // Compares only the number of texts, so the earlier ones must still be as they were laid out.
    // After clear() the count is 0 and the whole box is laid out.
    if (box.texts_size() > shape_.textCount) {
        calc(box, shape_.textCount);
    }
}

bool xtextbox::layout::changed(const xtextbox& box) const {
    // This has to come first: if the texts have moved, the jots' `s` may point at characters that
    // are gone, and the loop below reads them.
    if (shapeOf(box) != shape_) {
        return true;
    }
    for (const Dynamic& dynamic : std::span(dynamics_).first(dynamicCount_)) {
        alignas(8) u8 context[jot::maxContextSize];
        jot again;
        again.context = context;
        parse_next_jot(again, box, box, jots_[dynamic.index].s);
        if (xStrHash(again.insertedText()) != dynamic.textHash) {
            return true;
        }
    }
    return false;
}

void xtextbox::layout::calc(const xtextbox& box, u32 firstText) {
    if (firstText == 0) {
        clear();
    }
    working_ = box;
    shape_ = shapeOf(box);
    resetPictureArgs();

    // Jots that an earlier layout could not fit stay out.
    jotCount_ = lines().empty() ? 0 : lines().back().last;
    beginLine();
    for (u32 index = firstText; index < box.texts_size(); ++index) {
        if ((index > firstText && !addSeam()) || !add_text(box, box.textAt(index), 0)) {
            break;
        }
    }
    endLine();
    findDynamics();
}

/// False when the layout has to end.
bool xtextbox::layout::add_text(const xtextbox& box, substr text, int depth) {
    while (!text.empty()) {
        jot* added = nextJot();
        if (!added) {
            return false;
        }
        parse_next_jot(*added, working_, box, text);
        // A tag may show only its first character, so its length is not that of its jot.
        text.remove_prefix(added->tag ? text.find('}') + 1 : added->s.size());
        // The claim has to precede the next nextJot(), which would hand out the same bytes, and
        // place(), which may move another jot into this slot.
        claimContext(*added);
        if (added->cb && added->cb->layout_update) {
            added->cb->layout_update(*added, working_, box);
        }

        // Placing may move the jot.
        const bool inserts = added->flags.has(JotFlag::Insert) && depth < maxInsertDepth;
        const substr inserted = added->insertedText();
        if (added->flags.has(JotFlag::Stop) || !place(*added)) {
            return false;
        }
        if (inserts && !(add_text(box, inserted, depth + 1) && addSeam())) {
            return false;
        }
    }
    return true;
}

/// Keeps the characters of two texts from merging.
bool xtextbox::layout::addSeam() {
    // merge_line() joins characters by taking all from the start of the first to the end of the
    // second, which makes sense only within one text. This empty jot stands between them where the
    // text changes.
    jot* seam = nextJot();
    if (seam) {
        seam->flags = {JotFlag::Ethereal, JotFlag::Invisible};
    }
    return seam != nullptr;
}

/// Null when the layout is full.
xtextbox::jot* xtextbox::layout::nextJot() {
    // Room is checked for the largest context, because a tag's need is known only after parsing.
    // Of the 4096 bytes, 4032 may be in use, but not 4040.
    if (jotCount_ == std::ssize(jots_) || lineCount_ == lines_.size() ||
        contextUsed_ + jot::maxContextSize > contextBuffer_.size()) {
        return nullptr;
    }
    jot& added = jots_[jotCount_++] = jot();
    added.context = &contextBuffer_[contextUsed_];
    return &added;
}

void xtextbox::layout::claimContext(const jot& added) {
    // An inserted text replaces this pointer in the union and claims nothing. A kept value of 20
    // bytes claims 24, so that the next one starts at a multiple of 8.
    if (added.context == &contextBuffer_[contextUsed_]) {
        contextUsed_ += roundUp<std::size_t>(added.context_size, 8);
    }
}

bool xtextbox::layout::place(jot& added) {
    // Read now, because endLine() may move another jot into this slot.
    const bool breaks = added.flags.hasAny({JotFlag::LineBreak, JotFlag::PageBreak});
    if (takesRoom(added)) {
        added.bounds.x += line_.bounds.w;
        line_.bounds.w += added.bounds.w;
        // Reaching the width closes the line, but fit_line() cuts only beyond it. In a box 100
        // wide, jots of 90 and 10 close as one whole line, while 95 and 10 need a cut.
        if (line_.bounds.w >= working_.bounds.w && !endLine()) {
            return false;
        }
    }
    return !breaks || endLine();
}

// Runs after the lines are made, because trimming and merging shift the indexes that it stores.
void xtextbox::layout::findDynamics() {
    dynamicCount_ = 0;
    for (s32 index = 0; index < jotCount_ && dynamicCount_ < dynamics_.size(); ++index) {
        if (jots_[index].flags.has(JotFlag::Dynamic)) {
            dynamics_[dynamicCount_++] = {index, xStrHash(jots_[index].insertedText())};
        }
    }
}

/// The new line takes over the jots that the last one gave up.
void xtextbox::layout::beginLine() {
    const jot_line previous = lines().empty() ? jot_line() : lines().back();
    line_ = {.bounds = {.y = previous.bounds.bottom()}, .first = previous.last, .last = jotCount_};
    bound_line();
}

bool xtextbox::layout::endLine() {
    line_.last = jotCount_;
    if (line_.first == line_.last) {
        return true;
    }
    if (lineCount_ == lines_.size() || !fit_line()) {
        return false;
    }
    lines_[lineCount_++] = line_;
    beginLine();
    return true;
}

// Cutting comes before merging, since a merged run could not be split again, and bounding comes
// last, since it needs the jots that remain.
bool xtextbox::layout::fit_line() {
    if (line_.bounds.w > working_.bounds.w) {
        if (working_.flags.has(TextFlag::NoWrap)) {
            return false;
        }
        if (!working_.flags.has(TextFlag::WrapAnywhere)) {
            breakBetweenWords();
            trim_line();
        } else if (lineJots().size() > 1) {
            // The line is closed at the jot that crosses the width, so one is enough to give up:
            // of four jots 30 wide in a box of 100, three stay. A single jot stays even if it is
            // too wide.
            --line_.last;
        }
    }
    merge_line();
    bound_line();
    return true;
}

void xtextbox::layout::breakBetweenWords() {
    // In "ab cd" with "d" sticking out, the blank has index 2, so the line ends at 3 and "cd"
    // moves on. A blank may stick out itself, as it is trimmed, but a hyphen counts only with a
    // jot after it. With no place to break, the line stays whole.
    for (s32 index = line_.last - 1; index > line_.first; --index) {
        if (jots_[index].flags.has(JotFlag::WordBreak)) {
            line_.last = index + 1;
            return;
        }
        if (jots_[index - 1].flags.has(JotFlag::WordEnd)) {
            line_.last = index;
            return;
        }
    }
}

/// Drops one blank from each end.
void xtextbox::layout::trim_line() {
    const auto eraseIfBlank = [this](const jot& edge) {
        if (edge.flags.has(JotFlag::Invisible)) {
            const auto index = static_cast<s32>(&edge - jots_.data());
            eraseJots(index, index + 1);
        }
    };
    std::span<jot> jots = lineJots();
    if (const auto last = std::find_if(jots.rbegin(), jots.rend(), takesRoom);
        last != jots.rend()) {
        eraseIfBlank(*last);
    }
    jots = lineJots();
    if (const auto first = std::find_if(jots.begin(), jots.end(), takesRoom); first != jots.end()) {
        eraseIfBlank(*first);
    }
}

void xtextbox::layout::merge_line() {
    s32 kept = line_.first;
    for (const jot& next : lineJots()) {
        // `kept` never passes the jot being read, so compacting in place overwrites nothing
        // unread. The first test keeps this line from merging into the one above.
        if (kept > line_.first && canMerge(jots_[kept - 1], next)) {
            jot& run = jots_[kept - 1];
            run.s = substr(run.s.data(), next.s.data() + next.s.size());
            run.bounds |= next.bounds;
            // Only flags that all the characters share survive: a run of blanks stays invisible,
            // while "a b" is drawn.
            run.flags = run.flags & next.flags;
        } else {
            jots_[kept++] = next;
        }
    }
    eraseJots(kept, line_.last);
}

void xtextbox::layout::bound_line() {
    const std::span<jot> jots = lineJots();
    // Tops above the baseline are negative. Jots with y -10, height 12 and y -16, height 16 give a
    // baseline of 16 and a height of 16 + 2 = 18, so the height needs a second pass.
    line_.baseline = 0.0f;
    for (const jot& each : jots) {
        if (takesRoom(each)) {
            line_.baseline = std::max(line_.baseline, -each.bounds.y);
        }
    }

    line_.bounds.w = 0.0f;
    line_.bounds.h = 0.0f;
    for (jot& each : jots) {
        if (takesRoom(each)) {
            each.bounds.x = line_.bounds.w;
            line_.bounds.w += each.bounds.w;
            line_.bounds.h = std::max(line_.bounds.h, line_.baseline + each.bounds.bottom());
        }
    }
    line_.page_break = !jots.empty() && jots.back().flags.has(JotFlag::PageBreak);
}

/// From the line being filled.
void xtextbox::layout::eraseJots(s32 first, s32 last) {
    if (first < last) {
        // Also moves up the jots past the line's end, which the next line will take over.
        std::copy(jots_.begin() + last, jots_.begin() + jotCount_, jots_.begin() + first);
        jotCount_ -= last - first;
        line_.last -= last - first;
    }
}

std::span<xtextbox::jot> xtextbox::layout::lineJots() {
    return std::span(jots_).subspan(line_.first, line_.last - line_.first);
}

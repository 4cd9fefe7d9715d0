#pragma once

#include <array>

#include "ui/text/xTextMarkup.h"

struct xtextbox::jot_line {
    basic_rect<float> bounds;
    float baseline = 0.0f;  ///< From the line's top.
    s32 first = 0;
    s32 last = 0;  ///< One past its last jot.
    bool page_break = false;
};

/// A text box's texts cut into jots and fitted into lines. It points into those texts and allocates
/// nothing: a text that needs more room than it has is cut short.
class xtextbox::layout {
public:
    layout() = default;
    layout(const layout&) = delete;

    void clear();

    /// Lays the box out if it has changed, or with `force`.
    void refresh(const xtextbox& box, bool force = false);

    /// Lays out only the texts that the box has gained, starting on a new line.
    void refresh_end(const xtextbox& box);

    /// Colours and the box's position change nothing.
    bool changed(const xtextbox& box) const;

    void render(const xtextbox& box, s32 begin, s32 end);
    float yextent(float max, s32& count, s32 begin, s32 end) const;

    s32 jots_size() const { return jotCount_; }
    std::span<const jot> jots() const { return std::span(jots_).first(jotCount_); }
    std::span<const jot_line> lines() const { return std::span(lines_).first(lineCount_); }

private:
    /// All of a box that its layout depends on.
    struct Shape {
        u32 textCount = 0;
        u32 textHash = 0;
        u64 textPlace = 0;
        u32 fontID = 0;
        xVec3 fontMetrics;
        float width = 0.0f;
        float lineSpace = 0.0f;
        Flags<TextFlag> wrapping;

        bool operator==(const Shape&) const = default;
    };

    struct Dynamic {
        s32 index = 0;
        u32 textHash = 0;
    };

    static Shape shapeOf(const xtextbox& box);

    void calc(const xtextbox& box, u32 firstText);
    bool add_text(const xtextbox& box, substr text, int depth);
    bool addSeam();
    jot* nextJot();
    void claimContext(const jot& added);
    bool place(jot& added);
    void findDynamics();

    void beginLine();
    bool endLine();
    bool fit_line();
    void breakBetweenWords();
    void trim_line();
    void merge_line();
    void bound_line();
    void eraseJots(s32 first, s32 last);
    std::span<jot> lineJots();

    /// The lines from the one that holds the jot `begin`.
    std::span<const jot_line> linesFrom(s32 begin) const;

    xtextbox working_;  ///< The box as the tags so far have changed it.
    Shape shape_;
    jot_line line_;  ///< The one being filled.

    std::array<jot, 512> jots_;
    std::array<jot_line, 128> lines_;
    std::array<Dynamic, 64> dynamics_;
    alignas(8) std::array<u8, 4096> contextBuffer_{};
    s32 jotCount_ = 0;
    std::size_t lineCount_ = 0;
    std::size_t dynamicCount_ = 0;
    std::size_t contextUsed_ = 0;
};

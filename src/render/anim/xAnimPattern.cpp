/*
 * Matches a name against a pattern by walking both once, from left to right. `matchWhole` hands
 * the full pattern to `match`, which deals with one element at a time through `matchElement` and
 * steps over it with `afterElement`; groups and exceptions call `match` again on a part of the
 * pattern. What may have to be undone works on a copy of `Progress`. Wildcards look ahead with
 * `canBegin` instead of trying several lengths, so a name can fail although another split would
 * have fitted.
 */
#include "render/anim/xAnimPattern.h"

namespace {

using Index = std::size_t;

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

class Matcher {
public:
    // Both texts are only viewed and captures are views into the name, so its characters must
    // outlive the result.
    Matcher(std::string_view pattern, std::string_view name) : pattern_(pattern), name_(name) {}

    std::optional<xAnimCaptures> matchWhole() {
        Progress progress;
        // A pattern that ends early is no match: in `a*b` on `axbxb` the star stops at the first
        // b, and `xb` is left over.
        if (!match(0, pattern_.size(), progress) || progress.consumed != name_.size()) {
            return std::nullopt;
        }
        return progress.captures;
    }

private:
    struct Progress {
        Index consumed = 0;
        Index captureStart = 0;
        xAnimCaptures captures;
    };

    /// The first of `marks` from `at` on that is not inside further brackets, or the pattern's end.
    Index find(Index at, std::string_view marks) const {
        for (int depth = 0; at < pattern_.size(); ++at) {
            const char symbol = pattern_[at];
            if (depth == 0 && marks.find(symbol) != std::string_view::npos) {
                return at;
            }
            depth += symbol == '(' || symbol == '<';
            depth -= symbol == ')' || symbol == '>';
        }
        return pattern_.size();
    }

    /// Offers each alternative of the group at `open` to `accept(begin, end)`, until that agrees.
    template <class Accept>
    bool anyAlternative(Index open, Accept accept) const {
        const Index close = find(open + 1, ")");
        for (Index begin = open + 1; begin < close;) {
            const Index end = find(begin, "|)");
            // Empty alternatives are passed over, so `(a|)` does not make the a optional.
            if (end > begin && accept(begin, end)) {
                return true;
            }
            begin = end + 1;
        }
        return false;
    }

    /// Whether the pattern from `at` on could begin with `character`.
    bool canBegin(Index at, char character) const {
        if (at >= pattern_.size()) {
            return false;
        }
        switch (pattern_[at]) {
            case '{':
            case '}':
            case '<':
            case '>':
            case ')':
                return canBegin(at + 1, character);
            case '|':
                // An alternative ends here, so what comes next is whatever follows the whole
                // group.
                return canBegin(find(at, ")"), character);
            case ';':
                return canBegin(find(at, ">"), character);
            case '(':
                return anyAlternative(
                    at, [&](Index begin, Index) { return canBegin(begin, character); });
            case '#':
                return isDigit(character);
            case '*':
            case '+':
            case '?':
                return true;
            default:
                return pattern_[at] == character;
        }
    }

    template <class Test>
    bool takeOne(Progress& progress, Test test) const {
        if (progress.consumed == name_.size() || !test(name_[progress.consumed])) {
            return false;
        }
        ++progress.consumed;
        return true;
    }

    template <class Test>
    bool takeRun(Progress& progress, Test test) const {
        const Index before = progress.consumed;
        while (takeOne(progress, test)) {
        }
        return progress.consumed > before;
    }

    bool matchGroup(Index open, Progress& progress) const {
        return anyAlternative(open, [&](Index begin, Index end) {
            // Each alternative starts from the same progress, which drops the text and captures of
            // one that fails. The first that fits is final: `(a|ab)c` does not match `abc`.
            Progress attempt = progress;
            if (!match(begin, end, attempt)) {
                return false;
            }
            progress = attempt;
            return true;
        });
    }

    bool matchExcept(Index open, Progress& progress) const {
        const Index split = find(open + 1, ";>");
        const Index close = find(open + 1, ">");
        Progress exception = progress;
        // Tried on a copy, so it takes nothing, and it need only match the start of what is left:
        // `<+;Idle>` refuses `Idle01`. Without a `;`, `split` equals `close` and nothing is
        // excepted.
        const bool excepted = split + 1 < close && match(split + 1, close, exception);
        return !excepted && match(open + 1, split, progress);
    }

    bool matchElement(Index at, Progress& progress) const {
        const auto anything = [](char) { return true; };
        // Where the pattern has nothing more to come, `canBegin` is false for any character, so a
        // last `*` takes the rest of the name.
        const auto beforeTheRest = [&](char character) { return !canBegin(at + 1, character); };
        switch (pattern_[at]) {
            case '#':
                return takeRun(progress, isDigit);
            case '?':
                return takeOne(progress, anything);
            case '+':
                // The first character is taken without looking ahead: `+b` matches `bb`, while
                // `*b` stops before the first b and leaves one over.
                if (!takeOne(progress, anything)) {
                    return false;
                }
                [[fallthrough]];
            case '*':
                takeRun(progress, beforeTheRest);
                return true;
            case '(':
                return matchGroup(at, progress);
            case '<':
                return matchExcept(at, progress);
            case '{':
                progress.captureStart = progress.consumed;
                return true;
            case '}':
                progress.captures.push_back(
                    name_.substr(progress.captureStart, progress.consumed - progress.captureStart));
                return true;
            default:
                return takeOne(progress, [&](char character) { return character == pattern_[at]; });
        }
    }

    Index afterElement(Index at) const {
        switch (pattern_[at]) {
            case '(':
                // For a bracket that is never closed this lies past the pattern's end, which stops
                // the loop in `match`.
                return find(at + 1, ")") + 1;
            case '<':
                return find(at + 1, ">") + 1;
            default:
                return at + 1;
        }
    }

    /// Matches a stretch of the pattern against the start of what is left of the name.
    bool match(Index begin, Index end, Progress& progress) const {
        // A failure can leave `progress` partly advanced, so a caller that wants to try something
        // else must pass a copy.
        for (Index at = begin; at < end; at = afterElement(at)) {
            if (!matchElement(at, progress)) {
                return false;
            }
        }
        return true;
    }

    std::string_view pattern_;
    std::string_view name_;
};

}  // namespace

bool xAnimIsPattern(std::string_view token) {
    return token.find_first_of("#+*?{}()<>|;") != std::string_view::npos;
}

std::optional<xAnimCaptures> xAnimMatchPattern(std::string_view pattern, std::string_view name) {
    return Matcher(pattern, name).matchWhole();
}

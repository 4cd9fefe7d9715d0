/*
 * Reads an input script line by line into a list of controller changes, and plays that list
 * against the host's frame count. The parsers of words and lines throw a `UsageError` that says
 * only what is wrong; `parseInputScript` catches it and puts the file and line in front. Playing
 * relies on the list being in the order of frames, which `appendLine` enforces.
 */
#include "app/InputScript.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/UsageError.h"
#include "app/parseNumber.h"
#include "platform/base/printable.h"
#include "platform/host/clock.h"

namespace app {
namespace {

/// Far more than a line of a script needs.
constexpr std::size_t longestLine = 4096;

/// As `std::getline`, but a line may not run on past `longestLine`: a file without line breaks,
/// such as a device, would fill the memory.
bool getBoundedLine(std::istream& text, std::string& line) {
    line.clear();
    using Traits = std::istream::traits_type;
    for (Traits::int_type next = text.get(); next != Traits::eof(); next = text.get()) {
        if (next == '\n') {
            return true;
        }
        // Tested before the byte is added: a line of exactly 4096 bytes passes, and one more
        // throws.
        if (line.size() == longestLine) {
            throw UsageError("the line is longer than " + std::to_string(longestLine) + " bytes");
        }
        line += Traits::to_char_type(next);
    }
    // A last line without a line break still counts; only an end with nothing before it returns
    // false.
    return !line.empty();
}

/// A word of the script, quoted in a message.
std::string inQuotes(const std::string& word) {
    return "'" + printable(word) + "'";
}

std::vector<std::string> wordsOf(const std::string& line) {
    // Without a '#', `find` gives `npos` and the whole line is kept.
    std::istringstream words(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(words), {}};
}

Flags<host::Button> parseButtons(const std::string& word) {
    Flags<host::Button> buttons;
    if (word == "-") {
        return buttons;
    }
    // The added '+' makes a trailing one count: "A+" becomes "A++" and yields "A" and an empty
    // name, which is looked up as well, where `getline` would otherwise drop it.
    std::istringstream names(word + "+");
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<host::Button> button = host::buttonNamed(name);
        if (!button) {
            throw UsageError(inQuotes(name) + " is not a button");
        }
        buttons.set(*button);
    }
    return buttons;
}

float parseAxis(const std::string& word) {
    const std::optional<float> push = parseNumber<float>(word);
    // Put as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!push || !(*push >= -1.0f && *push <= 1.0f)) {
        throw UsageError(inQuotes(word) + " is not a stick position from -1 to 1");
    }
    return *push;
}

InputChange parseChange(std::vector<std::string> words) {
    constexpr std::size_t mostWords = 6;
    // Two, four or six words pass. An empty list would as well, so `appendLine` must drop blank
    // lines first.
    if (words.size() % 2 != 0 || words.size() > mostWords) {
        throw UsageError("expected FRAME BUTTONS [X Y [CX CY]]");
    }
    // Sticks left out are centred: "600 A" is read as "600 A 0 0 0 0".
    words.resize(mostWords, "0");
    const std::optional<u32> frame = parseNumber<u32>(words[0]);
    if (!frame) {
        throw UsageError(inQuotes(words[0]) + " is not a frame number");
    }
    return {*frame,
            {.buttons = parseButtons(words[1]),
             .stick = {parseAxis(words[2]), parseAxis(words[3])},
             .cameraStick = {parseAxis(words[4]), parseAxis(words[5])}}};
}

void appendLine(InputScript& script, const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) {
        return;
    }
    const InputChange change = parseChange(words);
    // The same frame may come twice; both changes are then played in turn, and the later one
    // holds.
    if (!script.empty() && change.frame < script.back().frame) {
        throw UsageError("frame " + words[0] + " is earlier than the line before");
    }
    script.push_back(change);
}

}  // namespace

InputScript parseInputScript(std::istream& text, const std::string& fileName) {
    InputScript script;
    std::string line;
    for (int number = 1;; ++number) {
        try {
            if (!getBoundedLine(text, line)) {
                break;
            }
            appendLine(script, line);
        } catch (const UsageError& error) {
            throw UsageError(printable(fileName) + ":" + std::to_string(number) + ": " +
                             error.what());
        }
    }
    // A stream that failed, such as a file that did not open, ends the loop like a finished one,
    // but without its end-of-file mark.
    if (!text.eof()) {
        throw UsageError(printable(fileName) + ": cannot read the input script");
    }
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::ifstream file(path);
    return parseInputScript(file, path);
}

void playInputScript(InputScript script) {
    // The closure owns the script and its place in it, so each call goes on where the last one
    // stopped.
    auto playDueChanges = [script = std::move(script), next = std::size_t{0}]() mutable {
        for (; next < script.size() && script[next].frame <= host::frame(); ++next) {
            host::holdController(script[next].controller);
        }
    };
    // Changes already due are played now rather than at the next retrace. The hook takes over the
    // closure afterwards, with `next` moved on, so they are not played again.
    playDueChanges();
    host::addRetraceHook(std::move(playDueChanges));
}

}  // namespace app

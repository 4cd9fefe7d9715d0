/*
 * Splits, compares and parses short texts. Two foldings of case live side by side: the upper-case
 * one touches the letters alone, while the lower-case one moves the whole block of bytes around
 * them, so the comparisons built on one can order or match punctuation differently from those
 * built on the other. Both tokenizers run on one cursor-moving helper and differ in whether the
 * token is cut out of the text or copied into a buffer.
 */
#include "foundation/text/xString.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

constexpr u8 upperCased(char character) {
    const bool lowerCase = character >= 'a' && character <= 'z';
    return static_cast<u8>(lowerCase ? character - 'a' + 'A' : character);
}

/// Folds the whole block of the letters, with the punctuation that shares it.
constexpr u8 lowerFolded(u8 byte) {
    constexpr u8 letterBlockBit = 0x40;
    constexpr u8 lowerCaseBit = 0x20;
    // '[' (0x5B) becomes '{' (0x7B), so the two compare as equal; digits lie below 0x40 and stay
    // as they are.
    return byte & letterBlockBit ? byte | lowerCaseBit : byte;
}

s32 compareLengths(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

/// Moves the cursor past the next token and the delimiter that ends it. Empty when none is left.
template <class Char>
std::string_view takeToken(Char*& cursor, const char* delimiters) {
    if (!cursor) {
        return {};
    }
    // Skipping a whole run of delimiters means that "a,,b" gives "a" and then "b", with no empty
    // token between them.
    cursor += std::strspn(cursor, delimiters);
    const std::string_view token(cursor, std::strcspn(cursor, delimiters));
    cursor += token.size();
    // The cursor stays on the final zero byte, so that the next call finds an empty token instead
    // of reading past the text.
    if (*cursor != '\0') {
        ++cursor;
    }
    return token;
}

}  // namespace

char* xStrTok(char* text, const char* delimiters, char** cursor) {
    if (text) {
        *cursor = text;
    }
    const std::string_view found = takeToken(*cursor, delimiters);
    if (found.empty()) {
        return nullptr;
    }
    char* token = const_cast<char*>(found.data());
    // The cursor is already beyond this byte: in "ab,cd" the zero goes to index 2 and the next
    // search starts at 3.
    token[found.size()] = '\0';
    return token;
}

const char* xStrTokBuffer(const char* text, const char* delimiters, xStrTokenBuffer& buffer) {
    if (text) {
        buffer.cursor = text;
    }
    buffer.token = takeToken(buffer.cursor, delimiters);
    return buffer.token.empty() ? nullptr : buffer.token.c_str();
}

s32 xStricmp(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (upperCased(a[i]) != upperCased(b[i])) {
            return upperCased(a[i]) < upperCased(b[i]) ? -1 : 1;
        }
    }
    return compareLengths(a, b);
}

void xStrupr(char* text) {
    for (; *text != '\0'; ++text) {
        *text = static_cast<char>(upperCased(*text));
    }
}

s32 imemcmp(const void* a, const void* b, std::size_t count) {
    const auto* left = static_cast<const u8*>(a);
    const auto* right = static_cast<const u8*>(b);
    for (std::size_t i = 0; i < count; ++i) {
        if (const s32 difference = lowerFolded(left[i]) - lowerFolded(right[i])) {
            return difference;
        }
    }
    return 0;
}

s32 icompare(substr a, substr b) {
    const s32 difference = imemcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return difference != 0 ? difference : compareLengths(a, b);
}

u32 atox(substr text, std::size_t& digitsRead) {
    if (!text.data()) {
        return 0;
    }
    // Eight hexadecimal digits just fill 32 bits, so the conversion cannot overflow. A "0x" prefix
    // is not understood: "0x1F" gives 0 with one digit read.
    const substr digits = text.substr(0, 8);
    u32 value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    digitsRead = static_cast<std::size_t>(end - digits.data());
    return value;
}

u32 atox(substr text) {
    std::size_t digitsRead = 0;
    return atox(text, digitsRead);
}

const char* find_char(substr text, substr set) {
    for (const char& character : text) {
        if (character == '\0') {
            break;
        }
        if (set.find(character) != substr::npos) {
            return &character;
        }
    }
    return nullptr;
}

float xatof(const char* text) {
    return static_cast<float>(std::atof(text));
}

s32 xStrParseFloatList(float* numbers, const char* text, s32 maximum) {
    s32 count = 0;
    while (text && count < maximum) {
        text += std::strspn(text, "\t []{}()+,:;");
        const bool negative = *text == '-';
        if (negative) {
            ++text;
            text += std::strspn(text, "\t ");
        }

        // The run takes in a trailing "f", which the conversion ignores but the step below skips:
        // "2.5f" gives 2.5 and moves on four characters. A run without a digit, such as the empty
        // one at the end of the text, ends the list.
        const std::string number(text, std::strspn(text, "0123456789.Eef"));
        if (number.find_first_of("0123456789") == std::string::npos) {
            break;
        }
        const float magnitude = xatof(number.c_str());
        numbers[count++] = negative ? -magnitude : magnitude;
        text += number.size();
    }
    return count;
}

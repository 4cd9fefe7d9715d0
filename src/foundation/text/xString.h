#pragma once

/// The engine's string functions. They know only ASCII and do not depend on the locale.

#include <string>
#include <string_view>

#include "foundation/text/xStrHash.h"

/// A stretch of some longer text.
using substr = std::string_view;

/// The next token, terminated in place, or null. A null `text` continues from `cursor`.
char* xStrTok(char* text, const char* delimiters, char** cursor);

struct xStrTokenBuffer {
    const char* cursor = nullptr;
    std::string token;
};

/// Like `xStrTok`, but leaves the text alone. The token lasts until the buffer's next use.
const char* xStrTokBuffer(const char* text, const char* delimiters, xStrTokenBuffer& buffer);

/// -1, 0 or 1, comparing as upper case: an underscore sorts after the letters.
s32 xStricmp(std::string_view a, std::string_view b);

void xStrupr(char* text);

/// The difference of the first bytes that differ, comparing as lower case.
s32 imemcmp(const void* a, const void* b, std::size_t count);

/// Compares like `imemcmp`; a text sorts before any longer one that it begins.
s32 icompare(substr a, substr b);

/// The value of up to eight leading hexadecimal digits.
u32 atox(substr text, std::size_t& digitsRead);
u32 atox(substr text);

/// The first character of `text` that is in `set`, or null. A zero byte ends the search.
const char* find_char(substr text, substr set);

float xatof(const char* text);

/// Reads up to `maximum` numbers from a list such as "{1, -2.5f, 3}" and returns how many it
/// stored. `text` may be null. An exponent cannot have a sign: "1e-5" is 1 and -5.
s32 xStrParseFloatList(float* numbers, const char* text, s32 maximum);

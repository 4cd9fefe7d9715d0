/*
 * Copies text byte by byte and escapes control bytes, while bytes from 0x80 up, as in UTF-8, pass
 * unchanged.
 */
#include "platform/base/printable.h"

#include <cstdio>

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += character;
            continue;
        }
        // Holds four characters, such as \x0A for a newline, and the NUL.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    return shown;
}

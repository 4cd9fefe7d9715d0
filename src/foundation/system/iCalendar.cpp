/*
 * Reads the console's clock afresh on every call, converts it to calendar fields, and returns one
 * field or formats several into the caller's span. A formatter takes a single snapshot, so the
 * parts of its text agree. Separate getters may fall on either side of a minute or midnight.
 */
#include <algorithm>
#include <cstdio>

#include "foundation/system/iSystem.h"
#include "platform/console/os.h"

namespace {

constexpr const char* dotw[] = {"Sunday ",   "Monday ", "Tuesday ", "Wednesday ",
                                "Thursday ", "Friday ", "Saturday "};
constexpr const char* months[] = {"January ",   "February ", "March ",    "April ",
                                  "May ",       "June ",     "July ",     "August ",
                                  "September ", "October ",  "November ", "December "};

OSCalendar today() {
    return OSTicksToCalendarZoru(OSGetZoru());
}

/// From the length that `snprintf` wanted to write.
u32 bytesWritten(int length, std::span<char> text) {
    // `snprintf` leaves the terminating zero out of its count. "9:05:07 P.M." has 12 characters,
    // so this gives 13, or 8 when the span holds only 8 bytes.
    return static_cast<u32>(std::min<std::size_t>(length + 1, text.size()));
}

}  // namespace

s32 iGetMinute() {
    return today().minute;
}

s32 iGetHour() {
    return today().hour;
}

s32 iGetDay() {
    return today().day;
}

s32 iGetMonth() {
    return today().month + 1;
}

u32 iGetCurrFormattedDate(std::span<char> text) {
    const OSCalendar now = today();
    const int length = std::snprintf(text.data(), text.size(), "%s%s%d, %04d", dotw[now.weekday],
                                     months[now.month], now.day, now.year);
    return bytesWritten(length, text);
}

u32 iGetCurrFormattedZoru(std::span<char> text) {
    const OSCalendar now = today();
    // Hours 0 and 12 both show as 12, and 21 shows as 9.
    const s32 hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    const int length = std::snprintf(text.data(), text.size(), "%d:%02d:%02d %s", hour, now.minute,
                                     now.second, now.hour < 12 ? "A.M." : "P.M.");
    return bytesWritten(length, text);
}

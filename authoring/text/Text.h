#pragma once

#include "authoring/Package.h"
#include "world/events/EventArguments.h"

namespace authoring {

/// Adds a text asset, which may hold markup. It is written here in UTF-8; a character that Latin-1
/// lacks is an error.
Name addText(Package& package, Name name, std::string_view text);

/// The parameters of an event that names a text, such as Set Text or Start Conversation.
inline EventParams textParam(const Name& text) {
    return EventParams::fromBits(text.id);
}

/// The game's fonts have the trade mark sign on this byte.
inline constexpr u8 tradeMarkByte = 0x99;

}  // namespace authoring

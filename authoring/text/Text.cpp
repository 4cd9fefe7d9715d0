/*
 * Stores a UTF-8 text in a package as Latin-1, with the trade mark sign as an extra. toLatin1
 * converts it first, so a character that does not fit throws before anything is added.
 */
#include "authoring/text/Text.h"

#include "authoring/Error.h"
#include "ui/text/xTextAsset.h"

namespace authoring {
namespace {

std::string toLatin1(const Name& name, std::string_view utf8) {
    constexpr std::string_view tradeMark = "\u2122";
    std::string latin1;
    while (!utf8.empty()) {
        const auto lead = static_cast<u8>(utf8[0]);
        std::size_t length = 1;
        if (lead < 0x80) {
            latin1 += utf8[0];
        } else if ((lead == 0xC2 || lead == 0xC3) && utf8.size() >= 2) {
            // The cast keeps the low 8 bits: C3 A9 gives 30E9, cut to E9.
            latin1 += static_cast<char>(lead << 6 | (utf8[1] & 0x3F));
            length = 2;
        } else if (utf8.starts_with(tradeMark)) {
            latin1 += static_cast<char>(tradeMarkByte);
            length = tradeMark.size();
        } else {
            throw Error(name.text + " has a character outside Latin-1 at: " + std::string(utf8));
        }
        utf8.remove_prefix(length);
    }
    return latin1;
}

}  // namespace

Name addText(Package& package, Name name, std::string_view text) {
    const std::string latin1 = toLatin1(name, text);
    // The size counts converted bytes, without the closing zero or the padding.
    Bytes data = Bytes::of(xTextAsset{static_cast<u32>(latin1.size())});
    data.addText(latin1).addZeros(1).padTo(4);
    return package.add(AssetType::Text, std::move(name), std::move(data));
}

}  // namespace authoring

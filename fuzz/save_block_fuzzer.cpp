// A saved game's block, from its header to the game's own load clients.

#include <vector>

#include "foundation/memory/xMemMgr.h"
#include "foundation/util/xUtil.h"
#include "packages/save/zSaveFile.h"
#include "packages/xSerial.h"
#include "platform/console/os.h"

namespace {

bool startSerializer() {
    OSInit();
    xMemInit();
    return xSerialStartup(128, g_xser_sizeinfo) > 0;
}

void load(std::span<const u8> file) {
    st_XSAVEGAME_DATA session;
    session.flags = SessionFlag::Open;
    zSaveFileAddLoadClients(&session);
    xSG_ld_flipload(&session, file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    [[maybe_unused]] static const bool started = startSerializer();
    load({data, size});

    // Chance never gets past the CRC, so the input is also tried as the records of a sound block.
    const SaveBlockHeader header = {
        .size = static_cast<u32>(sizeof header + size),
        .crc = xUtil_crc_update(xUtil_crc_init(), data, static_cast<s32>(size))};
    const auto headerBytes = std::bit_cast<std::array<u8, sizeof header>>(header);
    std::vector<u8> block(headerBytes.begin(), headerBytes.end());
    block.insert(block.end(), data, data + size);
    load(block);
    return 0;
}

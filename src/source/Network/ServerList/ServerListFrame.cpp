#include "Network/ServerList/ServerListFrame.h"

#include <algorithm>
#include <cstddef>

#include "Network/ServerList/ServerListManager.h"

namespace Network::ServerList {
namespace {

constexpr std::size_t kCountOffset = 5;
constexpr std::size_t kFirstEntry = 7;
constexpr std::size_t kEntrySize = 4;

}  // namespace

int FileServerListFrame(CServerListManager& manager, std::span<const std::uint8_t> frame)
{
    if (frame.size() < kFirstEntry)
        return -1;
    const std::size_t declared = (static_cast<std::size_t>(frame[1]) << 8) | frame[2];
    const std::size_t length = std::min(frame.size(), declared);
    const int total = (frame[kCountOffset] << 8) | frame[kCountOffset + 1];

    manager.Release();
    manager.SetTotalServer(total);
    int read = 0;
    for (int i = 0; i < total; ++i) {
        const std::size_t offset = kFirstEntry + static_cast<std::size_t>(i) * kEntrySize;
        if (offset + kEntrySize > length)
            break;
        const int number = frame[offset] | (frame[offset + 1] << 8);
        manager.InsertServerGroup(number, frame[offset + 2]);
        ++read;
    }
    return read;
}

}  // namespace Network::ServerList

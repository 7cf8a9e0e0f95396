#include "Network/Packets/CustomMessages.h"

namespace vaar::net::packets {
namespace {

// A C2 frame whose big-endian length equals what was received.
bool IsWholeC2(const std::uint8_t* frame, std::size_t size)
{
    return frame != nullptr && size >= 3 && frame[0] == 0xC2 &&
           ((static_cast<std::size_t>(frame[1]) << 8) | frame[2]) == size;
}

}  // namespace

bool ParseHudLayoutMessage(const std::uint8_t* frame, std::size_t size, std::string& layout)
{
    if (frame == nullptr || size < 5 || !IsWholeC2(frame, size) || frame[3] != 0x8C || frame[4] != 0x01)
        return false;
    layout.assign(reinterpret_cast<const char*>(frame) + 5, size - 5);
    return true;
}

bool ParsePartyFinderResult(const std::uint8_t* frame, std::size_t size, bool& result)
{
    if (size != 6 || !IsWholeC2(frame, size) || frame[3] != 0x8D || frame[4] != 0x01 || frame[5] > 1)
        return false;
    result = frame[5] == 1;
    return true;
}

bool ParsePartyFinderList(const std::uint8_t* frame, std::size_t size, std::vector<PartyFinderListing>& listings)
{
    if (size < 6 || !IsWholeC2(frame, size) || frame[3] != 0x8D || frame[4] != 0x00)
        return false;
    const std::size_t rows = frame[5];
    std::vector<PartyFinderListing> parsed;
    parsed.reserve(rows);
    std::size_t at = 6;
    const auto readText = [&](std::string& out) {
        if (at >= size)
            return false;
        const std::size_t length = frame[at++];
        if (size - at < length)
            return false;
        out.assign(reinterpret_cast<const char*>(frame) + at, length);
        at += length;
        return true;
    };
    for (std::size_t row = 0; row < rows; ++row) {
        PartyFinderListing listing;
        if (!readText(listing.name) || size - at < 3)
            return false;
        listing.locked = (frame[at] & 1) != 0;
        listing.members = frame[at + 1];
        listing.memberLimit = frame[at + 2];
        at += 3;
        if (!readText(listing.master))
            return false;
        parsed.push_back(std::move(listing));
    }
    if (at != size)
        return false;
    listings = std::move(parsed);
    return true;
}

std::optional<RegisterAccountResult> ParseRegisterAccountResult(const std::uint8_t* frame, std::size_t size)
{
    if (frame == nullptr || size != 4 || frame[0] != 0xC1 || frame[1] != 0x04 || frame[2] != 0xE4)
        return std::nullopt;
    const std::uint8_t value = frame[3];
    return value >= 1 && value <= 8 ? static_cast<RegisterAccountResult>(value) : RegisterAccountResult::UnknownFailure;
}

}  // namespace vaar::net::packets

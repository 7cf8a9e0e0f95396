// The test server's readers of client requests: any byte stream, cut into
// frames as the server cuts it, must be read into a request or a layout
// error, never past a frame's end. The first byte picks the side (connect
// or game server) or, with bit 1, reads the rest as a setup file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ClientRequests.h"
#include "Network/PacketFramer.h"
#include "ServerSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if ((mode & 2) != 0) {
        std::string error;
        (void)Tools::TestServer::ParseServerSetup(
            std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()), error);
        return 0;
    }
    const Tools::TestServer::FieldKeys keys{{0xA0, 0xB0, 0x8F}, {0x8B, 0xE1, 0xA2}};
    const auto side = (mode & 1) != 0 ? Tools::TestServer::Side::Game : Tools::TestServer::Side::Connect;
    vaar::net::PacketFramer framer;
    (void)framer.Feed(rest, [&](std::span<const std::uint8_t> frame) {
        const auto reading = Tools::TestServer::ReadClientRequest(side, frame, keys);
        if (reading.request)
            (void)Tools::TestServer::Describe(*reading.request);
    });
    return 0;
}

#pragma once
// What the client tells a game server about itself, from deployment.cfg:
//
//   network.clientVersion = five ASCII digits ("20404" when absent)
//   network.clientSerial  = exactly 16 characters 0x21..0x7E
//   records.xorTable      = three bytes, the field scrambler of the
//                           map-server change and the password question
//
// Without a usable serial no login and no server-change authentication is
// sent; without the table the server-change authentication is not sent.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data::Deployment {
class DeploymentConfig;
}

namespace Network::Login {

inline constexpr std::array<std::uint8_t, 5> kDefaultClientVersion = {'2', '0', '4', '0', '4'};

struct ClientIdentity {
    std::array<std::uint8_t, 5> version = kDefaultClientVersion;
    std::optional<std::array<std::uint8_t, 16>> serial;
    std::optional<std::array<std::uint8_t, 3>> fieldKey;  ///< bBuxCode
};

/// Reads the three values; each problem (a malformed version, a missing or
/// malformed serial or table) is appended as one line naming its key.
[[nodiscard]] ClientIdentity ReadClientIdentity(const Data::Deployment::DeploymentConfig& deployment,
                                                std::vector<std::string>& problems);

/// The identity the client runs with; also copies the version into
/// `Version`. Main thread, at start-up (and in tests).
void SetClientIdentity(const ClientIdentity& identity);
[[nodiscard]] const ClientIdentity& CurrentClientIdentity();

}  // namespace Network::Login

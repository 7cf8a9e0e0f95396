#pragma once
// Reads the requests a client sends, each against its published layout:
// the frame kind, the exact length, the counts and the scrambled fields.
// A frame that breaks its layout gives a layout error naming the request
// and the rule; it never throws and never reads past the frame.
//
// Frames reach the reader whole and in plain form (the connection has
// already deciphered them and undone the outgoing XOR pass).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tools::TestServer {

struct ServerListRequest {};
struct ServerAddressRequest {
    std::uint16_t number = 0;
};
struct LoginRequest {
    std::string account;
    std::string password;  ///< never written to the transcript
    std::uint32_t tick = 0;
    std::array<std::uint8_t, 5> version{};
    std::array<std::uint8_t, 16> serial{};
};
struct CharacterListRequest {
    std::uint8_t language = 0;
};
struct CreateCharacterRequest {
    std::string name;
    std::uint8_t classNumber = 0;
};
struct DeleteCharacterRequest {
    std::string name;
    std::string confirmation;  ///< never written to the transcript
};
struct SelectCharacterRequest {
    std::string name;
};
struct WalkRequest {
    std::uint8_t x = 0, y = 0;
    std::uint8_t direction = 0;              ///< of the last step
    std::vector<std::uint8_t> steps;         ///< one direction code (0 to 7) per step
    std::uint8_t targetX = 0, targetY = 0;   ///< where the steps lead
};
struct HitRequest {
    std::uint16_t target = 0;
    std::uint8_t action = 0;
    std::uint8_t direction = 0;
};
struct PingAnswer {};
struct CloseNpcRequest {};
struct InventoryRequest {};
struct ChatCommandListRequest {};
struct ReadyAfterMapChange {};
struct ServerChangeAuthentication {
    std::string account;
    std::string character;
    std::array<std::uint32_t, 4> codes{};
    std::array<std::uint8_t, 5> version{};
    std::array<std::uint8_t, 16> serial{};
};
/// A frame this server has no layout for: kept in the transcript, not an error.
struct UnreadRequest {
    std::uint8_t kind = 0;
    std::uint8_t code = 0;
    std::size_t length = 0;
};

using ClientRequest =
    std::variant<ServerListRequest, ServerAddressRequest, LoginRequest, CharacterListRequest, CreateCharacterRequest,
                 DeleteCharacterRequest, SelectCharacterRequest, WalkRequest, HitRequest, PingAnswer, CloseNpcRequest,
                 InventoryRequest, ChatCommandListRequest, ReadyAfterMapChange, ServerChangeAuthentication,
                 UnreadRequest>;

/// The keys of the scrambled fields.
struct FieldKeys {
    std::array<std::uint8_t, 3> login{};         ///< network.xor3: account and password of the login
    std::array<std::uint8_t, 3> serverChange{};  ///< records.xorTable: the server-change fields
};

/// What a frame turned out to be: a request, or the layout error.
struct RequestReading {
    std::optional<ClientRequest> request;
    std::string error;  ///< "F1 01 login: 59 bytes, the layout has 60"
};

/// Which server the frame reached: the connect server reads only its own
/// requests, the game server the others.
enum class Side : std::uint8_t { Connect, Game };

[[nodiscard]] RequestReading ReadClientRequest(Side side, std::span<const std::uint8_t> frame, const FieldKeys& keys);

/// One line for the transcript: the request's head bytes, its name and its
/// fields (texts quoted, secrets by their length only).
[[nodiscard]] std::string Describe(const ClientRequest& request);

/// The tile one step in walk direction `code` (0 to 7) leads to.
[[nodiscard]] std::array<int, 2> StepOf(std::uint8_t code);

}  // namespace Tools::TestServer

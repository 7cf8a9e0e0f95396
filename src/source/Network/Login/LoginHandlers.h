#pragma once
// The handlers of the login road, from the connect server's greeting to the
// filled character selection: greeting (head code 00 in the login scene),
// server list (F4 06), busy answer (F4 05), login result (F1 01), character
// list (F3 00), creation (F3 01) and deletion (F3 02) answers.
//
// Each handler parses the whole frame first; a frame too short for its
// layout is reported with the size-mismatch line and changes nothing. Main
// thread; called by the dispatcher (LoginRoutes binds them).

#include <cstdint>
#include <span>

namespace Network::Login {

/// The slot positions of the character selection map.
struct SelectionPlace {
    float x;
    float y;
    float angle;
};
[[nodiscard]] SelectionPlace SelectionPlaceOf(int slot);

/// Head code 00 in the login scene: asks the connect server for its list.
/// Dropped while a game server is connected.
void ReceiveConnectServerGreeting(std::span<const std::uint8_t> frame);
void ReceiveServerList(std::span<const std::uint8_t> frame);
void ReceiveServerConnectBusy(std::span<const std::uint8_t> frame);
/// `ticketLogin`: the cached login was a ticket login of the web sign-in.
void ReceiveLoginResult(std::span<const std::uint8_t> frame, bool ticketLogin);
void ReceiveCharacterListExtended(std::span<const std::uint8_t> frame);
void ReceiveCreateCharacter(std::span<const std::uint8_t> frame);
void ReceiveDeleteCharacter(std::span<const std::uint8_t> frame);

/// The legacy password question (F1 03) and its answers (F1 04, F1 05), and
/// the class card flags (DE 00).
void ReceiveConfirmPassword(std::span<const std::uint8_t> frame);
void ReceiveConfirmPassword2(std::span<const std::uint8_t> frame);
void ReceiveChangePassword(std::span<const std::uint8_t> frame);
void ReceiveCharacterCard(std::span<const std::uint8_t> frame);

/// Sends the account login with the deployment's version and serial on the
/// game connection; false, with a `network` error line, when no serial is
/// configured or nothing could be sent. Sets LogIn 1 and state 19 when sent.
bool SendAccountLogin(const wchar_t* accountName, const wchar_t* password);

}  // namespace Network::Login

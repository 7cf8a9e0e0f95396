#pragma once
// The friend, letter and chat room packets (C0-C8, CA, CB). Each decodes
// its frame into wide texts and plain values and hands them to the social
// facade (UI/Social/SocialFacade.h). A frame shorter than its layout is
// dropped with the size-mismatch line; the friend list applies only whole
// entries.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveFriendList(std::span<const std::uint8_t> frame);
void ReceiveAddFriendResult(std::span<const std::uint8_t> frame);
void ReceiveRequestAcceptAddFriend(std::span<const std::uint8_t> frame);
void ReceiveDeleteFriendResult(std::span<const std::uint8_t> frame);
void ReceiveFriendStateChange(std::span<const std::uint8_t> frame);
void ReceiveLetterSendResult(std::span<const std::uint8_t> frame);
void ReceiveLetter(std::span<const std::uint8_t> frame);
void ReceiveLetterText(std::span<const std::uint8_t> frame);
void ReceiveLetterDeleteResult(std::span<const std::uint8_t> frame);
void ReceiveCreateChatRoomResult(std::span<const std::uint8_t> frame);
void ReceiveChatRoomInviteResult(std::span<const std::uint8_t> frame);

}  // namespace Network::World

#include "UI/Social/SocialFacade.h"

#include <algorithm>

int g_iMaxLetterCount = 0;

namespace UI::Social {
namespace {

void SortFriends(std::vector<FriendEntry>& friends)
{
    std::stable_sort(friends.begin(), friends.end(),
                     [](const FriendEntry& a, const FriendEntry& b) { return a.name < b.name; });
}

FriendEntry* FindFriend(const std::wstring& name)
{
    for (FriendEntry& entry : State().friends) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

}  // namespace

SocialState& State()
{
    static SocialState state;
    return state;
}

void ClearState()
{
    State() = SocialState{};
}

void ReplaceFriendList(std::vector<FriendEntry> friends)
{
    State().friends = std::move(friends);
}

void FriendAdded(const std::wstring& name, std::uint8_t state)
{
    if (FriendEntry* entry = FindFriend(name))
        entry->state = state;
    else
        State().friends.push_back({name, state});
    SortFriends(State().friends);
}

void FriendRemoved(const std::wstring& name)
{
    auto& friends = State().friends;
    friends.erase(std::remove_if(friends.begin(), friends.end(),
                                 [&name](const FriendEntry& entry) { return entry.name == name; }),
                  friends.end());
}

void FriendStateChanged(const std::wstring& name, std::uint8_t state, bool lock)
{
    if (FriendEntry* entry = FindFriend(name))
        entry->state = state;
    State().roomLocks.emplace_back(name, lock);
}

void FriendServerLost(std::uint8_t state)
{
    for (FriendEntry& entry : State().friends)
        entry.state = state;
    State().friendServiceLost = true;
}

void ShowFriendRequest(const std::wstring& text, const std::wstring& name)
{
    State().notices.push_back(text);
    State().friendRequests.push_back(name);
}

void ShowNotice(const std::wstring& text)
{
    State().notices.push_back(text);
}

void LetterSent(std::uint32_t windowId)
{
    if (windowId != 0)
        State().lettersSent.push_back(windowId);
}

void LetterSendFailed(std::uint32_t windowId, const std::wstring& text)
{
    State().letterFailures.push_back(windowId);
    State().notices.push_back(text);
}

void LetterListed(const LetterSummary& letter, bool read)
{
    auto& letters = State().letters;
    const bool listed = std::any_of(letters.begin(), letters.end(), [&letter](const ListedLetter& l) {
        return l.summary.index == letter.index;
    });
    if (!listed)
        letters.push_back({letter, read});
}

void NewLetterArrived(const LetterSummary& letter)
{
    ++State().newMailAlerts;
    LetterListed(letter, false);
}

int LetterCount()
{
    return static_cast<int>(State().letters.size());
}

void LetterDeleted(std::uint32_t index)
{
    auto& letters = State().letters;
    letters.erase(std::remove_if(letters.begin(), letters.end(),
                                 [index](const ListedLetter& l) { return l.summary.index == index; }),
                  letters.end());
    State().bodies.erase(index);
}

void LetterBodyReceived(const LetterBody& body)
{
    State().bodies[body.index] = body;
    for (ListedLetter& letter : State().letters) {
        if (letter.summary.index == body.index)
            letter.read = true;
    }
}

void ChatRoomOpened(const std::wstring& name, ChatRoomArrival arrival, const ChatRoomTicket& ticket)
{
    State().chatRooms.push_back({name, static_cast<int>(arrival), ticket});
}

void EndChatRoomRequest(const std::wstring& name)
{
    State().endedRequests.push_back(name);
}

void ChatRoomRefused(const std::wstring& name, const std::wstring& text)
{
    State().endedRequests.push_back(name);
    State().notices.push_back(text);
}

void ChatInviteAnswered(std::uint32_t windowId, ChatInviteOutcome outcome)
{
    State().invites.emplace_back(windowId, static_cast<int>(outcome));
}

}  // namespace UI::Social

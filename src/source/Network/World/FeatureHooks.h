#pragma once
// Where the feature handlers (trade, shops, mixing, party, guilds, social,
// quests, helper settings) reach owners that are not built yet: requests
// to the server, the moments banner, the HUD notices, the jewel combine
// NPC, item names, the hero's greeting gestures, and the class-change
// look of the quest prizes. Each hook starts empty and an empty hook is skipped (a
// request then goes through the game connection where one is up); the
// owners fill them at assembly and tests fill them to watch the calls.
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

class CHARACTER;

namespace Network::World {

struct FeatureHooks {
    /// A request to the server, described as "Builder arg ..." (decimal
    /// arguments); without the hook it goes through the game connection.
    std::function<void(const std::string& request)> sendRequest;
    /// The moments banner: kind, title, text.
    std::function<void(int kind, const std::wstring& title, const std::wstring& text)> celebrate;
    /// A HUD notice with its colour.
    std::function<void(const std::wstring& text, int colour)> notice;
    /// An OK message box.
    std::function<void(const std::wstring& text)> okBox;
    /// The jewel combine NPC: leave it, or step its dialogue back.
    std::function<void()> gemExit;
    std::function<void()> gemGetBack;
    /// The recipe family of the mixing window.
    std::function<int()> mixInventoryType;
    /// The display name of an item type at a level.
    std::function<std::wstring(int type, int level)> itemName;
    /// The hero's gesture: its action class, then the action request with
    /// the gesture number.
    std::function<void(int action, int gesture)> heroGesture;
    /// A floating combat word (kind 1 to 3) at a position.
    std::function<void(const float position[3], int kind)> combatWord;
    /// A character's class-change look (after a quest prize).
    std::function<void(CHARACTER&)> changeClass;
};

[[nodiscard]] FeatureHooks& GetFeatureHooks();
/// Every hook empty again: for tests.
void ResetFeatureHooks();

}  // namespace Network::World

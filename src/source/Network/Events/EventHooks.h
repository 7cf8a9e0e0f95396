#pragma once
// Where the event, siege, duel, pet, faction and cash shop handlers reach
// owners that are not built yet, or that tests replace to watch the calls:
// requests to the game server (by the builder's name and its arguments;
// without the hook sent through the game connection), OK message boxes
// (without the hook, the generic confirm dialog), whether a legacy
// message box is open (without the hook, the dialogs answer) and the
// windows shown and hidden. Each hook
// starts empty; an empty hook falls back as said. Main thread only.

#include <functional>
#include <string>

namespace Network::Events {

struct EventHooks {
    std::function<void(const std::string& request)> sendRequest;
    std::function<void(const std::wstring& text)> showOkBox;
    std::function<bool()> messageBoxOpen;
    /// A window shown (true) or hidden by interface id; every window hidden.
    /// Without the hooks, through the window system.
    std::function<void(unsigned windowId, bool show)> showWindow;
    std::function<void()> hideAllWindows;
    /// A titled OK box (without the hook, the generic confirm dialog).
    std::function<void(const std::wstring& title, const std::wstring& text)> showTitledOkBox;
    /// The cash shop's card-bought cash and mileage for the personal shop's
    /// price logic, which takes them as its two extra balances.
    std::function<void(double card, double mileage)> noteShopBalances;
};

[[nodiscard]] EventHooks& GetEventHooks();
/// Every hook empty again: for tests.
void ResetEventHooks();

}  // namespace Network::Events

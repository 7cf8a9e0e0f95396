#pragma once
// Questions and notices that game code puts to the player. A request holds
// its body lines, its buttons and what pressing them does; ShowConfirm
// takes it over.
//
// Least form: the generic confirm dialog window (DialogWindows.h) does not
// run callbacks yet, so requests are kept here in order, the oldest being
// the one shown, and a button press runs the matching callback and lets the
// next one show. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace UI::Dialogs {

struct ConfirmRequest {
    struct Line {
        std::wstring text;
        std::uint8_t value = 0;      ///< e.g. a colour index or style
        std::uint64_t detail = 0;    ///< e.g. an RGBA colour
    };

    std::vector<Line> lines;
    std::wstring acceptText;          ///< empty: the dialog's own "OK"
    std::uint8_t showCancel = 0;      ///< also show "Cancel"
    std::optional<std::wstring> caption;
    std::function<void()> onAccept;
    std::function<void()> onCancel;
    std::string key;                  ///< for the dialog's configuration
    std::uint8_t value = 0;
};

/// Shows `request`, or queues it behind the one open.
void ShowConfirm(ConfirmRequest request);
/// The requests shown or waiting, oldest (the one open) first.
[[nodiscard]] const std::vector<ConfirmRequest>& PendingConfirms();
/// Presses accept (true) or cancel on the open request: its callback runs
/// and the next request shows. False when none is open.
bool Answer(bool accept);
/// Drops every request without running a callback.
void ClearConfirms();

}  // namespace UI::Dialogs

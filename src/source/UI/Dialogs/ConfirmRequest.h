#pragma once
// A yes/no question for the generic confirm dialog: its lines, its
// buttons and what the primary button does. ShowConfirm queues the
// request; the dialog runs the primary action when the player presses the
// primary button, and with no secondary action the cancel button only
// closes it. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace UI::Dialogs {

struct ConfirmLine {
    std::string text;           ///< UTF-8
    bool bold = false;
    std::uint32_t colour = 0;   ///< packed with red in the low byte
};

struct ConfirmRequest {
    std::vector<ConfirmLine> lines;
    std::string primaryLabel = "OK";
    std::string cancelLabel = "Cancel";
    bool showCancel = true;
    std::string secondaryLabel;  ///< empty: no secondary button
    std::function<void()> primary;
    std::function<void()> secondary;
};

/// Queues `request` for the confirm dialog, replacing one not yet answered.
void ShowConfirm(ConfirmRequest request);
/// The request waiting for an answer; null when none.
[[nodiscard]] const ConfirmRequest* PendingConfirm();
/// Answers the waiting request: the primary button runs its action.
void AnswerConfirm(bool primary);

}  // namespace UI::Dialogs

#pragma once
// What game code asks of the dialogs before it puts a question: whether a
// legacy message box is open, and whether a duel challenge must be refused
// at once. Main thread only.

namespace UI::Dialogs {

/// True while a legacy message box is open.
[[nodiscard]] bool IsMessageBoxOpen();
/// True when a duel request must be refused now. Least form: the windows
/// that decide it set it through SetDuelRequestBlocked; false until then.
[[nodiscard]] bool IsDuelRequestBlocked();
void SetDuelRequestBlocked(bool blocked);

}  // namespace UI::Dialogs

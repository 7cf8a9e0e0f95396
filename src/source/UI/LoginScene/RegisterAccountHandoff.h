#pragma once
// Two one-slot mailboxes between the account registration dialog and the
// login window, which never reference each other: the dialog leaves its
// outcome when it closes and the login window takes it on its next frame;
// a second mailbox carries a suggested login name. A take empties its
// mailbox, so each value is delivered at most once. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace UI::Login {

struct RegisterAccountOutcome {
    bool created = false;
    std::wstring loginName;  ///< empty when no account was created
};

/// Replaces an outcome not yet taken.
void PostRegisterAccountOutcome(RegisterAccountOutcome outcome);
[[nodiscard]] std::optional<RegisterAccountOutcome> TakeRegisterAccountOutcome();
/// Keeps the first 10 characters.
void SetSuggestedLoginName(std::wstring_view name);
[[nodiscard]] std::wstring TakeSuggestedLoginName();

}  // namespace UI::Login

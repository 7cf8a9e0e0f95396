#pragma once
// The data model "google_accounts": what the linked-accounts dialog writes
// (texts, flags, the account rows) and what its document writes back as
// the player types (the three form fields). All texts are UTF-8.

#include <string>
#include <vector>

namespace vaar::ui::window {

/// One linked account as the document shows it.
struct GoogleAccountRow {
    std::string name;
    std::string initial;        ///< the name's first byte upper-cased
    bool blocked = false;       ///< the account is banned
    bool online = false;        ///< logged in elsewhere
    bool confirming = false;    ///< this row's unlink question is open
    std::string confirm_text;   ///< the question, only in the confirming row

    bool operator==(const GoogleAccountRow&) const = default;
};

/// Field names match the names bound in the document.
struct GoogleAccountsRmlModel {
    bool has_title = true;
    std::string title;
    bool positioned = false;
    float root_x = 0.0F;
    float root_y = 0.0F;
    std::string signed_in_label;
    std::string email;
    std::string count_text;
    std::string empty_text;
    std::string play_label;
    std::string banned_label;
    std::string online_label;
    std::string unlink_label;
    std::string keep_label;
    std::string link_short_label;
    std::string create_short_label;
    std::string close_label;
    std::string sign_out_label;
    std::string back_label;
    std::string login_label;
    std::string password_label;
    std::string repeat_label;
    std::vector<GoogleAccountRow> accounts;
    bool has_accounts = false;
    bool at_max = false;
    bool view_list = true;
    bool view_create = false;
    std::string form_title;
    std::string form_hint;
    std::string submit_label;
    std::string login_name;
    std::string password;
    std::string repeat_password;
    std::string status;
    bool status_info = false;
    bool status_success = false;
    bool status_error = false;
    bool busy = false;
};

}  // namespace vaar::ui::window

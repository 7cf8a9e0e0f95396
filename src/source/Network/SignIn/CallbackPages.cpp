#include "Network/SignIn/LoopbackListener.h"

// The pages the browser shows at the end of a sign-in.

namespace vaar::net::loginticket {
namespace {

#define VAAR_PAGE_HEAD                                                                                      \
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Vaar Cindral</title>"            \
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"></head>"                       \
    "<body style=\"margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"       \
    "text-align:center;background:#0a0806;color:#efe3c8;font:16px/1.5 system-ui,sans-serif\"><div>"

#define VAAR_HEADING(colour, text) "<h1 style=\"font:600 22px Georgia,serif;color:" colour "\">" text "</h1>"

#define VAAR_RETURN_BUTTON                                                                                  \
    "<p><a href=\"vaarcindral://return\" style=\"display:inline-block;margin-top:8px;padding:14px 28px;"  \
    "border-radius:6px;background:#8a6a2c;color:#fff7e0;font-weight:600;text-decoration:none\">"          \
    "Return to Vaar Cindral</a></p>"

constexpr std::string_view kCallbackSucceeded =
    VAAR_PAGE_HEAD VAAR_HEADING("#f6d78f", "You can return to Vaar Cindral")
    "<p>Choose your account in the game. You can close this tab.</p></div></body></html>";
constexpr std::string_view kCallbackFailed =
    VAAR_PAGE_HEAD VAAR_HEADING("#ef8a6e", "This sign-in link is not valid")
    "<p>Return to Vaar Cindral and press Sign in with Google again.</p></div></body></html>";
constexpr std::string_view kAppReturnSucceeded =
    VAAR_PAGE_HEAD VAAR_HEADING("#f6d78f", "You can return to Vaar Cindral")
    "<p>Choose your account in the game.</p>" VAAR_RETURN_BUTTON
    "</div><script>location.replace(\"vaarcindral://return\");</script></body></html>";
constexpr std::string_view kAppReturnFailed =
    VAAR_PAGE_HEAD VAAR_HEADING("#ef8a6e", "This sign-in link is not valid")
    "<p>Return to Vaar Cindral and press Sign in with Google again.</p>" VAAR_RETURN_BUTTON
    "</div></body></html>";

#undef VAAR_PAGE_HEAD
#undef VAAR_HEADING
#undef VAAR_RETURN_BUTTON

}  // namespace

std::string_view CallbackPageHtml(bool succeeded)
{
    return succeeded ? kCallbackSucceeded : kCallbackFailed;
}

std::string_view AppReturnPageHtml(bool succeeded)
{
    return succeeded ? kAppReturnSucceeded : kAppReturnFailed;
}

}  // namespace vaar::net::loginticket

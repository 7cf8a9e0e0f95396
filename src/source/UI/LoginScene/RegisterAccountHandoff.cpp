#include "UI/LoginScene/RegisterAccountHandoff.h"

#include <utility>

namespace UI::Login {
namespace {

constexpr std::size_t kLoginNameRoom = 10;

std::optional<RegisterAccountOutcome> g_outcome;
std::wstring g_suggestedLoginName;

}  // namespace

void PostRegisterAccountOutcome(RegisterAccountOutcome outcome)
{
    g_outcome = std::move(outcome);
}

std::optional<RegisterAccountOutcome> TakeRegisterAccountOutcome()
{
    std::optional<RegisterAccountOutcome> taken = std::move(g_outcome);
    g_outcome.reset();
    return taken;
}

void SetSuggestedLoginName(std::wstring_view name)
{
    g_suggestedLoginName = std::wstring(name.substr(0, kLoginNameRoom));
}

std::wstring TakeSuggestedLoginName()
{
    std::wstring taken = std::move(g_suggestedLoginName);
    g_suggestedLoginName.clear();
    return taken;
}

}  // namespace UI::Login

#include "Core/Utilities/Log/ReadingLanguage.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core::Log::ReadingLanguage {
namespace {

std::optional<State>& Last()
{
    static std::optional<State> last;
    return last;
}

std::string LocaleText(const std::string& locale)
{
    return locale.empty() ? std::string("none") : locale;
}

const char* ItemNamesText(bool translated)
{
    return translated ? "translated" : "in English";
}

}  // namespace

void Write(const State& state)
{
    std::optional<State>& last = Last();
    auto channel = vaar::log::Get("ui");
    if (!last) {
        SPDLOG_LOGGER_INFO(channel, "reading language -- UI language {}, item names {}", LocaleText(state.uiLocale),
                           ItemNamesText(state.translateItemNames));
    } else {
        const bool localeChanged = last->uiLocale != state.uiLocale;
        const bool namesChanged = last->translateItemNames != state.translateItemNames;
        if (localeChanged && namesChanged)
            SPDLOG_LOGGER_INFO(channel, "reading language -- UI language {} (was {}), item names {}",
                               LocaleText(state.uiLocale), LocaleText(last->uiLocale),
                               ItemNamesText(state.translateItemNames));
        else if (localeChanged)
            SPDLOG_LOGGER_INFO(channel, "reading language -- UI language {} (was {})", LocaleText(state.uiLocale),
                               LocaleText(last->uiLocale));
        else if (namesChanged)
            SPDLOG_LOGGER_INFO(channel, "reading language -- item names {}", ItemNamesText(state.translateItemNames));
        else
            SPDLOG_LOGGER_INFO(channel, "reading language -- unchanged: UI language {}, item names {}",
                               LocaleText(state.uiLocale), ItemNamesText(state.translateItemNames));
    }
    last = state;
}

void ResetForTests()
{
    Last().reset();
}

}  // namespace Core::Log::ReadingLanguage

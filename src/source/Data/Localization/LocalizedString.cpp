#include "Data/Localization/LocalizedString.h"

#include <utility>

namespace Data {
namespace {

constexpr std::string_view Separator = "||";

const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

}  // namespace

LocalizedString::LocalizedString(LocalizedString&& other) noexcept
    : text(std::exchange(other.text, {})), localeTexts(std::exchange(other.localeTexts, {}))
{
}

LocalizedString& LocalizedString::operator=(LocalizedString&& other) noexcept
{
    if (this != &other) {
        text = std::exchange(other.text, {});
        localeTexts = std::exchange(other.localeTexts, {});
    }
    return *this;
}

const std::string& LocalizedString::Get(std::string_view locale) const
{
    if (locale == NeutralLocale)
        return text;
    const auto found = localeTexts.find(locale);
    return found != localeTexts.end() ? found->second : text;
}

const std::string& LocalizedString::GetOwn(std::string_view locale) const
{
    if (locale == NeutralLocale)
        return text;
    const auto found = localeTexts.find(locale);
    return found != localeTexts.end() ? found->second : EmptyText();
}

void LocalizedString::Set(std::string_view locale, std::string value)
{
    if (locale == NeutralLocale) {
        text = std::move(value);
        return;
    }
    if (value.empty()) {
        const auto found = localeTexts.find(locale);
        if (found != localeTexts.end())
            localeTexts.erase(found);
        return;
    }
    const auto found = localeTexts.find(locale);
    if (found != localeTexts.end())
        found->second = std::move(value);
    else
        localeTexts.emplace(std::string(locale), std::move(value));
}

bool LocalizedString::ContainsSeparator(std::string_view value)
{
    return value.find(Separator) != std::string_view::npos;
}

bool LocalizedString::IsValidLocaleCode(std::string_view code)
{
    if (code.empty())
        return false;
    for (const char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c != '-' && !letter && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

std::string LocalizedString::Serialize() const
{
    std::string result = text;
    for (const auto& [code, form] : localeTexts) {
        result += Separator;
        result += code;
        result += '=';
        result += form;
    }
    return result;
}

LocalizedString LocalizedString::Parse(std::string_view value)
{
    LocalizedString result;
    std::size_t separator = value.find(Separator);
    result.text = std::string(value.substr(0, separator));
    while (separator != std::string_view::npos) {
        const std::size_t start = separator + Separator.size();
        if (start >= value.size())
            break;
        separator = value.find(Separator, start);
        const std::string_view segment =
            value.substr(start, separator == std::string_view::npos ? std::string_view::npos : separator - start);
        const std::size_t equals = segment.find('=');
        if (segment.empty() || equals == std::string_view::npos)
            continue;
        result.Set(segment.substr(0, equals), std::string(segment.substr(equals + 1)));
    }
    return result;
}

}  // namespace Data

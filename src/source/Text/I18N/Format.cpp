#include "Text/I18N/Format.h"

#include <cstring>

namespace I18N {

std::string Format(const char* pattern, std::span<const std::string_view> arguments)
{
    if (pattern == nullptr)
        return {};
    const std::string_view text(pattern);
    std::size_t room = text.size();
    for (const std::string_view argument : arguments)
        room += argument.size();
    std::string result;
    result.reserve(room);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t index = 0;
        bool tooLarge = false;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            tooLarge = tooLarge || index > (SIZE_MAX - 9) / 10;
            index = index * 10 + static_cast<std::size_t>(text[end] - '0');
            ++end;
        }
        if (end == i + 1 || end >= text.size() || text[end] != '}') {
            result += c;
            ++i;
            continue;
        }
        if (!tooLarge && index < arguments.size())
            result += arguments[index];
        else
            result += text.substr(i, end + 1 - i);
        i = end + 1;
    }
    return result;
}

std::string Format(const char* pattern, std::initializer_list<std::string_view> arguments)
{
    return Format(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

}  // namespace I18N

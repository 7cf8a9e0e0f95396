#include "Scenes/Login/LoginOverlaySync.h"

#include <cstdint>
#include <utility>

namespace Scenes::LoginOverlay {

std::string WideToUtf8OrEmpty(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t character : text) {
        const auto code = static_cast<std::uint32_t>(character);
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return {};
        if (code <= 0x7F) {
            out.push_back(static_cast<char>(code));
        } else if (code <= 0x7FF) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code <= 0xFFFF) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

bool SyncFloatField(float& field, float value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// An empty field is converted again on every call, so a source that
// converts to nothing keeps being retried.
bool SyncTextField(std::string& field, std::wstring& cache, std::wstring_view source)
{
    if (source == cache && !field.empty())
        return false;
    cache.assign(source);
    std::string converted = WideToUtf8OrEmpty(source);
    if (converted == field)
        return false;
    field = std::move(converted);
    return true;
}

}  // namespace Scenes::LoginOverlay

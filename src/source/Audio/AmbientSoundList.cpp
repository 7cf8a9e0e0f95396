#include "Audio/AmbientSoundList.h"

namespace vaar::audio {
namespace {

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::vector<std::string> ParseAmbientSoundList(std::string_view text)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) {
            line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
            std::string entry;
            entry.reserve(line.size());
            for (const char c : line) {
                entry.push_back(c == '\\' ? '/' : LowerAscii(c));
            }
            entries.push_back(std::move(entry));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return entries;
}

bool IsListedAmbientSound(std::wstring_view path, const std::vector<std::string>& entries)
{
    if (path.empty()) {
        return false;
    }
    std::string key;
    key.reserve(path.size());
    for (const wchar_t c : path) {
        if (c >= 1 && c <= 127) {
            const char narrow = static_cast<char>(c);
            key.push_back(narrow == '\\' ? '/' : LowerAscii(narrow));
        } else {
            key.push_back('\x01');  // never part of an entry
        }
    }
    for (const std::string& entry : entries) {
        if (entry == key) {
            return true;
        }
    }
    return false;
}

bool IsAmbientSoundPath(std::wstring_view path)
{
    static const std::vector<std::string> list = ParseAmbientSoundList(AmbientSoundListText());
    return IsListedAmbientSound(path, list);
}

bool ShouldSkipSoundLoad(std::wstring_view path)
{
    return !AmbientSoundsEnabledInThisBuild && IsAmbientSoundPath(path);
}

}  // namespace vaar::audio

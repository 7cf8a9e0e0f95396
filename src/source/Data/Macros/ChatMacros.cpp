#include "Data/Macros/ChatMacros.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <spdlog/spdlog.h>

#include "Core/Platform/Folders.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Files/TextFile.h"
#include "Text/Utf8.h"

wchar_t MacroText[Data::Macros::kMacroCount][Data::Macros::kMacroLength] = {};

namespace Data::Macros {
namespace {

constexpr std::size_t kMaxCharacters = kMacroLength - 1;

void SetEntry(wchar_t (&entry)[kMacroLength], std::string_view line)
{
    // A zero byte ends the text; carriage returns at the end of the kept
    // text are not part of the macro (a file written elsewhere may end its
    // lines with them), so what is read writes back unchanged.
    const std::wstring text = Text::Unicode::DecodeUtf8(line.substr(0, line.find('\0')));
    std::size_t count = std::min(text.size(), kMaxCharacters);
    while (count > 0 && text[count - 1] == L'\r')
        --count;
    std::copy_n(text.begin(), count, entry);
    entry[count] = L'\0';
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void ReadMacroLines(std::string_view text, MacroEntries& macros)
{
    std::size_t start = 0;
    for (int i = 0; i < kMacroCount && start < text.size(); ++i) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        SetEntry(macros[i], text.substr(start, stop - start));
        start = stop + 1;
    }
}

std::string WriteMacroLines(const MacroEntries& macros)
{
    std::string text;
    for (const auto& entry : macros) {
        const std::wstring_view macro(entry, std::wcslen(entry));
        text += Text::Unicode::EncodeUtf8Replacing(macro);
        text += '\n';
    }
    return text;
}

const std::filesystem::path& MacroFile()
{
    static const std::filesystem::path file = [] {
        const std::filesystem::path& folder = Core::Platform::UserFolder();
        if (folder.empty())
            return std::filesystem::path{};
        std::filesystem::path target = folder / "Macro.txt";
        const std::optional<std::string> seed = Content::ReadFile("Data/Macro.txt");
        (void)Core::Platform::SeedUserFile(target, {}, seed);
        return target;
    }();
    return file;
}

void OpenMacro()
{
    const std::filesystem::path& file = MacroFile();
    if (file.empty())
        return;
    if (const std::optional<std::string> text = ReadWholeFile(file))
        ReadMacroLines(*text, MacroText);
}

void SaveMacro()
{
    const std::filesystem::path& file = MacroFile();
    std::string error;
    if (file.empty() || !WriteTextFile(file, WriteMacroLines(MacroText), error))
        SPDLOG_LOGGER_WARN(vaar::log::Get("core"), "Chat macros: cannot write Macro.txt in the user folder");
}

}  // namespace Data::Macros

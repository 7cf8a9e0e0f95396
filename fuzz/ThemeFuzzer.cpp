// Feeds arbitrary settings files, style sheets and names through the theme
// chain: the settings-line parser, chain building over two themes that may
// name each other, setting and section lookups, file resolution, token
// substitution and stacking depths. None may crash; the answers must keep
// the chain's promises (nothing answered from a broken chain, a sheet
// without token references unchanged, depths finite).
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"

namespace {

using UI::RmlBridge::ThemeInheritance;

const std::filesystem::path& Root()
{
    static const std::filesystem::path root = [] {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "vaar-theme-fuzzer";
        std::filesystem::create_directories(folder / "Data/Interface/RmlUi/themes/alpha");
        std::filesystem::create_directories(folder / "Data/Interface/RmlUi/themes/beta");
        Content::Mount(folder);
        return folder;
    }();
    return root;
}

void Write(const char* relative, std::string_view text)
{
    std::ofstream out(Root() / "Data/Interface/RmlUi/themes" / relative, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Parts separated by zero bytes; missing parts are empty.
std::vector<std::string_view> Split(std::string_view data, std::size_t count)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t zero = data.find('\0');
        if (zero == std::string_view::npos)
            break;
        parts.push_back(data.substr(0, zero));
        data.remove_prefix(zero + 1);
    }
    parts.push_back(data);
    parts.resize(count);
    return parts;
}

void CheckLines(std::string_view text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const ThemeInheritance::IniLine line = ThemeInheritance::ParseIniLine(std::string(text.substr(start, end - start)));
        if (line.section && line.key)
            std::abort();
        if (!line.key && !line.value.empty())
            std::abort();
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Root();
    const std::vector<std::string_view> parts =
        Split(std::string_view(reinterpret_cast<const char*>(data), size), 6);
    CheckLines(parts[0]);
    Write("alpha/theme.ini", parts[0]);
    Write("alpha/tokens.ini", parts[1]);
    Write("beta/theme.ini", parts[2]);
    Write("beta/base.rcss", parts[3]);
    Content::Refresh();

    const ThemeInheritance chain("Data/Interface/RmlUi/themes/alpha");
    const std::string name(parts[4]);
    if (!chain.error.empty()) {
        if (chain.GetSetting("Tokens", name) || !chain.Section("Fonts").empty() || chain.ResolveFile("base.rcss", false))
            std::abort();
    } else if (chain.Directories().empty()) {
        std::abort();
    }
    (void)chain.Section("Tokens");
    (void)chain.ResolveFile(name, true);

    const std::string sheet(parts[3]);
    const std::string substituted =
        UI::RmlBridge::SubstituteTokens(sheet, "Data/Interface/RmlUi/themes/alpha", "alpha/base.rcss");
    if (sheet.find("token(") == std::string::npos && substituted != sheet)
        std::abort();

    if (const auto depth = UI::RmlBridge::ThemedStackingDepth(chain, name); depth && !std::isfinite(*depth))
        std::abort();

    const std::string request(parts[5]);
    (void)UI::RmlBridge::ThemeDirectoryForResource(request);
    (void)UI::RmlBridge::ResolveThemeResource(request, true);
    UI::RmlBridge::ThemeFileInterface files;
    std::string out;
    (void)files.LoadFile("Data/Interface/RmlUi/themes/alpha/base.rcss", out);
    return 0;
}

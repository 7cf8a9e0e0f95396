#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>
#include <stb/stb_truetype.h>

#include "Core/Platform/WindowsCompat.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Text/Gdi/Internal/GdiObjects.h"

namespace Text::Gdi {

struct VaarGdiFace {
    std::string bytes;  // the font file; stb_truetype reads it in place
    stbtt_fontinfo info{};
    bool loaded = false;
};

const stbtt_fontinfo* FontInfoOf(const VaarGdiFace* face)
{
    return face != nullptr && face->loaded ? &face->info : nullptr;
}

namespace {

struct BundledFont {
    const char* family;
    const char* regularFile;
    const char* boldFile;
};

constexpr BundledFont kBundledFonts[] = {
    {"Liberation Sans", "fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf"},
    {"DejaVu Sans", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"},
    {"Noto Sans TC", "fonts/NotoSansTC-Regular.otf", "fonts/NotoSansTC-Bold.otf"},
    {"Noto Sans SC", "fonts/NotoSansSC-Regular.otf", "fonts/NotoSansSC-Bold.otf"},
};

constexpr const char* DefaultFamily = "DejaVu Sans";

std::string g_fontDiag;

std::map<std::pair<std::string, bool>, VaarGdiFace>& Cache()
{
    static std::map<std::pair<std::string, bool>, VaarGdiFace> s_cache;
    return s_cache;
}

void RecordFontDiag(const std::string& line)
{
    g_fontDiag += line;
    g_fontDiag += '\n';
}

const char* FileOf(const std::string& name, bool bold)
{
    if (name == "Cousine")
        return "fonts/Cousine-Regular.ttf";
    const BundledFont* chosen = &kBundledFonts[1];
    for (const BundledFont& font : kBundledFonts) {
        if (name == font.family)
            chosen = &font;
    }
    return bold ? chosen->boldFile : chosen->regularFile;
}

bool InitializeFace(VaarGdiFace& face, std::optional<std::string> bytes)
{
    if (!bytes || bytes->empty())
        return false;
    face.bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(face.bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    return offset >= 0 && stbtt_InitFont(&face.info, data, offset) != 0;
}

const VaarGdiFace* LoadFace(const std::string& name, bool bold)
{
    auto [entry, added] = Cache().try_emplace(std::pair{name, bold});
    VaarGdiFace& face = entry->second;
    if (!added)
        return face.loaded ? &face : nullptr;
    const char* path = FileOf(name, bold);
    const std::string prefix = bold ? "bold:    " : "regular: ";
    if (InitializeFace(face, Content::ReadFile(path))) {
        face.loaded = true;
        RecordFontDiag(prefix + "bundled " + path);
        return &face;
    }
    face.bytes.clear();
    face.bytes.shrink_to_fit();
    RecordFontDiag(prefix + "bundled NOT FOUND " + path);
    SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "GdiText -- bundled TTF unavailable: {}", path);
    return nullptr;
}

std::string FaceNameOf(const wchar_t* faceName)
{
    if (faceName == nullptr)
        return DefaultFamily;
    const int size = WideCharToMultiByte(0, 0, faceName, -1, nullptr, 0, nullptr, nullptr);
    std::string name(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        (void)WideCharToMultiByte(0, 0, faceName, -1, name.data(), size, nullptr, nullptr);
    if (!name.empty() && name.back() == '\0')
        name.pop_back();
    if (name.empty() || name == "Tahoma")
        return DefaultFamily;
    return name;
}

}  // namespace
}  // namespace Text::Gdi

HFONT__* CreateFontW(int height, int, int, int, int weight, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned,
                     unsigned, unsigned, const wchar_t* faceName)
{
    const Text::Gdi::VaarGdiFace* face = Text::Gdi::LoadFace(Text::Gdi::FaceNameOf(faceName), weight >= 600);
    if (face == nullptr)
        return nullptr;
    auto* font = new HFONT__;
    font->face = face;
    font->pixelHeight = height == std::numeric_limits<int>::min() || height == 0 ? 1 : std::abs(height);
    font->scale = stbtt_ScaleForPixelHeight(&face->info, static_cast<float>(font->pixelHeight));
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascender, &descender, &lineGap);
    font->ascent = static_cast<std::int32_t>(std::lround(static_cast<float>(ascender) * font->scale));
    return font;
}

std::string VaarFontDiagnostics()
{
    return Text::Gdi::g_fontDiag;
}

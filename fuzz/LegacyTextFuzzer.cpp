// Feeds arbitrary wide texts (any code unit value: nulls, controls,
// surrogates, values beyond Unicode) through the legacy text: measuring
// with the SDL_ttf implementation and with the GDI-measuring one, drawing
// into a 2D overlay recorder, CutStr, CutText3, CutText4, the label
// reduction and the row division. None may crash, read or write past an end
// or break its own promises (lines fit their slots and are terminated).
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL3_ttf/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Overlay2DRecorder.h"
#include "Render/Renderer/RendererAccess.h"
#include "Text/Gdi/GdiText.h"
#include "Text/LegacyText/CutStr.h"
#include "Text/LegacyText/StringByPixel.h"
#include "Text/LegacyText/UIRenderText.h"
#include "Text/LegacyText/UIRenderTextGdi.h"
#include "Text/LegacyText/UIRenderTextSDLTtf.h"
#include "UI/Scaling/Transform.h"

namespace {

const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

/// A renderer that only lends SDL_ttf's surface engine and two fonts.
class FontRenderer final : public vaar::IVaarRenderer {
public:
    void RenderQuad2D(std::span<const vaar::Vertex2D>, std::uint32_t) override {}
    void RenderTriangles(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void RenderQuad3D(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void RenderQuadStrip(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    void SetBlendMode(vaar::BlendMode) override {}
    void DisableBlend() override {}
    void SetDepthTest(bool) override {}
    void SetFog(const vaar::FogParams&) override {}
    void BeginScene(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void EndScene() override {}
    void Begin2DPass() override {}
    void End2DPass() override {}
    void ClearScreen() override {}
    void RenderLines(std::span<const vaar::Vertex3D>, std::uint32_t) override {}
    TTF_TextEngine* GetTextEngine() override { return engine; }
    TTF_Font* GetTtfFont() override { return regular; }
    TTF_Font* GetTtfFontBold() override { return bold; }
    int GetCachedWindowHeight() override { return 480; }

    TTF_TextEngine* engine = nullptr;
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
};

/// Takes the records and checks their text is the bytes it says.
class Records final : public Render::Renderer::IOverlay2DRecorder {
public:
    void RecordText(const Render::Renderer::RecordedText& text) override
    {
        if (text.length > 0 && (text.text == nullptr || std::strlen(text.text) != text.length))
            std::abort();
    }
    void RecordQuad(const Render::Renderer::RecordedQuad&) override {}
    void RecordBitmap(const Render::Renderer::RecordedBitmap&) override {}
};

struct Setup {
    Setup()
    {
        vaar::log::Get("render")->set_level(spdlog::level::off);
        if (!TTF_Init())
            std::abort();
        renderer.engine = TTF_CreateSurfaceTextEngine();
        renderer.regular = TTF_OpenFont((kSystemFonts / "DejaVuSans.ttf").c_str(), 16.0f);
        renderer.bold = TTF_OpenFont((kSystemFonts / "DejaVuSans-Bold.ttf").c_str(), 16.0f);
        if (renderer.engine == nullptr || renderer.regular == nullptr || renderer.bold == nullptr)
            std::abort();
        vaar::SetRendererOverride(&renderer);
        // The GDI emulation reads its fonts through the content store. The
        // working folder stays where libFuzzer keeps its corpus.
        std::string pattern = (std::filesystem::temp_directory_path() / "vaar-fuzz-text.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        const std::filesystem::path root = pattern;
        std::filesystem::create_directories(root / "fonts");
        std::filesystem::copy_file(kSystemFonts / "DejaVuSans.ttf", root / "fonts" / "DejaVuSans.ttf");
        Content::Mount(root);
        gdiFont = CreateFontW(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"DejaVu Sans");
        g_hFont = gdiFont;
        UI::Scaling::SetActiveTransform({1.6f, 1.6f, 0.0f, 0.0f, 1.6f});
        sdl = std::make_unique<CUIRenderTextSDLTtf>();
        if (!sdl->Create(nullptr))
            std::abort();
    }

    FontRenderer renderer;
    HFONT__* gdiFont = nullptr;
    std::unique_ptr<CUIRenderTextSDLTtf> sdl;
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

/// Reads little values off the front of the input.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    int Next(int low, int high)
    {
        if (m_bytes.empty())
            return low;
        const int value = low + m_bytes.front() % (high - low + 1);
        m_bytes = m_bytes.subspan(1);
        return value;
    }
    std::span<const std::uint8_t> Rest() const { return m_bytes; }

private:
    std::span<const std::uint8_t> m_bytes;
};

/// Every 4 bytes one code unit, any value; a terminator is appended.
std::wstring WideText(std::span<const std::uint8_t> bytes)
{
    std::wstring text;
    for (std::size_t i = 0; i + 4 <= bytes.size() && text.size() < 2048; i += 4) {
        std::uint32_t unit = 0;
        std::memcpy(&unit, bytes.data() + i, 4);
        // Mostly printable Latin, blanks and the odd hostile value.
        switch (unit >> 28) {
        case 0:
            unit = L'a' + unit % 26;
            break;
        case 1:
            unit = L' ';
            break;
        default:
            break;
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

/// Lines must lie inside their slots, each terminated there.
void CheckLines(const std::vector<wchar_t>& lines, int written, int maxLines, int stride)
{
    if (written < 0 || written > std::max(maxLines, 0))
        std::abort();
    for (int line = 0; line < written; ++line) {
        const wchar_t* slot = lines.data() + static_cast<std::size_t>(line) * static_cast<std::size_t>(stride);
        if (std::wmemchr(slot, L'\0', static_cast<std::size_t>(stride)) == nullptr)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Setup& setup = TheSetup();
    Reader reader(std::span<const std::uint8_t>(data, size));
    const bool useGdi = reader.Next(0, 1) == 1;
    const int maxWidth = reader.Next(-8, 400);
    const int maxLines = reader.Next(-1, 6);
    const int stride = reader.Next(1, 40);
    const int indent = reader.Next(-2, 60);
    const int headLimit = reader.Next(-3, 40);
    const int alignment = reader.Next(0, 9);
    const int length = reader.Next(-1, 60);
    const std::wstring text = WideText(reader.Rest());

    CUIRenderText& facade = CUIRenderText::GetInstance();
    CUIRenderText::SetImplementationFactory(
        useGdi ? CUIRenderText::Factory([] { return std::make_unique<Text::LegacyText::CUIRenderTextGdi>(); })
               : CUIRenderText::Factory());
    facade.Release();
    if (!facade.Create(nullptr))
        std::abort();
    facade.SetFont(g_hFont);

    // Measuring with a length that may run past the text's end.
    (void)facade.MeasureText(text.c_str(), length);
    (void)setup.sdl->MeasureText(text.c_str(), static_cast<int>(text.size()));

    {
        Records records;
        Render::Renderer::Overlay2DRecordScope scope(&records);
        tagSIZE drawn{};
        setup.sdl->RenderText(10, 10, text.c_str(), maxWidth, maxLines * 10, alignment, &drawn);
    }

    const int slots = std::max(maxLines, 0);
    std::vector<wchar_t> lines(static_cast<std::size_t>(slots) * static_cast<std::size_t>(stride), L'#');
    const int written = CutStr(text.c_str(), lines.data(), maxWidth, maxLines, stride, indent);
    CheckLines(lines, written, maxLines, stride);
    const int again = CutText3(text.c_str(), lines.data(), maxWidth, maxLines, stride, indent, 0);
    CheckLines(lines, again, maxLines, stride);

    std::vector<wchar_t> head(text.size() + 1, L'#');
    std::vector<wchar_t> tail(text.size() + 1, L'#');
    CutText4(text.c_str(), head.data(), tail.data(), headLimit);
    if (!text.empty() && text[0] != L'\0') {
        const std::size_t headLength = std::wcslen(head.data());
        if (headLength + std::wcslen(tail.data()) != std::wcslen(text.c_str()))
            std::abort();
    }

    std::vector<wchar_t> label(static_cast<std::size_t>(stride), L'#');
    (void)ReduceStringByPixel(label.data(), stride, text.c_str(), maxWidth);
    std::vector<wchar_t> rows(static_cast<std::size_t>(slots) * static_cast<std::size_t>(stride), L'#');
    (void)DivideStringByPixel(rows.data(), maxLines, stride, text.c_str(), maxWidth, (alignment & 1) != 0, L';');
    facade.Release();
    return 0;
}

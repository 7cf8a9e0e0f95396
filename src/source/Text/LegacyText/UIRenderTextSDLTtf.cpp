#include "Text/LegacyText/UIRenderTextSDLTtf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <SDL3/SDL_properties.h>
#include <SDL3_ttf/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Drawing/ColorPrimitives.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Overlay2DRecorder.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Text/AtlasTextEngine.h"
#include "Render/Text/SdlTtfFontSet.h"
#include "Text/Utf8.h"
#include "UI/Scaling/Transform.h"

namespace {

using UI::Scaling::FontRole;

/// A glyph vertex scratch larger than this is let go before a draw, so one
/// very long text keeps no large buffer alive.
constexpr std::size_t kScratchKeepBytes = 81920;

std::uint32_t Pack(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

/// Nearest integer, halves away from zero; a value that is not a number
/// or lies beyond the int range gives 0 or the range's end.
std::int32_t RoundToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -kLimit, kLimit)));
}

/// Window pixels per legacy unit, never 0 (a zero rate would divide the
/// size into infinity).
float UsableRate(float rate)
{
    return std::isfinite(rate) && rate > 0.0f ? rate : 1.0f;
}

TTF_Font* RendererFont(FontRole role)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    switch (role) {
    case FontRole::Bold:
        return renderer.GetTtfFontBold();
    case FontRole::Big:
        return renderer.GetTtfFontBig();
    case FontRole::Fixed:
        return renderer.GetTtfFontFixed();
    default:
        return renderer.GetTtfFont();
    }
}

float NoBoxScale(FontRole role, float width, float height)
{
    return UI::Scaling::FontScaleForBounds(role, UI::Scaling::GetActiveTransform(), width, height, 0.0f, 0.0f);
}

std::vector<vaar::Vertex2D>& GlyphScratch()
{
    thread_local std::vector<vaar::Vertex2D> scratch;
    return scratch;
}

void CountGlyphUploads(TTF_Text* text)
{
    const SDL_PropertiesID properties = TTF_GetTextProperties(text);
    const Sint64 uploaded = SDL_GetNumberProperty(properties, Render::Text::kUploadedGlyphCountProperty, 0);
    if (uploaded <= 0)
        return;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::GlyphUploads,
                                static_cast<std::uint32_t>(std::min<Sint64>(uploaded, 0xFFFFFFFF)));
    SDL_SetNumberProperty(properties, Render::Text::kUploadedGlyphCountProperty, 0);
}

/// Each sequence's indices as an unindexed triangle list from (ox, oy),
/// glyph positions scaled by `scale`.
void SubmitGlyphs(TTF_Text* text, float ox, float oy, float scale, std::uint32_t color)
{
    std::vector<vaar::Vertex2D>& vertices = GlyphScratch();
    if (vertices.capacity() * sizeof(vaar::Vertex2D) > kScratchKeepBytes)
        std::vector<vaar::Vertex2D>().swap(vertices);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (TTF_GPUAtlasDrawSequence* sequence = Render::Text::GetTextDrawData(text); sequence != nullptr;
         sequence = sequence->next) {
        if (sequence->num_indices <= 0 || sequence->atlas_texture == nullptr)
            continue;
        vertices.clear();
        for (int i = 0; i < sequence->num_indices; ++i) {
            const int index = sequence->indices[i];
            if (index < 0 || index >= sequence->num_vertices)
                continue;
            const SDL_FPoint& position = sequence->xy[index];
            const SDL_FPoint& uv = sequence->uv[index];
            vertices.push_back({ox + position.x * scale, oy + position.y * scale, uv.x, uv.y, color});
        }
        if (!vertices.empty())
            renderer.SubmitTextTriangles(vertices, sequence->atlas_texture, nullptr);
    }
}

}  // namespace

CUIRenderTextSDLTtf::CUIRenderTextSDLTtf() : m_cache(nullptr, kTextCacheCapacity) {}

CUIRenderTextSDLTtf::~CUIRenderTextSDLTtf() = default;

bool CUIRenderTextSDLTtf::Create(HDC__*)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    TTF_TextEngine* engine = renderer.GetTextEngine();
    if (engine == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "CUIRenderTextSDLTtf::Create -- no TTF text engine available");
        return false;
    }
    TTF_Font* font = renderer.GetTtfFont();
    if (font == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "CUIRenderTextSDLTtf::Create -- no TTF font available");
        return false;
    }
    m_font = font;
    m_cache.Reset(engine);
    return true;
}

void CUIRenderTextSDLTtf::Release()
{
    m_cache.Reset(nullptr);
    m_font = nullptr;
    m_role = FontRole::Regular;
}

void CUIRenderTextSDLTtf::SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    m_textColor = Pack(red, green, blue, alpha);
}

void CUIRenderTextSDLTtf::SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    m_bgColor = Pack(red, green, blue, alpha);
}

void CUIRenderTextSDLTtf::SetFont(HFONT__* font)
{
    m_role = static_cast<FontRole>(Core::LegacyFonts::RoleOfHandle(font));
    m_font = RendererFont(m_role);
}

TTF_Font* CUIRenderTextSDLTtf::FontInUse() const
{
    return m_font != nullptr ? m_font : vaar::GetRenderer().GetTtfFont();
}

tagSIZE CUIRenderTextSDLTtf::MeasureText(const wchar_t* text, int length) const
{
    if (text == nullptr || length < 1)
        return {0, 0};
    TTF_Font* font = FontInUse();
    if (font == nullptr)
        return {0, 0};
    // Up to `length` characters, but never past the text's own end.
    std::size_t count = 0;
    while (count < static_cast<std::size_t>(length) && text[count] != L'\0')
        ++count;
    m_measureWide.assign(text, count);
    vaar_wchar_to_utf8(m_measureWide.c_str(), m_measureUtf8);
    const Render::Text::PreparedText prepared = m_cache.Prepare(font, m_measureUtf8);
    if (prepared.text == nullptr)
        return {0, 0};
    const auto width = static_cast<float>(prepared.width);
    const auto height = static_cast<float>(prepared.height);
    const float scale = NoBoxScale(m_role, width, height);
    return {RoundToInt(width * scale / UsableRate(g_fScreenRate_x)),
            RoundToInt(height * scale / UsableRate(g_fScreenRate_y))};
}

void CUIRenderTextSDLTtf::RenderText(int x, int y, const wchar_t* text, int boxWidth, int boxHeight, int alignment,
                                     tagSIZE* size)
{
    if (text == nullptr || text[0] == L'\0')
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    TTF_Font* font = FontInUse();
    if (renderer.GetTextEngine() == nullptr || font == nullptr)
        return;
    vaar_wchar_to_utf8(text, m_drawUtf8);
    if (m_drawUtf8.empty())
        return;
    Render::Text::PreparedText prepared = m_cache.Prepare(font, m_drawUtf8);
    if (prepared.text == nullptr)
        return;

    const UI::Scaling::Transform transform = UI::Scaling::GetActiveTransform();
    const float boxPixelsWidth = boxWidth > 0 ? static_cast<float>(boxWidth) * transform.scaleX : 0.0f;
    const float boxPixelsHeight = boxHeight > 0 ? static_cast<float>(boxHeight) * transform.scaleY : 0.0f;
    const auto width = static_cast<float>(prepared.width);
    const auto height = static_cast<float>(prepared.height);
    const float scale =
        UI::Scaling::FontScaleForBounds(m_role, transform, width, height, boxPixelsWidth, boxPixelsHeight);
    const float scaledWidth = width * scale;
    const float scaledHeight = height * scale;

    float sx = ConvertPositionX(static_cast<float>(x));
    const float sy = ConvertPositionY(static_cast<float>(y));
    float bw = ConvertX(static_cast<float>(boxWidth));
    float bh = ConvertY(static_cast<float>(boxHeight));
    if (bw == 0.0f)
        bw = scaledWidth;
    if (bh == 0.0f)
        bh = scaledHeight;

    float offset = 0.0f;
    switch (alignment) {
    case 8:
        sx -= bw / 2.0f;
        [[fallthrough]];
    case 3:
        offset = scaledWidth < bw ? (bw - scaledWidth) / 2.0f : 0.0f;
        break;
    case 7:
        sx -= bw;
        [[fallthrough]];
    case 4:
        offset = scaledWidth < bw ? bw - scaledWidth : 0.0f;
        break;
    default:
        break;
    }

    if (size != nullptr)
        *size = {RoundToInt(scaledWidth / UsableRate(transform.scaleX)),
                 RoundToInt(scaledHeight / UsableRate(transform.scaleY))};

    if (Render::Renderer::IOverlay2DRecorder* recorder = Render::Renderer::ActiveOverlay2DRecorder()) {
        Render::Renderer::RecordedText record;
        record.x = sx;
        record.y = sy;
        record.width = bw;
        record.height = bh;
        record.background = m_bgColor;
        record.blend = CurrentRecordedBlend();
        record.textX = sx + offset;
        record.fontSize = static_cast<float>(UI::Scaling::CachedFontPointSize(m_role)) * scale;
        record.textHeight = scaledHeight;
        record.bold = m_role == FontRole::Bold;
        record.color = m_textColor;
        record.length = m_drawUtf8.size();
        record.text = m_drawUtf8.c_str();
        recorder->RecordText(record);
        return;
    }

    const auto windowHeight = static_cast<float>(renderer.GetCachedWindowHeight());
    if (!(windowHeight > 0.0f))
        return;
    // The 2D pass has its origin at the window's bottom-left.
    const float top = windowHeight - sy;
    if ((m_bgColor >> 24) != 0) {
        const vaar::Vertex2D background[4] = {{sx, top, 0.0f, 0.0f, m_bgColor},
                                              {sx, top - bh, 0.0f, 0.0f, m_bgColor},
                                              {sx + bw, top - bh, 0.0f, 0.0f, m_bgColor},
                                              {sx + bw, top, 0.0f, 0.0f, m_bgColor}};
        renderer.RenderQuad2D(background, 0);
    }
    CountGlyphUploads(prepared.text);
    const float lift = static_cast<float>(Render::Text::LayoutLift(font)) * scale;
    SubmitGlyphs(prepared.text, sx + offset, top + lift, scale, m_textColor);
}

float CUIRenderTextSDLTtf::LineHeightPx(FontRole role)
{
    TTF_Font* font = role == FontRole::Regular ? nullptr : RendererFont(role);
    if (font == nullptr)
        font = vaar::GetRenderer().GetTtfFont();
    if (font == nullptr)
        return 0.0f;
    return static_cast<float>(TTF_GetFontHeight(font)) * NoBoxScale(role, 0.0f, 0.0f);
}

int CUIRenderTextSDLTtf::LineHeight(FontRole role)
{
    return RoundToInt(LineHeightPx(role) / UsableRate(g_fScreenRate_y));
}

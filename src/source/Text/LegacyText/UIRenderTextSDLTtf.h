#pragma once
// The legacy text implementation that draws with the renderer's TrueType
// fonts through SDL_ttf's GPU text engine.
//
// Texts are measured and drawn through a cache of laid-out texts (256 of
// them), so per-frame labels are laid out once. A text is drawn at the
// size of its role under the active UI transform, shrunk to fit its box,
// never below the role's minimum point size (the fonts are open at the
// largest size, so text is only ever scaled down). With a 2D overlay
// recorder active a text becomes a record instead. The implementation
// keeps the fonts it took: the shell releases it before the renderer
// reloads its fonts and creates it again after. Main thread only.

#include <cstdint>
#include <string>

#include "Render/Text/SdlTtfTextCache.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Scaling/FontSizes.h"

struct TTF_Font;

class CUIRenderTextSDLTtf final : public IUIRenderText {
public:
    static constexpr std::size_t kTextCacheCapacity = 256;

    CUIRenderTextSDLTtf();
    ~CUIRenderTextSDLTtf() override;
    CUIRenderTextSDLTtf(const CUIRenderTextSDLTtf&) = delete;
    CUIRenderTextSDLTtf& operator=(const CUIRenderTextSDLTtf&) = delete;

    /// Takes the renderer's text engine and regular font; false, with an
    /// error on "render", when either is missing.
    bool Create(HDC__* dc) override;
    void Release() override;
    [[nodiscard]] std::uint32_t GetTextColor() const override { return m_textColor; }
    [[nodiscard]] std::uint32_t GetBgColor() const override { return m_bgColor; }
    void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) override;
    void SetTextColor(std::uint32_t color) override { m_textColor = color; }
    void SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) override;
    void SetBgColor(std::uint32_t color) override { m_bgColor = color; }
    void SetFont(HFONT__* font) override;
    /// The size of the text up to `length` characters or its first null;
    /// {0, 0} when there is nothing to measure (a code point that is not
    /// Unicode makes the whole text nothing).
    [[nodiscard]] tagSIZE MeasureText(const wchar_t* text, int length) const override;
    /// Draws a null-terminated text at (x, y) in legacy UI units inside a
    /// box (0: as large as the text) with an alignment: 3 centred in a box
    /// starting at x, 8 centred on x, 4 right-aligned in a box starting at
    /// x, 7 ending at x, any other left. A background colour with a
    /// non-zero alpha fills the box first. `size` receives the drawn size.
    void RenderText(int x, int y, const wchar_t* text, int boxWidth, int boxHeight, int alignment,
                    tagSIZE* size) override;

    /// The line height of a role in window pixels, 0 without a font.
    [[nodiscard]] static float LineHeightPx(UI::Scaling::FontRole role);
    /// The same in legacy UI units, rounded.
    [[nodiscard]] static int LineHeight(UI::Scaling::FontRole role);

    [[nodiscard]] UI::Scaling::FontRole Role() const { return m_role; }
    [[nodiscard]] std::size_t CachedTexts() const { return m_cache.Size(); }

private:
    [[nodiscard]] TTF_Font* FontInUse() const;

    std::uint32_t m_textColor = 0xFFFFFFFFu;
    std::uint32_t m_bgColor = 0;
    TTF_Font* m_font = nullptr;
    UI::Scaling::FontRole m_role = UI::Scaling::FontRole::Regular;
    mutable Render::Text::SdlTtfTextCache m_cache;
    std::string m_drawUtf8;
    mutable std::wstring m_measureWide;
    mutable std::string m_measureUtf8;
};

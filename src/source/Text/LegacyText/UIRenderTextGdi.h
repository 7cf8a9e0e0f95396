#pragma once
// The legacy text implementation that measures with the GDI text emulation
// in the selected legacy font. It draws nothing: drawing belongs to the
// renderer's text engine, which registers its own implementation with
// CUIRenderText::SetImplementationFactory.

#include <cstdint>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Text/LegacyText/UIRenderText.h"

namespace Text::LegacyText {

class CUIRenderTextGdi final : public IUIRenderText {
public:
    /// Always succeeds: the fonts are the legacy handles, read at each use.
    bool Create(HDC__* dc) override;
    void Release() override;
    [[nodiscard]] std::uint32_t GetTextColor() const override { return m_textColor; }
    [[nodiscard]] std::uint32_t GetBgColor() const override { return m_bgColor; }
    void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) override;
    void SetTextColor(std::uint32_t color) override { m_textColor = color; }
    void SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) override;
    void SetBgColor(std::uint32_t color) override { m_bgColor = color; }
    void SetFont(HFONT__* font) override;
    /// Measures in the role's current legacy font, else g_hFont, then
    /// scales by TextScaleOf(role), rounding halves away from zero. {0, 0}
    /// without a font, for an empty text, or for a text holding a code
    /// point that is not Unicode (a surrogate or above U+10FFFF). The text
    /// ends at its first null character within `length`.
    [[nodiscard]] tagSIZE MeasureText(const wchar_t* text, int length) const override;
    /// Only fills `size` with the measured size of the whole text.
    void RenderText(int x, int y, const wchar_t* text, int boxWidth, int boxHeight, int alignment,
                    tagSIZE* size) override;

    [[nodiscard]] Core::LegacyFonts::FontRole Role() const { return m_role; }

private:
    std::uint32_t m_textColor = 0xFFFFFFFFu;
    std::uint32_t m_bgColor = 0;
    Core::LegacyFonts::FontRole m_role = Core::LegacyFonts::FontRole::Regular;
};

}  // namespace Text::LegacyText

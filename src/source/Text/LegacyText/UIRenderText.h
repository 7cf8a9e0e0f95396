#pragma once
// The legacy text object: colours, one of the four legacy font roles, text
// measuring and drawing in legacy UI units.
//
// Workflow: the shell creates the facade's implementation once the fonts
// exist (Create with g_hDC) and selects g_hFont; text code picks a colour
// and a font handle and measures or draws. Around a font rebuild the shell
// releases the implementation and creates it again, so nothing made with
// the old fonts survives. Without an implementation every call is a
// harmless no-op answering zeros. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "Text/Gdi/GdiText.h"

/// What a legacy text implementation does. Colours are packed red in the
/// lowest byte, then green, blue and alpha in the highest.
class IUIRenderText {
public:
    virtual ~IUIRenderText() = default;

    /// Takes the fonts it needs; false when it cannot work.
    virtual bool Create(HDC__* dc) = 0;
    /// Forgets everything made with the current fonts and the font choice.
    virtual void Release() = 0;
    [[nodiscard]] virtual std::uint32_t GetTextColor() const = 0;
    [[nodiscard]] virtual std::uint32_t GetBgColor() const = 0;
    virtual void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) = 0;
    virtual void SetTextColor(std::uint32_t color) = 0;
    virtual void SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) = 0;
    virtual void SetBgColor(std::uint32_t color) = 0;
    /// Selects the role of a legacy font handle (compared with g_hFont and
    /// its siblings; any other handle is the regular role).
    virtual void SetFont(HFONT__* font) = 0;
    /// The size of the first `length` characters in legacy UI units; {0, 0}
    /// for a null text, a length below 1 or a text that cannot be measured.
    [[nodiscard]] virtual tagSIZE MeasureText(const wchar_t* text, int length) const = 0;
    /// Draws a null-terminated text at (x, y) inside an optional box; `size`
    /// (may be null) receives the drawn size in legacy UI units.
    virtual void RenderText(int x, int y, const wchar_t* text, int boxWidth, int boxHeight, int alignment,
                            tagSIZE* size) = 0;
};

/// The process-wide legacy text facade.
class CUIRenderText {
public:
    using Factory = std::function<std::unique_ptr<IUIRenderText>()>;

    /// The facade, made on first use and destroyed at exit.
    static CUIRenderText& GetInstance();

    /// Replaces what Create makes (tests install the implementation that
    /// measures with the GDI text emulation, or one of their own); null
    /// returns to CUIRenderTextSDLTtf, which draws with the renderer's fonts.
    static void SetImplementationFactory(Factory factory);

    CUIRenderText() = default;
    CUIRenderText(const CUIRenderText&) = delete;
    CUIRenderText& operator=(const CUIRenderText&) = delete;
    virtual ~CUIRenderText();

    /// True at once when an implementation exists; else makes one and keeps
    /// it when its Create succeeds.
    bool Create(HDC__* dc);
    /// Destroys the implementation.
    void Release();
    [[nodiscard]] bool HasImplementation() const { return m_implementation != nullptr; }

    [[nodiscard]] std::uint32_t GetTextColor() const;
    [[nodiscard]] std::uint32_t GetBgColor() const;
    void SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
    void SetTextColor(std::uint32_t color);
    void SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
    void SetBgColor(std::uint32_t color);
    void SetFont(HFONT__* font);
    [[nodiscard]] tagSIZE MeasureText(const wchar_t* text, int length) const;
    void RenderText(int x, int y, const wchar_t* text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                    tagSIZE* size = nullptr);

private:
    std::unique_ptr<IUIRenderText> m_implementation;
};

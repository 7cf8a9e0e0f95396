#pragma once
// A legacy text implementation whose every character is 10 units wide and
// 16 high, installed on the facade for the life of the object, so that
// cutting can be checked against widths computed by hand.

#include <memory>
#include <string>
#include <vector>

#include "Text/LegacyText/UIRenderText.h"

namespace vaar::test {

class FixedWidthText final : public IUIRenderText {
public:
    static constexpr int kCharacterWidth = 10;

    explicit FixedWidthText(std::vector<std::wstring>* measured) : m_measured(measured) {}

    bool Create(HDC__*) override { return true; }
    void Release() override {}
    std::uint32_t GetTextColor() const override { return 0; }
    std::uint32_t GetBgColor() const override { return 0; }
    void SetTextColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetTextColor(std::uint32_t) override {}
    void SetBgColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetBgColor(std::uint32_t) override {}
    void SetFont(HFONT__*) override {}
    tagSIZE MeasureText(const wchar_t* text, int length) const override
    {
        if (text == nullptr || length < 1)
            return {0, 0};
        if (m_measured != nullptr)
            m_measured->emplace_back(text, static_cast<std::size_t>(length));
        return {length * kCharacterWidth, 16};
    }
    void RenderText(int, int, const wchar_t*, int, int, int, tagSIZE*) override {}

private:
    std::vector<std::wstring>* m_measured;
};

/// Installs FixedWidthText as the facade's implementation while it lives.
class ScopedFixedWidthText {
public:
    ScopedFixedWidthText()
    {
        CUIRenderText::SetImplementationFactory([this] { return std::make_unique<FixedWidthText>(&measured); });
        CUIRenderText::GetInstance().Release();
        (void)CUIRenderText::GetInstance().Create(nullptr);
    }
    ~ScopedFixedWidthText()
    {
        CUIRenderText::GetInstance().Release();
        CUIRenderText::SetImplementationFactory(nullptr);
    }
    ScopedFixedWidthText(const ScopedFixedWidthText&) = delete;
    ScopedFixedWidthText& operator=(const ScopedFixedWidthText&) = delete;

    std::vector<std::wstring> measured;  // every text measured, in order
};

}  // namespace vaar::test

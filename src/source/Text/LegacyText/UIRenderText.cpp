#include "Text/LegacyText/UIRenderText.h"

#include <utility>

#include "Text/LegacyText/UIRenderTextSDLTtf.h"

namespace {

CUIRenderText::Factory& RegisteredFactory()
{
    static CUIRenderText::Factory s_factory;
    return s_factory;
}

}  // namespace

CUIRenderText& CUIRenderText::GetInstance()
{
    static CUIRenderText s_instance;
    return s_instance;
}

void CUIRenderText::SetImplementationFactory(Factory factory)
{
    RegisteredFactory() = std::move(factory);
}

CUIRenderText::~CUIRenderText() = default;

bool CUIRenderText::Create(HDC__* dc)
{
    if (m_implementation != nullptr)
        return true;
    const Factory& factory = RegisteredFactory();
    std::unique_ptr<IUIRenderText> implementation =
        factory ? factory() : std::make_unique<CUIRenderTextSDLTtf>();
    if (implementation == nullptr || !implementation->Create(dc))
        return false;
    m_implementation = std::move(implementation);
    return true;
}

void CUIRenderText::Release()
{
    if (m_implementation != nullptr)
        m_implementation->Release();
    m_implementation.reset();
}

std::uint32_t CUIRenderText::GetTextColor() const
{
    return m_implementation != nullptr ? m_implementation->GetTextColor() : 0;
}

std::uint32_t CUIRenderText::GetBgColor() const
{
    return m_implementation != nullptr ? m_implementation->GetBgColor() : 0;
}

void CUIRenderText::SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    if (m_implementation != nullptr)
        m_implementation->SetTextColor(red, green, blue, alpha);
}

void CUIRenderText::SetTextColor(std::uint32_t color)
{
    if (m_implementation != nullptr)
        m_implementation->SetTextColor(color);
}

void CUIRenderText::SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    if (m_implementation != nullptr)
        m_implementation->SetBgColor(red, green, blue, alpha);
}

void CUIRenderText::SetBgColor(std::uint32_t color)
{
    if (m_implementation != nullptr)
        m_implementation->SetBgColor(color);
}

void CUIRenderText::SetFont(HFONT__* font)
{
    if (m_implementation != nullptr)
        m_implementation->SetFont(font);
}

tagSIZE CUIRenderText::MeasureText(const wchar_t* text, int length) const
{
    return m_implementation != nullptr ? m_implementation->MeasureText(text, length) : tagSIZE{0, 0};
}

void CUIRenderText::RenderText(int x, int y, const wchar_t* text, int boxWidth, int boxHeight, int alignment,
                               tagSIZE* size)
{
    if (m_implementation != nullptr)
        m_implementation->RenderText(x, y, text, boxWidth, boxHeight, alignment, size);
}

#include "Text/LegacyText/UIRenderText.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Support/FontDataRoot.h"
#include "Text/LegacyText/StringByPixel.h"
#include "Text/LegacyText/TextScale.h"
#include "Text/LegacyText/UIRenderTextGdi.h"

namespace {

using Core::LegacyFonts::FontRole;

tagSIZE GdiSize(HFONT__* font, const wchar_t* text, int count)
{
    HDC__* dc = CreateCompatibleDC(nullptr);
    (void)SelectObject(dc, font);
    tagSIZE size{0, 0};
    EXPECT_EQ(GetTextExtentPoint32W(dc, text, count, &size), 1);
    (void)DeleteDC(dc);
    return size;
}

HFONT__* MakeFont(int height, int weight, const wchar_t* face)
{
    return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

class FailingText final : public IUIRenderText {
public:
    bool Create(HDC__*) override { return false; }
    void Release() override {}
    std::uint32_t GetTextColor() const override { return 7; }
    std::uint32_t GetBgColor() const override { return 7; }
    void SetTextColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetTextColor(std::uint32_t) override {}
    void SetBgColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetBgColor(std::uint32_t) override {}
    void SetFont(HFONT__*) override {}
    tagSIZE MeasureText(const wchar_t*, int) const override { return {7, 7}; }
    void RenderText(int, int, const wchar_t*, int, int, int, tagSIZE*) override {}
};

class UIRenderTextFacadeTest : public testing::Test {
protected:
    void SetUp() override { CUIRenderText::GetInstance().Release(); }
    void TearDown() override
    {
        CUIRenderText::GetInstance().Release();
        CUIRenderText::SetImplementationFactory(nullptr);
    }
};

TEST_F(UIRenderTextFacadeTest, WithoutAnImplementationEveryCallAnswersZero)
{
    CUIRenderText& text = CUIRenderText::GetInstance();
    EXPECT_FALSE(text.HasImplementation());
    text.SetTextColor(0x11223344u);
    text.SetBgColor(1, 2, 3, 4);
    text.SetFont(nullptr);
    EXPECT_EQ(text.GetTextColor(), 0u);
    EXPECT_EQ(text.GetBgColor(), 0u);
    const tagSIZE size = text.MeasureText(L"abc", 3);
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
    tagSIZE drawn{-1, -1};
    text.RenderText(0, 0, L"abc", 0, 0, 1, &drawn);
    EXPECT_EQ(drawn.cx, -1);
}

TEST_F(UIRenderTextFacadeTest, AnImplementationThatFailsToCreateIsNotKept)
{
    int made = 0;
    CUIRenderText::SetImplementationFactory([&made] {
        ++made;
        return std::make_unique<FailingText>();
    });
    CUIRenderText& text = CUIRenderText::GetInstance();
    EXPECT_FALSE(text.Create(nullptr));
    EXPECT_FALSE(text.HasImplementation());
    EXPECT_EQ(text.MeasureText(L"abc", 3).cx, 0);
    EXPECT_FALSE(text.Create(nullptr));
    EXPECT_EQ(made, 2);

    CUIRenderText::SetImplementationFactory([] { return std::unique_ptr<IUIRenderText>(); });
    EXPECT_FALSE(text.Create(nullptr));
}

TEST_F(UIRenderTextFacadeTest, CreateKeepsTheImplementationItHasUntilReleased)
{
    int made = 0;
    CUIRenderText::SetImplementationFactory([&made] {
        ++made;
        return std::make_unique<Text::LegacyText::CUIRenderTextGdi>();
    });
    CUIRenderText& text = CUIRenderText::GetInstance();
    ASSERT_TRUE(text.Create(nullptr));
    text.SetTextColor(10, 20, 30, 40);
    ASSERT_TRUE(text.Create(nullptr));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(text.GetTextColor(), 0x281E140Au);
    text.Release();
    EXPECT_FALSE(text.HasImplementation());
    ASSERT_TRUE(text.Create(nullptr));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(text.GetTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(text.GetBgColor(), 0u);
    text.SetBgColor(0x01000000u);
    EXPECT_EQ(text.GetBgColor(), 0x01000000u);
}

// The legacy fonts of the four roles, made from the DejaVu fonts, in the
// globals while the fixture lives.
class UIRenderTextGdiTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!vaar::test::FontDataRoot::Available())
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        g_hFont = MakeFont(16, 400, L"DejaVu Sans");
        g_hFontBold = MakeFont(16, 600, L"DejaVu Sans");
        g_hFontBig = MakeFont(32, 600, L"DejaVu Sans");
        g_hFixFont = MakeFont(18, 400, L"Cousine");
        for (HFONT__* font : {g_hFont, g_hFontBold, g_hFontBig, g_hFixFont})
            ASSERT_NE(font, nullptr);
        CUIRenderText::SetImplementationFactory([] { return std::make_unique<Text::LegacyText::CUIRenderTextGdi>(); });
    }
    void TearDown() override
    {
        Text::LegacyText::SetTextScaleProvider(nullptr);
        CUIRenderText::GetInstance().Release();
        CUIRenderText::SetImplementationFactory(nullptr);
        for (HFONT__** font : {&g_hFont, &g_hFontBold, &g_hFontBig, &g_hFixFont}) {
            if (*font != nullptr)
                (void)DeleteObject(*font);
            *font = nullptr;
        }
    }

    vaar::test::FontDataRoot m_root;
    Text::LegacyText::CUIRenderTextGdi m_text;
};

TEST_F(UIRenderTextGdiTest, EachHandleMeasuresInItsRolesFont)
{
    const wchar_t* sample = L"Legacy text";
    struct Selection {
        const char* name;
        HFONT__* selected;
        FontRole role;
        HFONT__* measuredWith;
    };
    HFONT__* stranger = MakeFont(40, 400, L"DejaVu Sans");
    ASSERT_NE(stranger, nullptr);
    const Selection selections[] = {
        {"regular", g_hFont, FontRole::Regular, g_hFont},
        {"bold", g_hFontBold, FontRole::Bold, g_hFontBold},
        {"big", g_hFontBig, FontRole::Big, g_hFontBig},
        {"fixed", g_hFixFont, FontRole::Fixed, g_hFixFont},
        {"null", nullptr, FontRole::Regular, g_hFont},
        {"a handle of no role", stranger, FontRole::Regular, g_hFont},
    };
    for (const Selection& selection : selections) {
        m_text.SetFont(selection.selected);
        EXPECT_EQ(m_text.Role(), selection.role) << selection.name;
        const tagSIZE expected = GdiSize(selection.measuredWith, sample, 11);
        const tagSIZE measured = m_text.MeasureText(sample, 11);
        EXPECT_EQ(measured.cx, expected.cx) << selection.name;
        EXPECT_EQ(measured.cy, expected.cy) << selection.name;
    }
    // The roles really are different fonts.
    EXPECT_LT(GdiSize(g_hFont, sample, 11).cx, GdiSize(g_hFontBig, sample, 11).cx);
    (void)DeleteObject(stranger);
}

TEST_F(UIRenderTextGdiTest, MeasuresOnlyTheGivenLengthUpToANull)
{
    const tagSIZE three = m_text.MeasureText(L"abcdef", 3);
    EXPECT_EQ(three.cx, GdiSize(g_hFont, L"abc", 3).cx);
    const tagSIZE stopped = m_text.MeasureText(L"abc\0def", 7);
    EXPECT_EQ(stopped.cx, three.cx);
    for (int length : {0, -1}) {
        const tagSIZE none = m_text.MeasureText(L"abc", length);
        EXPECT_EQ(none.cx, 0);
        EXPECT_EQ(none.cy, 0);
    }
    EXPECT_EQ(m_text.MeasureText(nullptr, 3).cx, 0);
    EXPECT_EQ(m_text.MeasureText(L"\0abc", 4).cy, 0);
}

TEST_F(UIRenderTextGdiTest, ATextWithACodePointOutsideUnicodeMeasuresNothing)
{
    for (wchar_t bad : {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDFFF), static_cast<wchar_t>(0x110000)}) {
        const wchar_t text[] = {L'a', bad, L'b', L'\0'};
        const tagSIZE size = m_text.MeasureText(text, 3);
        EXPECT_EQ(size.cx, 0) << static_cast<unsigned>(bad);
        EXPECT_EQ(size.cy, 0) << static_cast<unsigned>(bad);
    }
    const wchar_t highest[] = {L'a', static_cast<wchar_t>(0x10FFFF), L'\0'};
    EXPECT_GT(m_text.MeasureText(highest, 2).cx, 0);
}

TEST_F(UIRenderTextGdiTest, ARoleWithoutItsFontMeasuresInTheRegularOneAndNoFontMeasuresNothing)
{
    HFONT__* big = g_hFontBig;
    m_text.SetFont(big);
    g_hFontBig = nullptr;
    EXPECT_EQ(m_text.MeasureText(L"abc", 3).cx, GdiSize(g_hFont, L"abc", 3).cx);
    HFONT__* regular = g_hFont;
    g_hFont = nullptr;
    EXPECT_EQ(m_text.MeasureText(L"abc", 3).cx, 0);
    g_hFont = regular;
    g_hFontBig = big;
}

TEST_F(UIRenderTextGdiTest, TheUiScaleTurnsPixelsIntoLegacyUnits)
{
    const tagSIZE pixels = GdiSize(g_hFontBold, L"Scaled", 6);
    FontRole asked = FontRole::Regular;
    Text::LegacyText::SetTextScaleProvider([&asked](FontRole role) {
        asked = role;
        return Text::LegacyText::TextScale{0.75f, 1.6f, 1.2f};
    });
    m_text.SetFont(g_hFontBold);
    const tagSIZE measured = m_text.MeasureText(L"Scaled", 6);
    EXPECT_EQ(asked, FontRole::Bold);
    EXPECT_EQ(measured.cx, std::lround(pixels.cx * 0.75 / 1.6));
    EXPECT_EQ(measured.cy, std::lround(pixels.cy * 0.75 / 1.2));

    // An answer that would divide by zero or go negative counts as 1.
    Text::LegacyText::SetTextScaleProvider(
        [](FontRole) { return Text::LegacyText::TextScale{-1.0f, 0.0f, std::nanf("")}; });
    EXPECT_EQ(m_text.MeasureText(L"Scaled", 6).cx, pixels.cx);
}

TEST_F(UIRenderTextGdiTest, RenderTextReportsTheMeasuredSizeOfTheWholeText)
{
    tagSIZE size{-1, -1};
    m_text.RenderText(10, 20, L"Drawn", 0, 0, 1, &size);
    EXPECT_EQ(size.cx, GdiSize(g_hFont, L"Drawn", 5).cx);
    tagSIZE untouched{-1, -1};
    m_text.RenderText(10, 20, L"", 0, 0, 1, &untouched);
    EXPECT_EQ(untouched.cx, -1);
}

TEST_F(UIRenderTextGdiTest, DividedRowsAreNarrowerThanTheWidthAndKeepEveryCharacter)
{
    CUIRenderText& text = CUIRenderText::GetInstance();
    ASSERT_TRUE(text.Create(nullptr));
    text.SetFont(g_hFont);
    const std::wstring source = L"The quick brown fox jumps over the lazy dog;Pack my box";
    constexpr int kRows = 12;
    constexpr int kRowWidth = 40;
    const int width = text.MeasureText(L"The quick", 9).cx + 6;
    wchar_t rows[kRows][kRowWidth] = {};
    const int written = DivideStringByPixel(&rows[0][0], kRows, kRowWidth, source.c_str(), width, true, L';');
    ASSERT_GT(written, 3);
    EXPECT_EQ(std::wstring(rows[0]), L" The");
    std::wstring joined;
    for (int row = 0; row < written; ++row) {
        const std::wstring line = rows[row];
        EXPECT_LT(text.MeasureText(line.c_str(), static_cast<int>(line.size())).cx, width - 5) << "row " << row;
        joined += line;
    }
    EXPECT_EQ(joined, L" The quick brown fox jumps over the lazy dog Pack my box");
}

TEST_F(UIRenderTextGdiTest, AReducedLabelIsNoWiderThanTheWidthLessSixBeforeItsDots)
{
    CUIRenderText& text = CUIRenderText::GetInstance();
    ASSERT_TRUE(text.Create(nullptr));
    text.SetFont(g_hFontBold);
    const wchar_t* label = L"A quest subject that is far too long";
    constexpr int kWidth = 150;
    wchar_t out[64] = {};
    ASSERT_EQ(ReduceStringByPixel(out, 64, label, kWidth), 1);
    std::wstring reduced = out;
    ASSERT_GE(reduced.size(), 3u);
    ASSERT_EQ(reduced.substr(reduced.size() - 3), L"...");
    const std::wstring kept = reduced.substr(0, reduced.size() - 3);
    EXPECT_EQ(std::wstring(label).rfind(kept, 0), 0u);
    EXPECT_LE(text.MeasureText(kept.c_str(), static_cast<int>(kept.size())).cx, kWidth - 6);
    const std::wstring longer(label, kept.size() + 1);
    EXPECT_GT(text.MeasureText(longer.c_str(), static_cast<int>(longer.size())).cx, kWidth - 6);
}

}  // namespace

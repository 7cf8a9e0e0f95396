#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Render/RmlUi/Bridge/Controls/NumericInputFilter.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementFormControlInput.h"

namespace {

namespace Bridge = UI::RmlBridge;

class NumericInputFilterTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "body { font-family: DejaVu Sans; font-size: 13px; width: 400px; }");
        Theme("legacy", "fields.rml",
              bridge_test::Document("<input id=\"count\" type=\"text\" class=\"text-field--numeric\"/>"
                                    "<input id=\"name\" type=\"text\"/>"));
        Activate("legacy");
        StartRuntime();
        m_document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/fields.rml");
        ASSERT_NE(m_document, nullptr);
        m_document->Show();
        Bridge::AttachNumericInputFilter(m_document);
        Main()->Update();
    }

    /// Types `texts` one input event each into the field and returns its value.
    std::string Type(const char* id, const std::vector<const char*>& texts)
    {
        auto* field = dynamic_cast<Rml::ElementFormControlInput*>(m_document->GetElementById(id));
        EXPECT_NE(field, nullptr);
        if (field == nullptr)
            return {};
        field->Focus();
        for (const char* text : texts)
            (void)Main()->ProcessTextInput(text);
        return field->GetValue();
    }

    Rml::ElementDocument* m_document = nullptr;
};

struct TypingCase {
    const char* name;
    std::vector<const char*> texts;
    const char* expected;
};

class NumericFieldTyping : public NumericInputFilterTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NumericFieldTyping, KeepsOnlyWholeDigitInputs)
{
    const TypingCase& c = GetParam();
    EXPECT_EQ(Type("count", c.texts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumericFieldTyping,
    ::testing::Values(TypingCase{"Digit", {"5"}, "5"}, TypingCase{"Letter", {"a"}, ""},
                      TypingCase{"PasteWithLetterRefusedWhole", {"12a"}, ""},
                      TypingCase{"DigitsAroundRefusals", {"1", "x", "23", "-", ".", " ", "4"}, "1234"},
                      TypingCase{"MultiByteCharacter", {"7", "\xC3\xA9"}, "7"},
                      TypingCase{"SignAndPoint", {"-5", "1.5"}, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NumericInputFilterTest, FieldsWithoutTheClassAreUntouched)
{
    EXPECT_EQ(Type("name", {"12a", "-"}), "12a-");
    EXPECT_EQ(Type("count", {"9"}), "9");
}

TEST_F(NumericInputFilterTest, AttachingTwiceOrToNothingIsHarmless)
{
    Bridge::AttachNumericInputFilter(nullptr);
    Bridge::AttachNumericInputFilter(m_document);
    EXPECT_EQ(Type("count", {"3", "b"}), "3");
}

TEST(KeepDigitsOnly, StripsEveryNonDigitByte)
{
    EXPECT_EQ(Bridge::KeepDigitsOnly("1,234 units"), "1234");
    EXPECT_EQ(Bridge::KeepDigitsOnly(""), "");
    EXPECT_EQ(Bridge::KeepDigitsOnly("none"), "");
    EXPECT_EQ(Bridge::KeepDigitsOnly("-0.5\xC3\xA9" "9"), "059");
}

}  // namespace

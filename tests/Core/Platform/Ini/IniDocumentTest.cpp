#include "Core/Platform/Ini/IniDocument.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using Core::Platform::IniDocument;

struct GetCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // null: absent
};

void PrintTo(const GetCase& c, std::ostream* os) { *os << c.name; }

class IniDocumentGetTest : public ::testing::TestWithParam<GetCase> {};

TEST_P(IniDocumentGetTest, FindsTheValue)
{
    const GetCase& c = GetParam();
    const auto value = IniDocument::Parse(c.text).Get(c.section, c.key);
    if (c.expected == nullptr) {
        EXPECT_FALSE(value.has_value()) << "input: " << c.text << " got: " << value.value_or("");
    } else {
        ASSERT_TRUE(value.has_value()) << "input: " << c.text;
        EXPECT_EQ(*value, c.expected) << "input: " << c.text;
    }
}

const GetCase kGetCases[] = {
    {"Plain", "[Audio]\nSoundVolume=7\n", "Audio", "SoundVolume", "7"},
    {"BlanksTrimmed", "  [ Audio ]  \n  SoundVolume  =  7 \t\n", "Audio", "SoundVolume", "7"},
    {"CaseIgnored", "[audio]\nsoundvolume=7\n", "AUDIO", "SoundVOLUME", "7"},
    {"CrLf", "[Audio]\r\nSoundVolume=7\r\n", "Audio", "SoundVolume", "7"},
    {"NoFinalLineFeed", "[Audio]\nSoundVolume=7", "Audio", "SoundVolume", "7"},
    {"ByteOrderMark", "\xEF\xBB\xBF[Audio]\nSoundVolume=7\n", "Audio", "SoundVolume", "7"},
    {"FirstOfDuplicateKeysWins", "[Audio]\nSoundVolume=7\nSoundVolume=9\n", "Audio", "SoundVolume", "7"},
    {"SecondSectionOfSameName", "[Audio]\nA=1\n[Window]\nB=2\n[Audio]\nSoundVolume=3\n", "Audio", "SoundVolume", "3"},
    {"OtherSectionIgnored", "[Window]\nSoundVolume=7\n", "Audio", "SoundVolume", nullptr},
    {"KeyBeforeAnySection", "SoundVolume=7\n[Audio]\n", "Audio", "SoundVolume", nullptr},
    {"CommentedOut", "[Audio]\n;SoundVolume=7\n#SoundVolume=8\n", "Audio", "SoundVolume", nullptr},
    {"EmptyValue", "[Audio]\nSoundVolume=\n", "Audio", "SoundVolume", ""},
    {"EqualsInValue", "[Login]\nUrl=http://a/?b=c\n", "Login", "Url", "http://a/?b=c"},
    {"LineWithoutEquals", "[Audio]\nSoundVolume\n", "Audio", "SoundVolume", nullptr},
    {"HeaderWithCommentIsNoHeader", "[Audio] ; sound\nSoundVolume=7\n", "Audio", "SoundVolume", nullptr},
    {"Empty", "", "Audio", "SoundVolume", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniDocumentGetTest, ::testing::ValuesIn(kGetCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct SetCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class IniDocumentSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(IniDocumentSetTest, ChangesOnlyTheKeyLine)
{
    const SetCase& c = GetParam();
    IniDocument document = IniDocument::Parse(c.before);
    document.Set(c.section, c.key, c.value);
    EXPECT_EQ(document.Text(), c.after) << "input: " << c.before;
    EXPECT_EQ(document.Get(c.section, c.key).value_or("<absent>"), c.value);
}

const SetCase kSetCases[] = {
    {"ReplaceInPlace", "; hi\n[Audio]\nSoundVolume = 3\nMusicVolume=2\n", "Audio", "SoundVolume", "9",
     "; hi\n[Audio]\nSoundVolume=9\nMusicVolume=2\n"},
    {"ReplaceKeepsCrLf", "[Audio]\r\nSoundVolume=3\r\n", "Audio", "soundvolume", "9", "[Audio]\r\nsoundvolume=9\r\n"},
    {"NewKeyBeforeBlankLines", "[Audio]\nA=1\n\n\n[Window]\nB=2\n", "Audio", "C", "3",
     "[Audio]\nA=1\nC=3\n\n\n[Window]\nB=2\n"},
    {"NewKeyInEmptySection", "[Audio]\n[Window]\n", "Audio", "C", "3", "[Audio]\nC=3\n[Window]\n"},
    {"NewKeyAfterLastLineWithoutEnding", "[Audio]\nA=1", "Audio", "C", "3", "[Audio]\nA=1\nC=3\n"},
    {"NewSectionAtEnd", "[Audio]\nA=1", "Window", "Mode", "Borderless", "[Audio]\nA=1\n[Window]\nMode=Borderless\n"},
    {"NewSectionUsesCrLf", "[Audio]\r\nA=1\r\n", "Window", "Mode", "x", "[Audio]\r\nA=1\r\n[Window]\r\nMode=x\r\n"},
    {"EmptyFile", "", "Window", "Mode", "x", "[Window]\nMode=x\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[Audio]\nA=1\n", "Audio", "A", "2", "\xEF\xBB\xBF[Audio]\nA=2\n"},
    {"OtherSectionsUntouched", "[EnhancedTuning]\r\nbloom.strength = 0.5\n[Audio]\nA=1\n", "Audio", "A", "2",
     "[EnhancedTuning]\r\nbloom.strength = 0.5\n[Audio]\nA=2\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniDocumentSetTest, ::testing::ValuesIn(kSetCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(IniDocumentTest, RemoveDropsEveryLineOfTheKey)
{
    IniDocument document = IniDocument::Parse("[Window]\nWindowed=1\nMode=Borderless\nwindowed=0\n[Other]\nWindowed=1\n");
    EXPECT_TRUE(document.Remove("Window", "Windowed"));
    EXPECT_EQ(document.Text(), "[Window]\nMode=Borderless\n[Other]\nWindowed=1\n");
    EXPECT_FALSE(document.Remove("Window", "Windowed"));
}

TEST(IniDocumentTest, TextOfAnUnchangedDocumentIsTheInput)
{
    const std::string text = "\xEF\xBB\xBF; comment\r\n[A]\nkey = value \r\n\n  junk line\n[B]\r\nx=\xff\xfe";
    EXPECT_EQ(IniDocument::Parse(text).Text(), text);
}

TEST(IniDocumentTest, HasSectionIgnoresCase)
{
    const IniDocument document = IniDocument::Parse("[ Render ]\n");
    EXPECT_TRUE(document.HasSection("render"));
    EXPECT_FALSE(document.HasSection("Window"));
}

}  // namespace

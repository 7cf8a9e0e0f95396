#include "Text/Translation/ItemReference.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Data::Translation::ItemReference;
using Data::Translation::ItemReferenceMatch;
using namespace Data::Translation;  // NOLINT(google-build-using-namespace)

TEST(ItemReferenceTest, CaseKeysAreExactlyTheFive)
{
    for (const char* key : {"gen", "dat", "acc", "ins", "loc"})
        EXPECT_TRUE(IsItemCaseKey(key)) << key;
    for (const char* key : {"GEN", "Gen", "ge", "gens", "", "nom"})
        EXPECT_FALSE(IsItemCaseKey(key)) << key;
}

struct ParseCase {
    const char* name;
    std::string_view text;  // the inside of a reference
    std::optional<ItemReference> expected;
};

class ParseItemReferenceNameTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseItemReferenceNameTest, FollowsTheGrammar)
{
    EXPECT_EQ(ParseItemReferenceName(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseItemReferenceNameTest,
    testing::Values(
        ParseCase{"Plain", "item:14,13", ItemReference{14, 13, std::nullopt, ""}},
        ParseCase{"LevelZero", "item:0,0+0", ItemReference{0, 0, 0, ""}},
        ParseCase{"AllFourDigits", "item:9999,9999+9999:ins", ItemReference{9999, 9999, 9999, "ins"}},
        ParseCase{"CaseOnly", "item:14,25:acc", ItemReference{14, 25, std::nullopt, "acc"}},
        ParseCase{"LeadingZeros", "item:03,007", ItemReference{3, 7, std::nullopt, ""}},
        ParseCase{"PrefixAlone", "item:", std::nullopt}, ParseCase{"MissingGroup", "item:,5", std::nullopt},
        ParseCase{"MissingNumber", "item:5,", std::nullopt}, ParseCase{"NoComma", "item:5", std::nullopt},
        ParseCase{"FiveDigitGroup", "item:10000,1", std::nullopt},
        ParseCase{"FiveDigitNumber", "item:1,10000", std::nullopt},
        ParseCase{"FiveDigitLevel", "item:1,1+10000", std::nullopt},
        ParseCase{"PlusWithoutDigits", "item:1,1+", std::nullopt},
        ParseCase{"ColonWithoutCase", "item:1,1:", std::nullopt},
        ParseCase{"CaseBeforeLevel", "item:1,1:gen+2", std::nullopt},
        ParseCase{"CapitalCase", "item:1,1:GEN", std::nullopt},
        ParseCase{"FourLetterCase", "item:1,1:gens", std::nullopt},
        ParseCase{"SpaceBeforeDigit", "item: 1,1", std::nullopt},
        ParseCase{"SpaceAtEnd", "item:1,1 ", std::nullopt},
        ParseCase{"CapitalPrefix", "Item:1,1", std::nullopt}, ParseCase{"Semicolon", "item:1;1", std::nullopt},
        ParseCase{"OtherByteAfterLevel", "item:1,1+2x", std::nullopt},
        ParseCase{"Negative", "item:-1,1", std::nullopt}, ParseCase{"Empty", "", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ItemReferenceTest, ParseItemReferenceNeedsBothBraces)
{
    EXPECT_EQ(ParseItemReference("{item:14,13}"), (ItemReference{14, 13, std::nullopt, ""}));
    for (const char* bad : {"{item:14,13", "item:14,13}", "{}", "{ item:14,13}", "{", ""})
        EXPECT_EQ(ParseItemReference(bad), std::nullopt) << bad;
}

TEST(ItemReferenceTest, FormatWritesTheCanonicalFormAndReadsBack)
{
    EXPECT_EQ(FormatItemReference(ItemReference{3, 5, 9, "gen"}), "{item:3,5+9:gen}");
    EXPECT_EQ(FormatItemReference(ItemReference{3, 5, std::nullopt, ""}), "{item:3,5}");
    EXPECT_EQ(FormatItemReference(ItemReference{3, 5, 0, ""}), "{item:3,5+0}");
    EXPECT_EQ(FormatItemReference(*ParseItemReference("{item:003,0007+00:loc}")), "{item:3,7+0:loc}");
    for (const char* text : {"{item:14,13}", "{item:7,20+9}", "{item:14,25:acc}", "{item:0,3+11:gen}"})
        EXPECT_EQ(FormatItemReference(*ParseItemReference(text)), text);
}

struct Piece {
    std::size_t offset;
    std::size_t length;
    bool parsed;
    friend bool operator==(const Piece&, const Piece&) = default;
};

std::vector<Piece> Pieces(std::string_view text)
{
    std::vector<Piece> pieces;
    for (const ItemReferenceMatch& match : FindItemReferences(text))
        pieces.push_back(Piece{match.offset, match.length, match.reference.has_value()});
    return pieces;
}

void PrintTo(const Piece& piece, std::ostream* out)
{
    *out << "{" << piece.offset << ", " << piece.length << ", " << piece.parsed << "}";
}

TEST(ItemReferenceTest, FindItemReferencesListsEveryPieceInOrder)
{
    const std::vector<ItemReferenceMatch> matches = FindItemReferences("a {item:1,2} b {item:3,4+1:dat}");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].offset, 2u);
    EXPECT_EQ(matches[0].length, 10u);
    EXPECT_EQ(matches[0].reference, (ItemReference{1, 2, std::nullopt, ""}));
    EXPECT_EQ(matches[1].offset, 15u);
    EXPECT_EQ(matches[1].length, 16u);
    EXPECT_EQ(matches[1].reference, (ItemReference{3, 4, 1, "dat"}));
}

TEST(ItemReferenceTest, BrokenPiecesStopAtTheNextReference)
{
    EXPECT_EQ(Pieces("{item:1,2 x {item:3,4}"), (std::vector<Piece>{{0, 12, false}, {12, 10, true}}));
    EXPECT_EQ(Pieces("ab{item:"), (std::vector<Piece>{{2, 6, false}}));
    EXPECT_EQ(Pieces("{item:1 {name} {item:2,2}"), (std::vector<Piece>{{0, 14, false}, {15, 10, true}}));
    EXPECT_EQ(Pieces("no references { item:1,2} {Item:1,2}"), std::vector<Piece>{});
    EXPECT_EQ(Pieces("{{item:1,2}}"), (std::vector<Piece>{{1, 10, true}}));
    EXPECT_EQ(Pieces(""), std::vector<Piece>{});
    EXPECT_TRUE(HasItemReference("x{item:"));
    EXPECT_FALSE(HasItemReference("{ item:1,2}"));
}

}  // namespace

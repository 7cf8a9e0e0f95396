#include "Core/Platform/Protected/MachineIdentity.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

using Core::Platform::Protected::FindMachineIdentity;
using Core::Platform::Protected::IdentitySource;

class MachineIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::log::ResetForTests(); }
    void TearDown() override { vaar::log::ResetForTests(); }

    std::filesystem::path SystemFile() const { return m_system.Path() / "machine-id"; }

    vaar::test::TempFolder m_system{"vaar-machine"};
    vaar::test::TempFolder m_user{"vaar-user"};
};

TEST_F(MachineIdentityTest, UsesTheSystemIdInLowerCase)
{
    m_system.Write("machine-id", "0123456789ABCDEF0123456789abcdef\n");
    const auto identity = FindMachineIdentity(SystemFile(), m_user.Path());
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(identity->source, IdentitySource::System);
    EXPECT_EQ(identity->value, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(std::filesystem::exists(m_user.Path() / Core::Platform::Protected::kIdentityFileName));
}

struct UnusableCase {
    const char* name;
    const char* contents;  // null: no file
};

void PrintTo(const UnusableCase& c, std::ostream* os)
{
    *os << c.name;
}

class MachineIdentityFallbackTest : public MachineIdentityTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(MachineIdentityFallbackTest, KeepsARandomIdentityInTheUserFolder)
{
    if (GetParam().contents != nullptr)
        m_system.Write("machine-id", GetParam().contents);
    const auto first = FindMachineIdentity(SystemFile(), m_user.Path());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->source, IdentitySource::UserFolder);
    EXPECT_FALSE(first->value.empty());
    EXPECT_TRUE(std::filesystem::exists(m_user.Path() / Core::Platform::Protected::kIdentityFileName));

    const auto again = FindMachineIdentity(SystemFile(), m_user.Path());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->value, first->value);

    vaar::test::TempFolder other("vaar-user-other");
    const auto elsewhere = FindMachineIdentity(SystemFile(), other.Path());
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_NE(elsewhere->value, first->value);
}

INSTANTIATE_TEST_SUITE_P(SystemFiles, MachineIdentityFallbackTest,
                         ::testing::Values(UnusableCase{"missing", nullptr}, UnusableCase{"empty", ""},
                                           UnusableCase{"early_boot", "uninitialized\n"},
                                           UnusableCase{"one_digit_short", "0123456789abcdef0123456789abcde\n"},
                                           UnusableCase{"one_digit_long", "0123456789abcdef0123456789abcdef0\n"},
                                           UnusableCase{"not_hex", "0123456789abcdef0123456789abcdeg\n"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MachineIdentityTest, NoneWithoutSystemIdOrUserFolder)
{
    EXPECT_FALSE(FindMachineIdentity(SystemFile(), {}).has_value());
    m_user.Write("file", "x");
    EXPECT_FALSE(FindMachineIdentity(SystemFile(), m_user.Path() / "file").has_value());
}

}  // namespace

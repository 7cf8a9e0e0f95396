#include "Core/Platform/Protected/SettingsStore.h"

#include <ostream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Folders.h"
#include "Core/Platform/Protected/Internal/Base64.h"
#include "Core/Platform/Protected/Internal/KeyFile.h"
#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

using Core::Platform::Protected::SettingsStore;
namespace Internal = Core::Platform::Protected::Internal;
namespace Protected = Core::Platform::Protected;

constexpr const char* kMachineA = "0123456789abcdef0123456789abcdef\n";
constexpr const char* kMachineB = "fedcba9876543210fedcba9876543210\n";

static_assert(!std::is_copy_constructible_v<SettingsStore>);
static_assert(std::is_nothrow_move_constructible_v<SettingsStore>);
static_assert(std::is_nothrow_move_assignable_v<SettingsStore>);

// One installation: a user folder and a system machine id of its own. Opening
// a store derives its key, so tests open as few as they need.
struct Installation {
    explicit Installation(const char* machineId = kMachineA)
    {
        if (machineId != nullptr)
            system.Write("machine-id", machineId);
    }
    [[nodiscard]] SettingsStore Open() const { return SettingsStore::Open(user.Path(), system.Path() / "machine-id"); }

    vaar::test::TempFolder user{"vaar-protected-user"};
    vaar::test::TempFolder system{"vaar-protected-system"};
};

std::string Encode(const std::vector<std::uint8_t>& bytes)
{
    return Internal::EncodeBase64(bytes);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_installation = new Installation();
        s_store = new SettingsStore(s_installation->Open());
    }
    static void TearDownTestSuite()
    {
        delete s_store;
        delete s_installation;
        s_store = nullptr;
        s_installation = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_store->Available()); }

    static Installation* s_installation;
    static SettingsStore* s_store;
};

Installation* SettingsStoreTest::s_installation = nullptr;
SettingsStore* SettingsStoreTest::s_store = nullptr;

struct SecretCase {
    const char* name;
    std::string secret;
};

void PrintTo(const SecretCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreRoundTripTest : public SettingsStoreTest, public ::testing::WithParamInterface<SecretCase> {};

TEST_P(SettingsStoreRoundTripTest, ReadsBackWhatItProtected)
{
    const std::string& secret = GetParam().secret;
    const auto stored = s_store->Protect(secret);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->empty());
    if (secret.size() >= 4) {
        EXPECT_EQ(stored->find(secret), std::string::npos);
    }
    const auto back = s_store->Unprotect(*stored);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, secret);
}

INSTANTIATE_TEST_SUITE_P(
    Secrets, SettingsStoreRoundTripTest,
    ::testing::Values(SecretCase{"ascii", "hunter2"}, SecretCase{"empty", ""}, SecretCase{"one_byte", "x"},
                      SecretCase{"utf8", "p\xc3\xa4ssw\xc3\xb6rd \xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xe5\xaf\x86"},
                      SecretCase{"embedded_zero", std::string("ab\0cd", 5)},
                      SecretCase{"block_sized", std::string(16, 'k')}, SecretCase{"long", std::string(5000, 'z')},
                      SecretCase{"largest", std::string(Protected::kMaxSecretBytes, 'm')}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsStoreTest, RefusesASecretOverTheLimit)
{
    EXPECT_FALSE(s_store->Protect(std::string(Protected::kMaxSecretBytes + 1, 'm')).has_value());
}

TEST_F(SettingsStoreTest, StoredValueIsSaltNonceCipherTextAndTag)
{
    const std::string secret = "account-name";
    const auto stored = s_store->Protect(secret);
    ASSERT_TRUE(stored.has_value());
    const auto bytes = Internal::DecodeBase64(*stored);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(),
              Protected::kSaltBytes + Protected::kNonceBytes + secret.size() + Protected::kTagBytes);
    const auto salt = Internal::ParseHexBytes(s_installation->user.Read(std::string(Protected::kSaltFileName)),
                                              Protected::kSaltBytes);
    ASSERT_TRUE(salt.has_value());
    EXPECT_TRUE(std::equal(salt->begin(), salt->end(), bytes->begin()));
    const std::string cipherText(bytes->begin() + Protected::kSaltBytes + Protected::kNonceBytes,
                                 bytes->begin() + Protected::kSaltBytes + Protected::kNonceBytes + secret.size());
    EXPECT_NE(cipherText, secret);
}

TEST_F(SettingsStoreTest, EqualSecretsGiveDifferentValues)
{
    const auto first = s_store->Protect("same");
    const auto second = s_store->Protect("same");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    EXPECT_EQ(s_store->Unprotect(*second), "same");
}

TEST_F(SettingsStoreTest, AnyAlteredByteReadsAsAbsent)
{
    const auto stored = s_store->Protect("secret!");
    ASSERT_TRUE(stored.has_value());
    const auto bytes = Internal::DecodeBase64(*stored);
    ASSERT_TRUE(bytes.has_value());
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}}) {
            auto altered = *bytes;
            altered[i] ^= flip;
            EXPECT_FALSE(s_store->Unprotect(Encode(altered)).has_value()) << "byte " << i << " flip " << int(flip);
        }
    }
}

TEST_F(SettingsStoreTest, TruncatedOrExtendedValuesReadAsAbsent)
{
    const auto stored = s_store->Protect("secret!");
    ASSERT_TRUE(stored.has_value());
    auto bytes = *Internal::DecodeBase64(*stored);
    for (std::size_t keep : {bytes.size() - 1, bytes.size() - Protected::kTagBytes, std::size_t{44}, std::size_t{43},
                             std::size_t{16}, std::size_t{1}}) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_FALSE(s_store->Unprotect(Encode(cut)).has_value()) << keep;
    }
    bytes.push_back(0);
    EXPECT_FALSE(s_store->Unprotect(Encode(bytes)).has_value());
}

struct MalformedCase {
    const char* name;
    std::string text;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreMalformedTest : public SettingsStoreTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(SettingsStoreMalformedTest, ReadsAsAbsent)
{
    EXPECT_FALSE(s_store->Unprotect(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsStoreMalformedTest,
    ::testing::Values(MalformedCase{"clear_text", "hunter2"}, MalformedCase{"not_base64", "not base64!"},
                      MalformedCase{"bad_length", "abc"}, MalformedCase{"too_short", "AAAA"},
                      MalformedCase{"all_zero_value", Encode(std::vector<std::uint8_t>(60, 0))},
                      MalformedCase{"one_short_of_overhead", Encode(std::vector<std::uint8_t>(43, 7))},
                      MalformedCase{"oversized", std::string(4 * (Protected::kMaxSecretBytes / 3 + 100), 'A')},
                      MalformedCase{"only_padding", "===="}, MalformedCase{"nul_inside", std::string("AA\0A", 4)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsStoreTest, ValueWithWhitespaceAroundIsNotGuessedAt)
{
    const auto stored = s_store->Protect("secret!");
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(s_store->Unprotect(*stored + "\n").has_value());
    EXPECT_FALSE(s_store->Unprotect(" " + *stored).has_value());
}

TEST_F(SettingsStoreTest, EmptyTextMeansNothingStored)
{
    EXPECT_FALSE(s_store->Unprotect("").has_value());
}

TEST_F(SettingsStoreTest, WorksFromSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 50; ++i) {
                const std::string secret = "thread " + std::to_string(t) + " value " + std::to_string(i);
                const auto stored = s_store->Protect(secret);
                if (!stored || s_store->Unprotect(*stored) != secret)
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(SharedSettingsStoreTest, IsOneStoreOverTheUserFolder)
{
    // The test run points VAAR_USER_FOLDER at a folder of its own; the
    // machine identity is this machine's, or one kept in that folder.
    const SettingsStore& store = Protected::SharedSettingsStore();
    EXPECT_EQ(&Protected::SharedSettingsStore(), &store);
    ASSERT_TRUE(store.Available());
    EXPECT_TRUE(std::filesystem::exists(Core::Platform::UserFolder() / Protected::kSaltFileName));
    const auto stored = store.Protect("shared");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(store.Unprotect(*stored), "shared");
}

class SettingsStoreInstallationTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::log::ResetForTests(); }
    void TearDown() override { vaar::log::ResetForTests(); }
};

TEST_F(SettingsStoreInstallationTest, ReopenedStoreReadsEarlierValues)
{
    Installation installation;
    std::string stored;
    {
        const SettingsStore store = installation.Open();
        stored = store.Protect("remembered").value_or("");
    }
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(installation.Open().Unprotect(stored), "remembered");
}

TEST_F(SettingsStoreInstallationTest, ValueFromAnotherMachineIdentityReadsAsAbsent)
{
    Installation installation(kMachineA);
    const auto stored = installation.Open().Protect("remembered");
    ASSERT_TRUE(stored.has_value());
    // Same user folder and salt, the machine id has changed.
    installation.system.Write("machine-id", kMachineB);
    const SettingsStore moved = installation.Open();
    ASSERT_TRUE(moved.Available());
    EXPECT_FALSE(moved.Unprotect(*stored).has_value());
    const auto fresh = moved.Protect("again");
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(moved.Unprotect(*fresh), "again");
}

TEST_F(SettingsStoreInstallationTest, ValueFromAnotherInstallationReadsAsAbsent)
{
    Installation first(kMachineA);
    Installation second(kMachineA);
    const auto stored = first.Open().Protect("remembered");
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(second.Open().Unprotect(*stored).has_value());
}

TEST_F(SettingsStoreInstallationTest, NewSaltMakesEarlierValuesAbsent)
{
    Installation installation;
    const auto stored = installation.Open().Protect("remembered");
    ASSERT_TRUE(stored.has_value());
    std::filesystem::remove(installation.user.Path() / Protected::kSaltFileName);
    EXPECT_FALSE(installation.Open().Unprotect(*stored).has_value());
}

TEST_F(SettingsStoreInstallationTest, WithoutSystemIdUsesTheUserFoldersIdentity)
{
    Installation installation(nullptr);
    const auto stored = installation.Open().Protect("remembered");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(std::filesystem::exists(installation.user.Path() / Protected::kIdentityFileName));
    EXPECT_EQ(installation.Open().Unprotect(*stored), "remembered");
    // A different identity in the same folder: the value no longer reads.
    std::filesystem::remove(installation.user.Path() / Protected::kIdentityFileName);
    EXPECT_FALSE(installation.Open().Unprotect(*stored).has_value());
}

TEST_F(SettingsStoreInstallationTest, UnavailableStoreProtectsAndReadsNothing)
{
    vaar::test::TempFolder folder("vaar-protected-none");
    folder.Write("file", "x");
    Installation installation;
    const auto stored = installation.Open().Protect("remembered");
    ASSERT_TRUE(stored.has_value());

    std::vector<SettingsStore> stores;
    stores.emplace_back();
    stores.push_back(SettingsStore::Open({}, installation.system.Path() / "machine-id"));
    stores.push_back(SettingsStore::Open(folder.Path() / "file", installation.system.Path() / "machine-id"));
    for (std::size_t i = 0; i < stores.size(); ++i) {
        EXPECT_FALSE(stores[i].Available()) << i;
        EXPECT_FALSE(stores[i].Protect("remembered").has_value()) << i;
        EXPECT_FALSE(stores[i].Unprotect(*stored).has_value()) << i;
    }
}

TEST_F(SettingsStoreInstallationTest, MovingHandsTheKeyOver)
{
    Installation installation;
    SettingsStore first = installation.Open();
    const auto stored = first.Protect("remembered");
    ASSERT_TRUE(stored.has_value());
    SettingsStore second = std::move(first);
    EXPECT_TRUE(second.Available());
    EXPECT_EQ(second.Unprotect(*stored), "remembered");
    SettingsStore third;
    third = std::move(second);
    EXPECT_EQ(third.Unprotect(*stored), "remembered");
}

}  // namespace

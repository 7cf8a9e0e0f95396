#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Protected/Internal/Base64.h"
#include "Core/Platform/Protected/SettingsStore.h"
#include "Core/Utilities/Log/Log.h"
#include "LogText.h"
#include "Support/TempFolder.h"

namespace {

using Core::Platform::Protected::SettingsStore;
namespace Protected = Core::Platform::Protected;

// Every path that logs is walked with a recognisable secret; the log file
// must name what happened and never the secret, the stored value, the salt or
// the machine identity.
TEST(SettingsStoreLogTest, NoSecretOrKeyMaterialReachesTheLog)
{
    vaar::log::ResetForTests();
    vaar::test::TempFolder logFolder("vaar-protected-log");
    vaar::test::TempFolder user("vaar-protected-user");
    vaar::test::TempFolder system("vaar-protected-system");
    const std::string machineId = "00112233445566778899aabbccddeeff";
    system.Write("machine-id", machineId + "\n");
    ASSERT_TRUE(vaar::log::Open(logFolder.Path().string()));

    const std::string secret = "Correct-Horse-Battery-Staple-42";
    std::string stored;
    {
        const SettingsStore store = SettingsStore::Open(user.Path(), system.Path() / "machine-id");
        ASSERT_TRUE(store.Available());
        stored = store.Protect(secret).value_or("");
        ASSERT_FALSE(stored.empty());
        ASSERT_EQ(store.Unprotect(stored), secret);

        std::string altered = stored;
        altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(store.Unprotect(altered).has_value());
        // A password written into the settings by hand, in the clear.
        EXPECT_FALSE(store.Unprotect(secret).has_value());
        EXPECT_FALSE(store.Unprotect(Protected::Internal::EncodeBase64(
                                         std::vector<std::uint8_t>(secret.begin(), secret.end())))
                         .has_value());
    }
    system.Write("machine-id", "ffeeddccbbaa99887766554433221100\n");
    {
        const SettingsStore foreign = SettingsStore::Open(user.Path(), system.Path() / "machine-id");
        EXPECT_FALSE(foreign.Unprotect(stored).has_value());
    }
    std::filesystem::remove(user.Path() / Protected::kSaltFileName);
    {
        const SettingsStore resalted = SettingsStore::Open(user.Path(), system.Path() / "machine-id");
        EXPECT_FALSE(resalted.Unprotect(stored).has_value());
    }
    const std::string salt = user.Read(std::string(Protected::kSaltFileName));
    vaar::log::Close();

    const std::string log = logFolder.Read("VaarError.log");
    using vaar::test::HasLogLine;
    EXPECT_TRUE(HasLogLine(log, "platform", "info", "Protected settings ready")) << log;
    EXPECT_TRUE(HasLogLine(log, "platform", "warning", "Protected setting does not read back on this machine")) << log;
    EXPECT_TRUE(HasLogLine(log, "platform", "warning", "Protected setting was protected by another installation"))
        << log;
    EXPECT_TRUE(HasLogLine(log, "platform", "warning", "Protected setting is not in protected form")) << log;
    EXPECT_TRUE(HasLogLine(log, "platform", "warning", "Protected setting is too short")) << log;

    const std::vector<std::string> forbidden = {secret, secret.substr(0, 8), stored, stored.substr(0, 16),
                                                machineId, salt.substr(0, 32)};
    for (const std::string& text : forbidden)
        EXPECT_EQ(log.find(text), std::string::npos) << "log holds \"" << text << "\":\n" << log;
    vaar::log::ResetForTests();
}

}  // namespace

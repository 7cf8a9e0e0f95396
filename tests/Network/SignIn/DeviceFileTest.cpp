#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "Network/SignIn/DeviceFile.h"
#include "Support/TempFolder.h"
#include "TestStore.h"

namespace {

using namespace vaar::net::loginticket;
namespace fs = std::filesystem;

const std::string kToken = "dev-token_0123456789abcdefghijklmnopqrstuvw";  // 43 characters

class DeviceFileTest : public testing::Test {
protected:
    vaar::test::TempFolder folder{"vaar-device"};
    fs::path path = folder.Path() / "google_device.json";
    const Core::Platform::Protected::SettingsStore& store = vaar::test::SignInTestStore();

    std::string Sealed() { return *store.Protect(kToken); }
    static unsigned Mode(const fs::path& p)
    {
        struct stat info {};
        stat(p.c_str(), &info);
        return info.st_mode & 0777;
    }
};

TEST_F(DeviceFileTest, PathsSitBesideTheConfiguration)
{
    EXPECT_EQ(DeviceFilePath("/home/u/.vaar/config.ini"), fs::path("/home/u/.vaar/google_device.json"));
    EXPECT_EQ(ClassicDeviceFilePath("/home/u/.vaar/config.ini"), fs::path("/home/u/.vaar/classic_device.json"));
    EXPECT_EQ(DeviceFilePath("config.ini"), fs::path("google_device.json"));
}

TEST_F(DeviceFileTest, SaveAndLoadRoundTripWithPrivateModeAndNoTemporary)
{
    ASSERT_EQ(kToken.size(), 43u);
    folder.Write("google_device.json", "old");
    chmod(path.c_str(), 0666);
    ASSERT_TRUE(SaveDevice(path, {kToken, ""}, store));
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_FALSE(fs::exists(folder.Path() / "google_device.json.tmp"));
    const std::string text = folder.Read("google_device.json");
    EXPECT_EQ(text.rfind(R"({"last":"","token":")", 0), 0u) << text;
    EXPECT_EQ(text.find(kToken), std::string::npos) << "the token is stored sealed";
    const auto loaded = LoadDevice(path, store);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->deviceToken, kToken);
    EXPECT_EQ(loaded->lastLoginName, "");
}

TEST_F(DeviceFileTest, NameWithQuoteAndBackslashRoundTrips)
{
    ASSERT_TRUE(SaveDevice(path, {kToken, "a\"b\\c"}, store));
    EXPECT_NE(folder.Read("google_device.json").find(R"("last":"a\"b\\c")"), std::string::npos);
    EXPECT_EQ(LoadDevice(path, store)->lastLoginName, "a\"b\\c");
}

struct RefusedRecord {
    const char* name;
    std::string token;
    std::string last;
};

class SaveRefusals : public DeviceFileTest, public testing::WithParamInterface<RefusedRecord> {};

TEST_P(SaveRefusals, TouchNoFile)
{
    EXPECT_FALSE(SaveDevice(path, {GetParam().token, GetParam().last}, store));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

INSTANTIATE_TEST_SUITE_P(DeviceFileTest, SaveRefusals,
                         testing::Values(RefusedRecord{"Token42", kToken.substr(0, 42), ""},
                                         RefusedRecord{"TokenPlus", kToken.substr(0, 42) + "+", ""},
                                         RefusedRecord{"Name11", kToken, "abcdefghijk"},
                                         RefusedRecord{"NameBlank", kToken, "a b"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct BadFile {
    const char* name;
    std::function<std::string(const std::string& sealed)> text;
};

class LoadRefusals : public DeviceFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(LoadRefusals, DeleteTheFile)
{
    folder.Write("google_device.json", GetParam().text(Sealed()));
    EXPECT_FALSE(LoadDevice(path, store));
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    DeviceFileTest, LoadRefusals,
    testing::Values(
        BadFile{"LastIsNumber", [](const std::string& s) { return R"({"last":5,"token":")" + s + R"("})"; }},
        BadFile{"TokenMissing", [](const std::string&) { return std::string(R"({"last":"a"})"); }},
        BadFile{"TokenNotSealed", [](const std::string&) { return R"({"token":")" + kToken + R"("})"; }},
        BadFile{"TokenNumber", [](const std::string&) { return std::string(R"({"token":7})"); }},
        BadFile{"LastTooLong", [](const std::string& s) { return R"({"last":"abcdefghijk","token":")" + s + R"("})"; }},
        BadFile{"NotJson", [](const std::string&) { return std::string("{\"token\":"); }},
        BadFile{"Array", [](const std::string& s) { return R"([{"token":")" + s + R"("}])"; }},
        BadFile{"Empty", [](const std::string&) { return std::string(); }},
        BadFile{"Oversized", [](const std::string& s) {
                    std::string text = R"({"pad":")" + std::string(1025, 'p') + R"(","token":")" + s + R"("})";
                    return text;
                }}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DeviceFileTest, SizeLimitIsInclusiveAndExtraMembersAreIgnored)
{
    const std::string start = R"({"extra":[1,2],"token":")" + Sealed() + R"(","pad":")";
    const std::string text = start + std::string(1024 - start.size() - 2, 'p') + "\"}";
    ASSERT_EQ(text.size(), 1024u);
    folder.Write("google_device.json", text);
    EXPECT_TRUE(LoadDevice(path, store));
    folder.Write("google_device.json", start + std::string(1024 - start.size() - 1, 'p') + "\"}");
    EXPECT_FALSE(LoadDevice(path, store));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DeviceFileTest, MissingFileLoadsNothingAndTouchesNothing)
{
    EXPECT_FALSE(LoadDevice(path, store));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    DeleteDevice(path);  // a missing file is ignored
}

TEST_F(DeviceFileTest, FailedWriteLeavesNoTemporaryAndKeepsTheOldFile)
{
    const fs::path inMissingFolder = folder.Path() / "missing" / "google_device.json";
    EXPECT_FALSE(SaveDevice(inMissingFolder, {kToken, ""}, store));
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
    // A folder standing where the file goes makes the rename fail.
    fs::create_directory(path);
    EXPECT_FALSE(SaveDevice(path, {kToken, ""}, store));
    EXPECT_FALSE(fs::exists(folder.Path() / "google_device.json.tmp"));
    EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace

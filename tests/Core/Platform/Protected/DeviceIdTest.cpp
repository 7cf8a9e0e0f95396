#include "Core/Platform/Protected/DeviceId.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Core/Platform/Folders.h"
#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::log::ResetForTests(); }
    void TearDown() override { vaar::log::ResetForTests(); }

    vaar::test::TempFolder m_folder{"vaar-device"};
};

TEST_F(DeviceIdTest, IsMadeOnceAndKeptInTheFolder)
{
    const auto first = vaar::device::LoadOrCreateDeviceId(m_folder.Path());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(m_folder.Read(std::string(vaar::device::kDeviceIdFileName)).size(), 33u);
    EXPECT_EQ(vaar::device::LoadOrCreateDeviceId(m_folder.Path()), first);

    vaar::test::TempFolder other("vaar-device-other");
    const auto elsewhere = vaar::device::LoadOrCreateDeviceId(other.Path());
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_NE(*elsewhere, *first);
}

TEST_F(DeviceIdTest, ReadsAnIdWrittenBefore)
{
    m_folder.Write(std::string(vaar::device::kDeviceIdFileName), "000102030405060708090a0b0c0d0e0f\n");
    const auto id = vaar::device::LoadOrCreateDeviceId(m_folder.Path());
    ASSERT_TRUE(id.has_value());
    for (std::size_t i = 0; i < id->size(); ++i)
        EXPECT_EQ((*id)[i], i);
}

TEST_F(DeviceIdTest, NoneWithoutAUsableFolder)
{
    EXPECT_FALSE(vaar::device::LoadOrCreateDeviceId({}).has_value());
    m_folder.Write("file", "x");
    EXPECT_FALSE(vaar::device::LoadOrCreateDeviceId(m_folder.Path() / "file").has_value());
}

TEST_F(DeviceIdTest, InstallationIdIsTheUserFoldersAndStaysTheSame)
{
    // The test run points VAAR_USER_FOLDER at a folder of its own.
    ASSERT_FALSE(Core::Platform::UserFolder().empty()) << Core::Platform::UserFolderError();
    const std::uint8_t* first = vaar::device::InstallationDeviceId();
    ASSERT_NE(first, nullptr);
    const auto stored = vaar::device::LoadOrCreateDeviceId(Core::Platform::UserFolder());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::memcmp(first, stored->data(), stored->size()), 0);
    EXPECT_EQ(vaar::device::InstallationDeviceId(), first);
}

}  // namespace

#include "Audio/Backend/ContentAudioFiles.h"

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <miniaudio.h>

namespace vaar::test {
namespace {

class ContentAudioFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Data/Sound/Bytes.bin", "0123456789");
        Content::Mount(folder.Path());
    }
    void TearDown() override { Content::Unmount(); }

    ma_vfs* Vfs() { return static_cast<ma_vfs*>(ContentAudioFiles()); }
    ma_vfs_callbacks& Callbacks() { return *static_cast<ma_vfs_callbacks*>(ContentAudioFiles()); }

    TempFolder folder{"vaar-audio-vfs"};
};

TEST_F(ContentAudioFilesTest, ReadsSeeksAndTellsThroughTheContentStore)
{
    ma_vfs_file file = nullptr;
    ASSERT_EQ(Callbacks().onOpen(Vfs(), "data/sound/BYTES.bin", MA_OPEN_MODE_READ, &file), MA_SUCCESS);
    ma_file_info info{};
    ASSERT_EQ(Callbacks().onInfo(Vfs(), file, &info), MA_SUCCESS);
    EXPECT_EQ(info.sizeInBytes, 10u);
    char buffer[4] = {};
    size_t read = 0;
    ASSERT_EQ(Callbacks().onRead(Vfs(), file, buffer, 4, &read), MA_SUCCESS);
    EXPECT_EQ(std::string(buffer, read), "0123");
    ASSERT_EQ(Callbacks().onSeek(Vfs(), file, -2, ma_seek_origin_end), MA_SUCCESS);
    ma_int64 cursor = 0;
    ASSERT_EQ(Callbacks().onTell(Vfs(), file, &cursor), MA_SUCCESS);
    EXPECT_EQ(cursor, 8);
    ASSERT_EQ(Callbacks().onRead(Vfs(), file, buffer, 4, &read), MA_SUCCESS);
    EXPECT_EQ(std::string(buffer, read), "89");
    EXPECT_EQ(Callbacks().onRead(Vfs(), file, buffer, 4, &read), MA_AT_END);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(Callbacks().onRead(Vfs(), file, buffer, 0, &read), MA_SUCCESS);
    EXPECT_EQ(Callbacks().onSeek(Vfs(), file, -20, ma_seek_origin_start), MA_ERROR);
    EXPECT_EQ(Callbacks().onClose(Vfs(), file), MA_SUCCESS);
}

TEST_F(ContentAudioFilesTest, RefusesWritingAndMissingFiles)
{
    ma_vfs_file file = nullptr;
    EXPECT_EQ(Callbacks().onOpen(Vfs(), "Data/Sound/Bytes.bin", MA_OPEN_MODE_WRITE, &file), MA_ACCESS_DENIED);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(Callbacks().onOpen(Vfs(), "Data/Sound/None.wav", MA_OPEN_MODE_READ, &file), MA_DOES_NOT_EXIST);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(Callbacks().onOpenW, nullptr);
    EXPECT_EQ(Callbacks().onWrite, nullptr);
}

}  // namespace
}  // namespace vaar::test

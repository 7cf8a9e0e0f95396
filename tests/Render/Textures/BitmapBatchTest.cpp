// Load batches: decoding on the worker pool, commits in queue order on the
// calling thread, look-ups that finish pending slots, and back-pressure.
#include "Render/Textures/GlobalBitmap.h"

#include <atomic>
#include <future>

#include "Render/Textures/TextureDecodePool.h"
#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

using vaar::test::Bytes;

class BitmapBatchTest : public vaar::test::TextureDataRoot {
protected:
    void SetUp() override
    {
        TextureDataRoot::SetUp();
        for (int i = 0; i < 6; ++i)
            WriteFile("Data/Effect/Tex" + std::to_string(i) + ".OZJ",
                      vaar::test::Ozj(vaar::test::SolidRgb(16, 8, {static_cast<std::uint8_t>(i * 40), 0, 0}), 16, 8));
    }

    bool Load(std::uint32_t index, int file)
    {
        return m_table->LoadImage(index, L"Data\\Effect\\Tex" + std::to_wstring(file) + L".jpg", 9729, 10497);
    }
};

TEST_F(BitmapBatchTest, NestedBatchesCommitAtTheOutermostEnd)
{
    vaar::test::LogCapture log("render");
    m_table->BeginLoadBatch(2);
    m_table->BeginLoadBatch();
    ASSERT_TRUE(Load(31000, 0));
    ASSERT_TRUE(Load(31001, 1));
    m_table->EndLoadBatch();
    EXPECT_TRUE(m_table->LoadBatchOpen());
    EXPECT_EQ(m_table->PendingLoadCount(), 2u);
    EXPECT_TRUE(m_table->LoadedIndices().empty()) << "nothing committed yet";
    m_table->EndLoadBatch();
    EXPECT_FALSE(m_table->LoadBatchOpen());
    EXPECT_EQ(m_table->LoadedIndices(), (std::vector<std::uint32_t>{31000, 31001}));
    EXPECT_EQ(log.Count("info", "Texture load batch: 2 files decoded on 2 threads; committing the last of them took "),
              1u)
        << log.Text();
}

TEST_F(BitmapBatchTest, ABatchWithNothingQueuedLogsNothing)
{
    vaar::test::LogCapture log("render");
    m_table->BeginLoadBatch();
    m_table->EndLoadBatch();
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(BitmapBatchTest, ALookUpOfAPendingSlotFinishesItFirst)
{
    m_table->BeginLoadBatch(4);
    ASSERT_TRUE(Load(31000, 0));
    ASSERT_TRUE(Load(31001, 1));
    EXPECT_TRUE(m_table->LoadedIndices().empty());
    const BITMAP_t* bitmap = m_table->GetTexture(31001);
    EXPECT_EQ(bitmap->Index, 31001u);
    EXPECT_EQ(bitmap->Width, 16.0f);
    EXPECT_EQ(m_table->LoadedIndices(), std::vector<std::uint32_t>{31001}) << "only the slot asked for";
    EXPECT_NE(m_table->FindTexture(std::wstring_view(L"DATA\\EFFECT\\TEX0.JPG")), nullptr)
        << "a look-up by name finishes the loads of that name";
    m_table->EndLoadBatch();
}

TEST_F(BitmapBatchTest, QueueingBeyondThePoolFinishesTheOldestLoad)
{
    m_table->BeginLoadBatch(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Load(31000 + i, i));
    EXPECT_EQ(m_table->PendingLoadCount(), 3u);
    EXPECT_TRUE(m_table->LoadedIndices().empty());
    ASSERT_TRUE(Load(31003, 3));
    EXPECT_EQ(m_table->PendingLoadCount(), 3u);
    EXPECT_EQ(m_table->LoadedIndices(), std::vector<std::uint32_t>{31000}) << "the oldest, before QueueLoad returned";
    m_table->EndLoadBatch();
    EXPECT_EQ(m_table->LoadedIndices().size(), 4u);
}

TEST_F(BitmapBatchTest, CommitsFollowTheQueueOrder)
{
    // Broken files: each commit writes its error line, in commit order.
    for (int i = 0; i < 5; ++i)
        WriteFile("Data/Effect/Bad" + std::to_string(i) + ".OZJ", Bytes(40 + static_cast<std::size_t>(i), 'x'));
    vaar::test::LogCapture report("core");
    m_table->BeginLoadBatch(4);
    const std::uint32_t slots[] = {31005, 31001, 31009, 31003, 31007};
    for (int i = 0; i < 5; ++i)
        m_table->LoadImage(slots[i], L"Data\\Effect\\Bad" + std::to_wstring(i) + L".jpg", 9729, 10497);
    m_table->EndLoadBatch();
    const auto lines = report.Lines();
    ASSERT_EQ(lines.size(), 5u) << report.Text();
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(lines[static_cast<std::size_t>(i)].find("Bad" + std::to_string(i) + ".OZJ"), std::string::npos)
            << report.Text();
}

TEST_F(BitmapBatchTest, AQueuedLoadThatFailsCallsItsCallbackAtCommit)
{
    WriteFile("Data/Effect/Broken.OZJ", Bytes(64, 'x'));
    std::vector<std::wstring> failures;
    m_table->BeginLoadBatch();
    EXPECT_TRUE(m_table->LoadImage(31000, L"Data\\Effect\\Broken.jpg", 9729, 10497, true, false, false,
                                   [&failures](const std::wstring& name) { failures.push_back(name); }))
        << "queued: the outcome is not known yet";
    EXPECT_TRUE(failures.empty());
    m_table->EndLoadBatch();
    EXPECT_EQ(failures, std::vector<std::wstring>{L"Data\\Effect\\Broken.jpg"});
    EXPECT_EQ(m_table->FindTexture(31000u), nullptr);
}

TEST_F(BitmapBatchTest, MissingFilesAndKeptPixelsRunAtOnce)
{
    m_table->BeginLoadBatch();
    EXPECT_FALSE(m_table->LoadImage(31000, L"Data\\Effect\\Missing.jpg", 9729, 10497)) << "not queued: failed at once";
    EXPECT_TRUE(m_table->LoadImage(31001, L"Data\\Effect\\Tex2.jpg", 9729, 10497, true, false, true));
    EXPECT_EQ(m_table->PendingLoadCount(), 0u);
    ASSERT_EQ(m_table->LoadedIndices(), std::vector<std::uint32_t>{31001});
    EXPECT_NE(m_table->FindTexture(31001u)->Pixels, nullptr);
    m_table->EndLoadBatch();
}

TEST_F(BitmapBatchTest, AnUnmatchedEndKeepsTheNextBeginFromOpening)
{
    m_table->EndLoadBatch();
    m_table->BeginLoadBatch();
    EXPECT_FALSE(m_table->LoadBatchOpen());
    m_table->BeginLoadBatch();
    EXPECT_TRUE(m_table->LoadBatchOpen());
    m_table->EndLoadBatch();
}

TEST_F(BitmapBatchTest, UnloadingEverythingFinishesPendingLoadsAndKeepsTheBatch)
{
    m_table->BeginLoadBatch();
    ASSERT_TRUE(Load(31000, 0));
    m_table->UnloadAllImages();
    EXPECT_EQ(m_table->PendingLoadCount(), 0u);
    EXPECT_TRUE(m_table->LoadedIndices().empty());
    EXPECT_TRUE(m_table->LoadBatchOpen());
    m_table->EndLoadBatch();
}

TEST_F(BitmapBatchTest, ATableDestroyedWithAnOpenBatchJoinsItsWorkers)
{
    auto table = std::make_unique<CGlobalBitmap>();
    table->BeginLoadBatch(2);
    for (int i = 0; i < 6; ++i)
        table->LoadImage(31000 + static_cast<std::uint32_t>(i), L"Data\\Effect\\Tex" + std::to_wstring(i) + L".jpg",
                         9729, 10497);
    table.reset();
    SUCCEED();
}

TEST(TextureDecodePoolTest, DefaultThreadCountLeavesOneThreadAndCapsAtEight)
{
    EXPECT_EQ(Render::Sprites::TextureDecodePool::ThreadCountFor(0), 1u);
    EXPECT_EQ(Render::Sprites::TextureDecodePool::ThreadCountFor(1), 1u);
    EXPECT_EQ(Render::Sprites::TextureDecodePool::ThreadCountFor(2), 1u);
    EXPECT_EQ(Render::Sprites::TextureDecodePool::ThreadCountFor(4), 3u);
    EXPECT_EQ(Render::Sprites::TextureDecodePool::ThreadCountFor(16), 8u);
}

TEST(TextureDecodePoolTest, RunsPostedJobsAndDropsQueuedOnesAtTheEnd)
{
    std::atomic<int> ran{0};
    {
        Render::Sprites::TextureDecodePool pool(0);
        EXPECT_EQ(pool.ThreadCount(), 1u);
        std::promise<void> done;
        pool.Post([&ran] { ++ran; });
        pool.Post([&done] { done.set_value(); });
        done.get_future().wait();
    }
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace

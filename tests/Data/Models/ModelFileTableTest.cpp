#include "Data/Models/ModelFiles.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Models;
using Data::Items::ItemDataIssueSeverity;

const char* kTable = R"({"formatVersion": 1, "models": [{"model": "MODEL_HOUND", "file": "Monster/Hound.glb"}]})";

class ModelFileTableTest : public ::testing::Test {
protected:
    void SetUp() override { Content::Mount(m_root.Path()); }
    void TearDown() override
    {
        Content::Unmount();
        GetModelFileTable() = ModelFiles();
    }

    void WriteData(const std::string& relative, const std::string& text)
    {
        m_root.Write("Data/" + relative, text);
        Content::Refresh();
    }
    void WriteOverlay(const std::string& relative, const std::string& text)
    {
        m_overlay.Write("Data/" + relative, text);
    }
    std::string Overlay() const { return m_overlay.Path().string(); }

    vaar::test::TempFolder m_root;
    vaar::test::TempFolder m_overlay;
};

TEST_F(ModelFileTableTest, NoTableMeansNoReplacementAndNoIssue)
{
    for (const char* overlay : {static_cast<const char*>(nullptr), ""}) {
        const auto table = ReadModelFileTable(overlay, "Data");
        EXPECT_TRUE(table.entries.empty());
        EXPECT_TRUE(table.issues.empty());
        EXPECT_TRUE(table.file.empty());
        EXPECT_TRUE(table.overlay.empty());
    }
}

TEST_F(ModelFileTableTest, ReadsTheDataFolderTableAndResolvesItsFiles)
{
    WriteData("Models/ModelFiles.json", kTable);
    WriteData("Monster/Hound.glb", "glb");
    const auto table = ReadModelFileTable(nullptr, "Data");
    ASSERT_TRUE(table.issues.empty()) << table.issues[0].ToString();
    ASSERT_EQ(table.entries.size(), 1U);
    EXPECT_EQ(table.entries[0].path.generic_string(), "Data/Monster/Hound.glb");
    EXPECT_EQ(table.Find(681), &table.entries[0]);
    EXPECT_EQ(table.Find(680), nullptr);
}

TEST_F(ModelFileTableTest, AnOverlayWithoutADataFolderIsWarnedAndUnused)
{
    WriteData("Models/ModelFiles.json", kTable);
    WriteData("Monster/Hound.glb", "glb");
    const std::string folder = Overlay();
    const auto table = ReadModelFileTable(folder.c_str(), "Data");
    ASSERT_EQ(table.issues.size(), 1U);
    EXPECT_EQ(table.issues[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(table.issues[0].file, "VAAR_DATA_OVERLAY");
    EXPECT_EQ(table.issues[0].field, "");
    EXPECT_EQ(table.issues[0].message,
              (m_overlay.Path() / "Data").generic_string() + " is no directory; the overlay is not used");
    EXPECT_EQ(table.entries.size(), 1U);
    EXPECT_TRUE(table.overlay.empty());
}

TEST_F(ModelFileTableTest, TheOverlayTableHidesTheDataTableAndFilesFallBackToTheDataFolder)
{
    WriteData("Models/ModelFiles.json", R"({"formatVersion": 1, "models": []})");
    WriteData("Monster/Hound.glb", "glb");
    WriteData("Monster/Lich.glb", "glb");
    WriteOverlay("Models/ModelFiles.json", R"({"formatVersion": 1, "models": [
        {"model": "MODEL_HOUND", "file": "Monster/Hound.glb"}, {"model": "MODEL_LICH", "file": "Monster/Lich.glb"}]})");
    WriteOverlay("Monster/Hound.glb", "glb");
    const std::string folder = Overlay();
    const auto table = ReadModelFileTable(folder.c_str(), "Data");
    ASSERT_TRUE(table.issues.empty()) << table.issues[0].ToString();
    ASSERT_EQ(table.entries.size(), 2U);
    EXPECT_EQ(table.file, m_overlay.Path() / "Data" / "Models/ModelFiles.json");
    EXPECT_EQ(table.entries[0].path, m_overlay.Path() / "Data" / "Monster/Hound.glb");
    EXPECT_EQ(table.entries[1].path.generic_string(), "Data/Monster/Lich.glb");
    EXPECT_EQ(table.overlay, m_overlay.Path() / "Data");
}

TEST_F(ModelFileTableTest, AFileMissingInBothFoldersRefusesTheTable)
{
    WriteData("Models/ModelFiles.json", kTable);
    std::string error = "untouched";
    GetModelFileTable().entries.emplace_back();
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(LoadModelFileTable(error));
    EXPECT_NE(error.find("the file Monster/Hound.glb is not found"), std::string::npos) << error;
    EXPECT_EQ(GetModelFileTable().entries.size(), 1U) << "the installed table stays";
    EXPECT_EQ(data.Count("error", "Model file data"), 1U) << data.Text();
}

TEST_F(ModelFileTableTest, AFolderNamedLikeTheTableIsNoTable)
{
    std::filesystem::create_directories(m_root.Path() / "Data" / "Models" / "ModelFiles.json");
    Content::Refresh();
    std::string error;
    EXPECT_TRUE(LoadModelFileTable(error));
    EXPECT_TRUE(GetModelFileTable().entries.empty());
}

TEST_F(ModelFileTableTest, ASuccessfulLoadReplacesTheTableAndLogsEachModel)
{
    WriteData("Models/ModelFiles.json", kTable);
    WriteData("Monster/Hound.glb", "glb");
    GetModelFileTable().entries.resize(3);
    vaar::test::LogCapture data("data");
    std::string error;
    ASSERT_TRUE(LoadModelFileTable(error)) << error;
    EXPECT_EQ(GetModelFileTable().entries.size(), 1U);
    EXPECT_EQ(data.Count("info", "Model MODEL_HOUND is drawn from Data/Monster/Hound.glb"), 1U) << data.Text();
}

}  // namespace

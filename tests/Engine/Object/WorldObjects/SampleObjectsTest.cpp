#include "SampleObjects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Platform/Dialogs.h"
#include "Data/Content/Content.h"
#include "Engine/Object/WorldObjects/ObjectFile.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Support/TempFolder.h"
#include "WorldObjectsFixture.h"

namespace {

class SampleObjectsTest : public vaar::test::WorldObjectsTest {};

TEST_F(SampleObjectsTest, SampleWorldObjectFileReadsBackWithTheSampleKeys)
{
    vaar::test::TempFolder root{"vaar-sample-objects"};
    std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                               root.Path() / "deployment.cfg");
    const auto written = Tools::SampleData::WriteSampleObjects(root.Path());
    ASSERT_TRUE(written.failures.empty());
    EXPECT_EQ(written.written, 1);
    EXPECT_EQ(Engine::Object::WorldObjects::CountWorldObjects(), 0);

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(root.Path());
    Content::Mount(root.Path());
    gMapManager.WorldActive = Tools::SampleData::kSampleObjectsMap - 1;
    EXPECT_EQ(OpenObjectsEnc(L"Data\\World41\\EncTerrain41.obj"), Tools::SampleData::kSampleObjectsMap);
    int count = 0;
    const Tools::SampleData::SampleObject* objects = Tools::SampleData::SampleObjects(count);
    EXPECT_EQ(Engine::Object::WorldObjects::CountWorldObjects(), count);
    const int block = Engine::Object::WorldObjects::BlockIndexAt(objects[0].x, objects[0].y);
    ASSERT_NE(ObjectBlock[static_cast<std::size_t>(block)].Head, nullptr);
    EXPECT_EQ(ObjectBlock[static_cast<std::size_t>(block)].Head->Type, objects[0].type);

    EXPECT_EQ(Tools::SampleData::WriteSampleObjects(root.Path(), std::filesystem::file_time_type::min()).upToDate, 1);
    Content::Unmount();
    Render::Models::SetCurrentModelFileKeys({});
    std::filesystem::current_path(previous);
}

}  // namespace

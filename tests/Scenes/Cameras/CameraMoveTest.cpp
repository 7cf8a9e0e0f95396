#include "Scenes/Cameras/CameraMove.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Shell/FrameTiming.h"
#include "Platform/Assets/AssetHooks.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace fs = std::filesystem;

class CameraMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPS_ANIMATION_FACTOR = 1.0f;
        gMapManager.WorldActive = 0;
        m_folder = fs::temp_directory_path() /
                   ("camera_move_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    std::wstring PathOf(const char* name) const { return (m_folder / name).wstring(); }

    void WriteFile(const char* name, const std::string& bytes) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }

    // Way points on a square loop of tiles 10..30, no delay.
    void AddSquare(float moveAccel = 10.0f)
    {
        m_move.AddWayPoint(10, 10, moveAccel, 10.0f, 0);
        m_move.AddWayPoint(30, 10, moveAccel, 10.0f, 0);
        m_move.AddWayPoint(30, 30, moveAccel, 10.0f, 0);
        m_move.AddWayPoint(10, 30, moveAccel, 10.0f, 0);
    }

    fs::path m_folder;
    CCameraMove m_move;
};

TEST_F(CameraMoveTest, ShortScriptLoadsWhatItHoldsAndReportsFalse)
{
    std::vector<CameraWayPoint> points(2);
    points[0].tile = 5;
    points[1].tile = 6;
    std::string bytes = Scenes::Cameras::WriteCameraWalkScript(points);
    bytes[4] = 3;  // claims three records
    WriteFile("short.cws", bytes);
    EXPECT_FALSE(m_move.LoadCameraWalkScript(PathOf("short.cws")));
    ASSERT_EQ(m_move.WayPointCount(), 2u);
    EXPECT_EQ(m_move.GetWayPointByIndex(1)->tile, 6);
    EXPECT_EQ(m_move.GetWayPointByIndex(2), nullptr);
}

TEST_F(CameraMoveTest, MissingScriptLeavesNoWayPointsAndNoTour)
{
    AddSquare();
    EXPECT_FALSE(m_move.LoadCameraWalkScript(PathOf("absent.cws")));
    EXPECT_EQ(m_move.WayPointCount(), 0u);
    EXPECT_FALSE(m_move.SetTourMode(1, 0, 0));
    EXPECT_EQ(m_move.TourMode(), 0);
}

TEST_F(CameraMoveTest, SavedScriptLoadsBack)
{
    AddSquare(7.5f);
    m_move.SetDelay((10 * 256) + 30, 12);
    ASSERT_TRUE(m_move.SaveCameraWalkScript(PathOf("saved.cws")));
    CCameraMove other;
    ASSERT_TRUE(other.LoadCameraWalkScript(PathOf("saved.cws")));
    ASSERT_EQ(other.WayPointCount(), 4u);
    EXPECT_EQ(other.GetDelay(10 * 256 + 30), 12);
    EXPECT_FLOAT_EQ(other.GetCameraMoveAccel(30 * 256 + 10), 7.5f);
    EXPECT_FLOAT_EQ(other.GetWayPointByIndex(2)->x, 3000.0f);
}

TEST_F(CameraMoveTest, SavingAnEmptyListWritesNothing)
{
    EXPECT_FALSE(m_move.SaveCameraWalkScript(PathOf("empty.cws")));
    EXPECT_FALSE(fs::exists(m_folder / "empty.cws"));
}

TEST_F(CameraMoveTest, CensusRecordsThePathInsteadOfLoading)
{
    WriteFile("census.cws", Scenes::Cameras::WriteCameraWalkScript(std::vector<CameraWayPoint>(2)));
    vaar::assets::BeginAssetCensus();
    const bool loaded = m_move.LoadCameraWalkScript(L"Data\\World74\\CWScript74.cws");
    const vaar::assets::AssetCensusResult result = vaar::assets::EndAssetCensus();
    EXPECT_FALSE(loaded);
    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0], "data/world74/cwscript74.cws");
}

TEST_F(CameraMoveTest, EditingClampsItsValues)
{
    m_move.AddWayPoint(3, 4, 0.0f, 30.0f, -5);
    const int tile = 4 * 256 + 3;
    EXPECT_FLOAT_EQ(m_move.GetCameraMoveAccel(tile), 0.1f);
    EXPECT_FLOAT_EQ(m_move.GetCameraDistanceLevel(tile), 20.0f);
    EXPECT_EQ(m_move.GetDelay(tile), 0);
    m_move.SetCameraMoveAccel(tile, 99.0f);
    m_move.SetCameraDistanceLevel(tile, 1.0f);
    EXPECT_FLOAT_EQ(m_move.GetCameraMoveAccel(tile), 40.0f);
    EXPECT_FLOAT_EQ(m_move.GetCameraDistanceLevel(tile), 5.0f);
    EXPECT_EQ(m_move.GetDelay(99), -1);
    EXPECT_FLOAT_EQ(m_move.GetCameraMoveAccel(99), 0.0f);

    m_move.SetSelectedTile(tile);
    EXPECT_EQ(m_move.GetSelectedTile(), tile);
    m_move.SetSelectedTile(99);
    EXPECT_EQ(m_move.GetSelectedTile(), -1);
    m_move.SetSelectedTile(tile);
    m_move.AddWayPoint(5, 5, 1.0f, 10.0f, 0);
    m_move.AddWayPoint(3, 4, 1.0f, 10.0f, 0);
    m_move.RemoveWayPoint(3, 4);
    EXPECT_EQ(m_move.WayPointCount(), 1u);
    EXPECT_EQ(m_move.GetSelectedTile(), -1);
}

TEST_F(CameraMoveTest, TourStartModuloTheCountHeadsOnFromThePrevious)
{
    for (int i = 0; i < 5; ++i)
        m_move.AddWayPoint(10 + i * 5, 10, 10.0f, 10.0f, 0);
    const float hero[3] = {0.0f, 0.0f, 0.0f};
    m_move.PlayCameraWalk(hero, 1000.0f);
    ASSERT_TRUE(m_move.SetTourMode(1, 0, 7));
    EXPECT_EQ(m_move.CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(m_move.WalkPosition()[0], 1500.0f);  // way point 1
    EXPECT_FLOAT_EQ(m_move.TourYaw(), 90.0f);             // toward +x
    float eye[3];
    m_move.GetCurrentCameraPos(eye);
    EXPECT_FLOAT_EQ(eye[0], 1500.0f);
    EXPECT_TRUE(m_move.SetTourMode(0, 0, 0));
    EXPECT_EQ(m_move.TourMode(), 0);
}

TEST_F(CameraMoveTest, TourInTheLoginWorldAddsItsOffsets)
{
    gMapManager.WorldActive = 73;
    AddSquare();
    const float hero[3] = {0.0f, 0.0f, 0.0f};
    m_move.PlayCameraWalk(hero, 1000.0f);
    ASSERT_TRUE(m_move.SetTourMode(1, 0, 1));
    EXPECT_FLOAT_EQ(m_move.WalkPosition()[0], 1000.0f + g_LoginSceneOffsetX);
    EXPECT_FLOAT_EQ(m_move.WalkPosition()[1], 1000.0f + g_LoginSceneOffsetY);
}

TEST_F(CameraMoveTest, ADelayHoldsTheTourForItsSteps)
{
    m_move.AddWayPoint(10, 10, 10.0f, 10.0f, 0);
    m_move.AddWayPoint(30, 10, 10.0f, 10.0f, 25);
    const float hero[3] = {0.0f, 0.0f, 0.0f};
    m_move.PlayCameraWalk(hero, 1000.0f);
    ASSERT_TRUE(m_move.SetTourMode(1, 0, 1));
    for (int frame = 0; frame < 25; ++frame) {
        m_move.UpdateTourWayPoint();
        ASSERT_FLOAT_EQ(m_move.WalkPosition()[0], 1000.0f) << "frame " << frame;
    }
    m_move.UpdateTourWayPoint();
    EXPECT_FLOAT_EQ(m_move.WalkPosition()[0], 1010.0f);
}

TEST_F(CameraMoveTest, TourGoesRoundTheLoop)
{
    AddSquare(40.0f);
    const float hero[3] = {0.0f, 0.0f, 0.0f};
    m_move.PlayCameraWalk(hero, 1000.0f);
    ASSERT_TRUE(m_move.SetTourMode(1, 0, 1));
    std::vector<int> visited{m_move.CurrentIndex()};
    for (int frame = 0; frame < 400; ++frame) {
        m_move.UpdateTourWayPoint();
        if (m_move.CurrentIndex() != visited.back())
            visited.push_back(m_move.CurrentIndex());
    }
    ASSERT_GE(visited.size(), 5u);
    EXPECT_EQ((std::vector<int>(visited.begin(), visited.begin() + 5)), (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_FLOAT_EQ(m_move.GetCurrentCameraDistanceLevel(), 10.0f);
    float eye[3];
    m_move.GetCurrentCameraPos(eye);
    EXPECT_FLOAT_EQ(eye[2], -300.0f);
}

TEST_F(CameraMoveTest, TourWithoutAWalkFinishes)
{
    AddSquare();
    ASSERT_TRUE(m_move.SetTourMode(1, 0, 0));
    m_move.UpdateTourWayPoint();
    EXPECT_EQ(m_move.GetCameraWalkState(), 2);
}

TEST_F(CameraMoveTest, OneWayWalkVisitsThePointsAndReturns)
{
    m_move.AddWayPoint(1, 0, 40.0f, 12.0f, 0);
    m_move.AddWayPoint(2, 0, 40.0f, 12.0f, 0);
    const float start[3] = {0.0f, 0.0f, 0.0f};
    m_move.PlayCameraWalk(start, 10.0f);
    EXPECT_TRUE(m_move.IsCameraMove());
    int frames = 0;
    while (m_move.GetCameraWalkState() == 1 && frames < 1000) {
        m_move.UpdateWayPoint();
        ++frames;
    }
    EXPECT_EQ(m_move.GetCameraWalkState(), 2);
    EXPECT_FLOAT_EQ(m_move.WalkPosition()[0], 0.0f);
    EXPECT_EQ(m_move.CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(m_move.GetCurrentCameraDistanceLevel(), 10.0f);
}

struct TurnCase {
    const char* name;
    float yaw;
    float target;
    float want;
};

class TurnTourYawTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTourYawTest, ClosesTheDifference)
{
    const TurnCase& c = GetParam();
    EXPECT_NEAR(Scenes::Cameras::TurnTourYaw(c.yaw, c.target), c.want, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnTourYawTest,
                         ::testing::Values(TurnCase{"NinetyTurnsOneDegree", 0.0f, 90.0f, 1.0f},
                                           TurnCase{"BelowThirtyClosesAThirtieth", 100.0f, 115.0f, 100.5f},
                                           TurnCase{"ShortWayOverNorth", 350.0f, 50.0f, 351.0f},
                                           TurnCase{"WrapsBelowZero", 0.5f, 300.0f, 359.5f},
                                           TurnCase{"AlreadyThere", 42.0f, 42.0f, 42.0f}),
                         [](const ::testing::TestParamInfo<TurnCase>& testCase) { return std::string(testCase.param.name); });

TEST(TurnTourYawTest, NinetyDegreesTurnsOneDegreeUntilBelowThirty)
{
    float yaw = 0.0f;
    int calls = 0;
    while (90.0f - yaw >= 30.0f) {
        const float before = yaw;
        yaw = Scenes::Cameras::TurnTourYaw(yaw, 90.0f);
        ASSERT_FLOAT_EQ(yaw - before, 1.0f);
        ++calls;
    }
    EXPECT_EQ(calls, 61);  // from 90 down to 30 left, one degree each
    const float left = 90.0f - yaw;
    EXPECT_NEAR(90.0f - Scenes::Cameras::TurnTourYaw(yaw, 90.0f), left * 29.0f / 30.0f, 1e-4f);
}

}  // namespace

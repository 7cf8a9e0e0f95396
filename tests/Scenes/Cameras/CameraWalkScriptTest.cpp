#include "Scenes/Cameras/CameraWalkScript.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Scenes::Cameras {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<CameraWayPoint> ThreePoints()
{
    return {
        {(20 * 256 + 10), 1000.0f, 2000.0f, 150.5f, 0, 12.0f, 10.0f},
        {(20 * 256 + 30), 3000.0f, 2000.0f, -20.0f, 25, 0.1f, 5.0f},
        {(40 * 256 + 30), 3000.0f, 4000.0f, 0.0f, 3, 40.0f, 20.0f},
    };
}

void ExpectSame(const CameraWayPoint& got, const CameraWayPoint& want)
{
    EXPECT_EQ(got.tile, want.tile);
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
    EXPECT_EQ(got.delay, want.delay);
    EXPECT_FLOAT_EQ(got.moveAccel, want.moveAccel);
    EXPECT_FLOAT_EQ(got.distanceLevel, want.distanceLevel);
}

TEST(CameraWalkScriptTest, WrittenScriptReadsBack)
{
    const std::vector<CameraWayPoint> points = ThreePoints();
    const std::string bytes = WriteCameraWalkScript(points);
    ASSERT_EQ(bytes.size(), 8u + 3u * 28u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("CWS\0", 4));
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 3u);
    const CameraWalkScriptRead read = ReadCameraWalkScript(Bytes(bytes));
    EXPECT_TRUE(read.complete);
    ASSERT_EQ(read.wayPoints.size(), 3u);
    for (std::size_t i = 0; i < points.size(); ++i)
        ExpectSame(read.wayPoints[i], points[i]);
}

TEST(CameraWalkScriptTest, FieldsSitAtTheirOffsets)
{
    std::string bytes("CWS\0\1\0\0\0", 8);
    const std::array<std::uint8_t, 28> record{
        0x0A, 0x14, 0x00, 0x00,  // tile 20 * 256 + 10
        0x00, 0x00, 0x7A, 0x44,  // x 1000
        0x00, 0x00, 0xFA, 0x44,  // y 2000
        0x00, 0x00, 0x80, 0xBF,  // z -1
        0x19, 0x00, 0x00, 0x00,  // delay 25
        0x00, 0x00, 0x40, 0x41,  // moveAccel 12
        0x00, 0x00, 0x20, 0x41,  // distanceLevel 10
    };
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    const CameraWalkScriptRead read = ReadCameraWalkScript(Bytes(bytes));
    ASSERT_TRUE(read.complete);
    ASSERT_EQ(read.wayPoints.size(), 1u);
    ExpectSame(read.wayPoints[0], {20 * 256 + 10, 1000.0f, 2000.0f, -1.0f, 25, 12.0f, 10.0f});
}

struct BadCase {
    const char* name;
    std::string bytes;
    std::size_t wantPoints;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c)
{
    return out << c.name;
}

class CameraWalkScriptBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CameraWalkScriptBadTest, IsRefusedKeepingWholeRecords)
{
    const BadCase& c = GetParam();
    const CameraWalkScriptRead read = ReadCameraWalkScript(Bytes(c.bytes));
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.wayPoints.size(), c.wantPoints);
}

std::string ScriptWithCount(std::uint32_t count, std::size_t records, std::size_t extraBytes = 0)
{
    std::vector<CameraWayPoint> points(records);
    std::string bytes = WriteCameraWalkScript(points);
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    bytes.append(extraBytes, '\0');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraWalkScriptBadTest,
    ::testing::Values(BadCase{"Empty", "", 0}, BadCase{"ShortMagic", std::string("CW", 2), 0},
                      BadCase{"WrongMagic", std::string("CWX\0\0\0\0\0", 8), 0},
                      BadCase{"NoCount", std::string("CWS\0\1\0", 6), 0},
                      BadCase{"CountThreeTwoRecords", ScriptWithCount(3, 2), 2},
                      BadCase{"CountThreeAndAHalfRecord", ScriptWithCount(3, 2, 27), 2},
                      BadCase{"HugeCount", ScriptWithCount(0xFFFFFFFFu, 1), 1}),
    [](const ::testing::TestParamInfo<BadCase>& testCase) { return std::string(testCase.param.name); });

TEST(CameraWalkScriptTest, CountZeroIsASoundEmptyScript)
{
    const CameraWalkScriptRead read = ReadCameraWalkScript(Bytes(ScriptWithCount(0, 0)));
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.wayPoints.empty());
}

}  // namespace
}  // namespace Scenes::Cameras

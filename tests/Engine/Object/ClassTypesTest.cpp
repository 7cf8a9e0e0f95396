#include "Engine/Object/ClassTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ServerClassCase {
    int server;
    int client;
};

class ServerClassTest : public testing::TestWithParam<ServerClassCase> {};

TEST_P(ServerClassTest, ServerCodeMapsToTheClientClass)
{
    EXPECT_EQ(Engine::Object::ChangeServerClassTypeToClientClassType(GetParam().server), GetParam().client)
        << "server code " << GetParam().server;
}

const ServerClassCase kServerCodes[] = {
    {2, 8},  {3, 12},  {4, 1},  {6, 9},   {7, 13},  {8, 2},   {10, 10}, {11, 14}, {12, 3},
    {13, 15}, {16, 4}, {17, 16}, {20, 5}, {22, 11}, {23, 17}, {24, 6},  {25, 18}, {28, 7},
    {29, 19}, {0, 0},  {1, 0},  {5, 0},   {9, 0},   {14, 0},  {15, 0},  {18, 0},  {19, 0},
    {21, 0},  {26, 0}, {27, 0}, {30, 0},  {255, 0}, {-1, 0},
};

INSTANTIATE_TEST_SUITE_P(Codes, ServerClassTest, testing::ValuesIn(kServerCodes),
                         [](const auto& param) { return "Server" + std::to_string(param.param.server + 1); });

TEST(ClassTypesTest, SkinFollowsStageAndBaseClass)
{
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(255), -1);
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(7), 21);
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(19), 22);
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(11), 12);
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(2), 2);
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(14), 16);
    EXPECT_EQ(Engine::Object::GetBaseClass(7), 7);
    EXPECT_EQ(Engine::Object::GetBaseClass(25), 25);
}

}  // namespace

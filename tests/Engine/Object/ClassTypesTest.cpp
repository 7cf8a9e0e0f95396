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

struct ClassRow {
    int code;
    int stage;
    int base;
    int skin;
    const wchar_t* name;
};

class ClassTableTest : public testing::TestWithParam<ClassRow> {};

TEST_P(ClassTableTest, StageBaseSkinAndName)
{
    const ClassRow& row = GetParam();
    EXPECT_EQ(Engine::Object::GetStepClass(row.code), row.stage) << "class " << row.code;
    EXPECT_EQ(Engine::Object::GetBaseClass(row.code), row.base) << "class " << row.code;
    EXPECT_EQ(Engine::Object::GetSkinModelIndex(row.code), row.skin) << "class " << row.code;
    EXPECT_EQ(std::wstring(Engine::Object::GetCharacterClassText(row.code)), row.name);
    EXPECT_EQ(Engine::Object::IsSecondClass(row.code), row.stage == 2);
    EXPECT_EQ(Engine::Object::IsThirdClass(row.code), row.stage == 3);
}

const ClassRow kClasses[] = {
    {0, 1, 0, 0, L"Zize Rezoru"},      {1, 1, 1, 1, L"Rovu Zadar"},        {2, 1, 2, 2, L"Elf"},
    {3, 1, 3, 3, L"Vodiz Ozazezovu"},  {4, 1, 4, 4, L"Vudo Dado"},         {5, 1, 5, 5, L"Summoner"},
    {6, 1, 6, 6, L"Zeva Zuvazar"},     {7, 1, 7, 21, L"Deze Vidara"},      {8, 2, 0, 7, L"Zize Vovaru"},
    {9, 2, 1, 8, L"Rovu Vedazo"},      {10, 2, 2, 9, L"Vizeri Elf"},       {11, 2, 5, 12, L"Ruzado Summoner"},
    {12, 3, 0, 14, L"Zize Dorazu"},    {13, 3, 1, 15, L"Rovu Dorazu"},     {14, 3, 2, 16, L"Dozavi Elf"},
    {15, 3, 3, 17, L"Vodiz Dorazu"},   {16, 3, 4, 18, L"Vudo Zizaru"},     {17, 3, 5, 19, L"Vizodu Master"},
    {18, 3, 6, 20, L"Zeva Dorazu"},    {19, 3, 7, 22, L"Deze Rovaza"},
};

INSTANTIATE_TEST_SUITE_P(Classes, ClassTableTest, testing::ValuesIn(kClasses),
                         [](const auto& param) { return "Class" + std::to_string(param.param.code); });

TEST(ClassTypesTest, UnnamedClassShowsTheErrorCodeText)
{
    EXPECT_EQ(std::wstring(Engine::Object::GetCharacterClassText(20)), L"Error Code :");
    EXPECT_EQ(std::wstring(Engine::Object::GetCharacterClassText(-1)), L"Error Code :");
}

TEST(ClassTypesTest, MasterExperienceNeedsThirdStageAndLevel400)
{
    EXPECT_FALSE(Engine::Object::IsMasterExperienceActive(12, 399));
    EXPECT_TRUE(Engine::Object::IsMasterExperienceActive(12, 400));
    EXPECT_FALSE(Engine::Object::IsMasterExperienceActive(8, 400));
}

}  // namespace

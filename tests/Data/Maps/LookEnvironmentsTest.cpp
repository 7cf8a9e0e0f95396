#include "Data/Maps/LookEnvironments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Data::Maps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

EnvironmentLookOverrides Environment(std::string name)
{
    return EnvironmentLookOverrides{std::move(name), {}};
}

MapLookOverrides Entry(std::vector<std::int32_t> worlds, std::optional<std::uint64_t> environment,
                       std::string name = "")
{
    MapLookOverrides entry;
    entry.maps = std::move(worlds);
    entry.environment = environment;
    entry.name = std::move(name);
    return entry;
}

void ExpectRefused(const LookEditOutcome& outcome, const std::string& message)
{
    EXPECT_FALSE(outcome.applied);
    EXPECT_FALSE(outcome.moodsChanged);
    EXPECT_EQ(outcome.message, message);
}

TEST(LookEnvironmentsTest, AddAppendsAnEmptyEnvironment)
{
    LookProfileData profile;
    const LookEditOutcome outcome = AddEnvironment(profile, "Dusk");
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    EXPECT_FALSE(outcome.moodsChanged);
    ASSERT_EQ(profile.environments.size(), 1u);
    EXPECT_EQ(profile.environments[0], Environment("Dusk"));
}

TEST(LookEnvironmentsTest, AddRefusesRepeatedOrEmptyNamesButNotOtherCase)
{
    LookProfileData profile;
    profile.environments.push_back(Environment("Dusk"));
    ExpectRefused(AddEnvironment(profile, "Dusk"),
                  "fatal: Look.json: environments.Dusk: is the name of another environment too");
    ExpectRefused(AddEnvironment(profile, ""), "fatal: Look.json: environments[1]: has no name");
    EXPECT_EQ(profile.environments.size(), 1u);
    EXPECT_TRUE(AddEnvironment(profile, "dusk").applied);
    EXPECT_EQ(profile.environments.size(), 2u);
}

TEST(LookEnvironmentsTest, RenameKeepsEveryReference)
{
    LookProfileData profile;
    profile.environments = {Environment("A"), Environment("B")};
    profile.maps = {Entry({8}, 1), Entry({3}, 1), Entry({4}, 0)};
    const LookEditOutcome outcome = RenameEnvironment(profile, 1, "Night");
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.mapsReached, ElementsAre(3, 8));
    EXPECT_EQ(profile.environments[1].name, "Night");
    EXPECT_EQ(profile.maps[0].environment, 1u);
    EXPECT_EQ(profile.maps[1].environment, 1u);
    EXPECT_TRUE(RenameEnvironment(profile, 1, "Night").applied);
}

TEST(LookEnvironmentsTest, RenameRefusedByValidationStillListsItsWorlds)
{
    LookProfileData profile;
    profile.environments = {Environment("A"), Environment("B")};
    profile.maps = {Entry({6}, 1)};
    const LookEditOutcome outcome = RenameEnvironment(profile, 1, "A");
    ExpectRefused(outcome, "fatal: Look.json: environments.A: is the name of another environment too");
    EXPECT_THAT(outcome.mapsReached, ElementsAre(6));
    EXPECT_EQ(profile.environments[1].name, "B");
}

TEST(LookEnvironmentsTest, MissingIndexIsRefusedByEveryOperation)
{
    LookProfileData profile;
    profile.environments = {Environment("A"), Environment("B")};
    const LookProfileData before = profile;
    ExpectRefused(RenameEnvironment(profile, 5, "C"), "there is no environment 5");
    ExpectRefused(RemoveEnvironment(profile, 5), "there is no environment 5");
    const LookEditOutcome chosen = SetMapEnvironment(profile, 4, 5, "Glade");
    ExpectRefused(chosen, "there is no environment 5");
    EXPECT_THAT(chosen.mapsReached, IsEmpty());
    EXPECT_EQ(profile, before);
}

TEST(LookEnvironmentsTest, RemoveRefusesWhileMapsUseIt)
{
    LookProfileData profile;
    profile.environments = {Environment("Dusk")};
    profile.maps = {Entry({7}, 0), Entry({2}, 0)};
    const LookProfileData before = profile;
    const LookEditOutcome outcome = RemoveEnvironment(profile, 0);
    ExpectRefused(outcome, "environment \"Dusk\" is used by maps 2, 7");
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    EXPECT_EQ(profile, before);
}

TEST(LookEnvironmentsTest, RemoveShiftsLaterIndices)
{
    LookProfileData profile;
    profile.environments = {Environment("A"), Environment("B")};
    profile.maps = {Entry({1}, 1)};
    const LookEditOutcome outcome = RemoveEnvironment(profile, 0);
    EXPECT_TRUE(outcome.applied);
    EXPECT_THAT(outcome.mapsReached, IsEmpty());
    ASSERT_EQ(profile.environments.size(), 1u);
    EXPECT_EQ(profile.environments[0].name, "B");
    EXPECT_EQ(profile.maps[0].environment, 0u);

    EXPECT_TRUE(AddEnvironment(profile, "C").applied);
    EXPECT_TRUE(RemoveEnvironment(profile, 1).applied);
    EXPECT_EQ(profile.environments.size(), 1u);
    EXPECT_EQ(profile.maps[0].environment, 0u);
}

TEST(LookEnvironmentsTest, ChoosingCreatesSharesOrDropsEntries)
{
    LookProfileData profile;
    profile.environments = {Environment("A"), Environment("B")};
    profile.maps = {Entry({5, 9}, std::nullopt, "Pair")};

    const LookEditOutcome created = SetMapEnvironment(profile, 4, 0, "Glade");
    EXPECT_TRUE(created.applied);
    EXPECT_THAT(created.mapsReached, ElementsAre(4));
    ASSERT_EQ(profile.maps.size(), 2u);
    EXPECT_EQ(profile.maps[1], Entry({4}, 0, "Glade"));

    const LookEditOutcome shared = SetMapEnvironment(profile, 5, 1, "Ignored");
    EXPECT_TRUE(shared.applied);
    EXPECT_THAT(shared.mapsReached, ElementsAre(5, 9));
    EXPECT_EQ(profile.maps[0], Entry({5, 9}, 1, "Pair"));

    const LookEditOutcome dropped = SetMapEnvironment(profile, 4, std::nullopt, "");
    EXPECT_TRUE(dropped.applied);
    EXPECT_THAT(dropped.mapsReached, ElementsAre(4));
    EXPECT_EQ(profile.maps.size(), 1u);

    const LookProfileData before = profile;
    const LookEditOutcome nothing = SetMapEnvironment(profile, 40, std::nullopt, "Nowhere");
    EXPECT_TRUE(nothing.applied);
    EXPECT_THAT(nothing.mapsReached, ElementsAre(40));
    EXPECT_EQ(profile, before);
}

TEST(LookEnvironmentsTest, ChoosingAMoodEnvironmentChangesTheMoods)
{
    LookProfileData profile;
    profile.environments = {Environment("Dim")};
    profile.environments[0].values.Set(LookValue::MoodSun, 0.3);
    const LookEditOutcome outcome = SetMapEnvironment(profile, 11, 0, "");
    EXPECT_TRUE(outcome.applied);
    EXPECT_TRUE(outcome.moodsChanged);
}

}  // namespace

#include "Data/Maps/LookProfileValidation.h"

#include <map>
#include <set>

#include "Data/Json/JsonFileHead.h"
#include "Data/Maps/Internal/NumberText.h"

namespace Data::Maps {
namespace {

using Internal::FormatNumber;

constexpr std::int32_t kHighestWorld = 255;

std::string Join(const std::string& parent, std::string_view field)
{
    return parent.empty() ? std::string(field) : parent + "." + std::string(field);
}

class ProfileChecker {
public:
    ProfileChecker(const std::string& file, std::vector<Items::ItemDataIssue>& issues) : m_file(file), m_issues(issues)
    {
    }

    void Add(std::string field, std::string message)
    {
        Items::Json::AddFileIssue(m_issues, m_file, -1, std::move(field), std::move(message));
        m_good = false;
    }

    void CheckFigures(const LookValues& values, const std::string& parent)
    {
        const double figures = values[static_cast<std::size_t>(LookValue::MoodFigures)];
        const double base = values[static_cast<std::size_t>(LookValue::MoodBase)];
        if (figures < base)
            Add(Join(parent, Info(LookValue::MoodFigures).key),
                "is " + FormatNumber(figures) + ", must not be below mood.base " + FormatNumber(base));
    }

    void CheckMapEntry(const LookProfileData& profile, std::size_t position,
                       std::map<std::int32_t, std::size_t>& firstHolder)
    {
        const MapLookOverrides& entry = profile.maps[position];
        if (entry.maps.empty()) {
            Add("maps[" + std::to_string(position) + "]", "has no maps");
            return;
        }
        const std::string path = LookMapEntryPath(entry);
        if (entry.environment && *entry.environment >= profile.environments.size()) {
            Add(Join(path, "environment"), "must name one of \"environments\"");
            return;
        }
        for (const std::int32_t world : entry.maps) {
            if (world < 0 || world > kHighestWorld) {
                Add(path, "has map " + std::to_string(world) + ", which is not from 0 to 255");
                continue;
            }
            const auto [held, inserted] = firstHolder.emplace(world, position);
            if (inserted)
                continue;
            if (held->second == position)
                Add(path, "lists map " + std::to_string(world) + " twice");
            else
                Add(path, "has map " + std::to_string(world) + ", which another entry has too");
        }
        CheckFigures(profile.ForWorld(entry.maps.front()), path);
    }

    [[nodiscard]] bool Good() const { return m_good; }

private:
    const std::string& m_file;
    std::vector<Items::ItemDataIssue>& m_issues;
    bool m_good = true;
};

}  // namespace

std::string LookMapEntryPath(const MapLookOverrides& entry)
{
    return "maps[map " + (entry.maps.empty() ? std::string() : std::to_string(entry.maps.front())) + "]";
}

bool ValidateLookProfile(const LookProfileData& profile, const std::string& file,
                         std::vector<Items::ItemDataIssue>& issues)
{
    ProfileChecker checker(file, issues);

    LookValues wide = BuiltInLookValues();
    profile.defaults.ApplyTo(wide);
    checker.CheckFigures(wide, "default");

    std::set<std::string, std::less<>> seenNames;
    for (std::size_t i = 0; i < profile.environments.size(); ++i) {
        const std::string& name = profile.environments[i].name;
        if (name.empty())
            checker.Add("environments[" + std::to_string(i) + "]", "has no name");
        else if (!seenNames.insert(name).second)
            checker.Add(Join("environments", name), "is the name of another environment too");
    }
    for (std::size_t i = 0; i < profile.environments.size(); ++i)
        checker.CheckFigures(profile.ForEnvironment(i), Join("environments", profile.environments[i].name));

    std::map<std::int32_t, std::size_t> firstHolder;
    for (std::size_t i = 0; i < profile.maps.size(); ++i)
        checker.CheckMapEntry(profile, i, firstHolder);
    return checker.Good();
}

}  // namespace Data::Maps

#include "SampleSkills.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "Data/RecordFiles/RecordKeys.h"
#include "Data/Skills/SkillRecordFormat.h"

namespace Tools::SampleData {
namespace {

constexpr const char* kSkillFile = "Data/Local/Eng/Skill_Eng.bmd";

struct SampleSkill {
    int number;
    const wchar_t* name;
    std::uint16_t level;
    std::uint16_t damage;
    std::uint16_t mana;
    std::uint32_t range;
    std::int32_t cooldown;
    std::uint8_t kind;
    std::uint8_t classFlag;  // the one base class that learns it
};

constexpr SampleSkill kSkills[] = {
    {1, L"Ember Lash", 1, 18, 4, 6, 0, 0, 1},
    {2, L"Frost Veil", 12, 0, 20, 0, 8000, 1, 1},
    {3, L"Stone Ward", 20, 0, 15, 0, 12000, 1, 0},
    {4, L"Gale Cut", 8, 26, 8, 3, 500, 0, 0},
    {5, L"Mending Light", 15, 0, 30, 5, 3000, 3, 2},
};

}  // namespace

std::vector<SKILL_ATTRIBUTE> MakeSampleSkills()
{
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    for (const SampleSkill& skill : kSkills) {
        SKILL_ATTRIBUTE& record = table[static_cast<std::size_t>(skill.number)];
        std::wcsncpy(record.Name, skill.name, Data::Skills::kSkillNameChars - 1);
        record.RequiredLevel = skill.level;
        record.Damage = skill.damage;
        record.ManaCost = skill.mana;
        record.Range = skill.range;
        record.Cooldown = skill.cooldown;
        record.Kind = skill.kind;
        record.ClassFlags[skill.classFlag] = 1;
        record.IconIndex = static_cast<std::uint16_t>(skill.number);
    }
    return table;
}

WriteSummary WriteSampleSkills(const std::filesystem::path& dataRoot, const Data::Deployment::DeploymentConfig& config,
                               std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::string error;
    const auto records = DataFileIO::ReadRecordKeys(config, error);
    const auto checksum = records ? DataFileIO::ReadChecksumKey(config, "Skill_Eng.bmd", error) : std::nullopt;
    if (!records || !checksum) {
        std::fprintf(stderr, "sample-data -- %s; the sample skills are not written\n", error.c_str());
        summary.failures.emplace_back(kSkillFile);
        return summary;
    }
    const auto bytes = Data::Skills::EncodeSkillFile(MakeSampleSkills(), Data::Skills::SkillRecordForm::New,
                                                     {*checksum, *records});
    WriteSampleFile(dataRoot, kSkillFile, std::string(bytes.begin(), bytes.end()), upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData

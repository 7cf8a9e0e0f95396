#include <algorithm>
#include <array>
#include <filesystem>

#include "Data/Content/Content.h"
#include "Data/Effects/EffectKind.h"
#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/MonsterModelNames.h"

namespace Data::Monsters {
namespace {

constexpr std::array<CodeModelTimer, 1> CodeModelTimers{{
    {"MONSTER_MODEL_ZODI_RAVU", "hair swing", "Zodiravu's hair does not swing and its walk sound stops"},
}};

// The issue collector of one definition.
class ModelProblems {
public:
    ModelProblems(const std::string& file, const MonsterModelDefinition& definition,
                  std::vector<Items::ItemDataIssue>& issues)
        : m_file(file), m_definition(definition), m_issues(issues)
    {
    }

    void Add(Items::ItemDataIssueSeverity severity, const std::string& path, const std::string& message)
    {
        Items::ItemDataIssue issue;
        issue.severity = severity;
        issue.file = m_file;
        issue.field = MonsterModelField(m_definition.slot, path);
        issue.message = message;
        m_issues.push_back(std::move(issue));
    }

private:
    const std::string& m_file;
    const MonsterModelDefinition& m_definition;
    std::vector<Items::ItemDataIssue>& m_issues;
};

std::string Index(std::string_view key, std::size_t i)
{
    return std::string(key) + "[" + std::to_string(i) + "]";
}

// Until the effect type catalogue is loaded at start-up, the built-in
// effect symbols stand for the effect types it would hold.
bool IsEffectType(std::string_view name)
{
    return Effects::IsEffectTypeSymbol(Effects::EffectKind::Effect, name);
}

}  // namespace

std::span<const CodeModelTimer> GetCodeModelTimers()
{
    return CodeModelTimers;
}

bool IsInClientFolder(const std::string& path, bool folder)
{
    const int found = ::Content::Probe(std::filesystem::path(path));
    return found == (folder ? 2 : 1);
}

void ValidateMonsterModelNames(std::span<const MonsterModelDefinition> definitions, const std::string& file,
                               std::vector<Items::ItemDataIssue>& issues)
{
    constexpr auto Fatal = Items::ItemDataIssueSeverity::Fatal;
    for (const auto& definition : definitions) {
        ModelProblems problems(file, definition, issues);
        for (std::size_t i = 0; i < definition.bitmaps.size(); ++i) {
            const auto& slot = definition.bitmaps[i].slot;
            if (!FindMonsterModelBitmapSlot(slot)) {
                problems.Add(Fatal, Index("bitmaps", i) + ".slot",
                             "\"" + slot + "\" is not a bitmap slot of monster models");
            }
        }
        for (std::size_t i = 0; i < definition.parts.size(); ++i) {
            const auto& part = definition.parts[i];
            if (!part.slot.empty()) {
                const auto slot = FindMonsterModelSlot(part.slot);
                if (!slot || !IsNpcRangeSlot(*slot)) {
                    problems.Add(Fatal, Index("parts", i) + ".slot", "\"" + part.slot + "\" is not an NPC slot");
                }
            } else if (!IsEffectType(part.effect)) {
                problems.Add(Fatal, Index("parts", i) + ".effect",
                             "\"" + part.effect + "\" is not an effect type of Data/Effects/EffectTypes.json");
            }
        }
        for (const auto& row : CodeModelTimers) {
            if (definition.slot != row.modelSlot) {
                continue;
            }
            const bool has = std::any_of(definition.timers.begin(), definition.timers.end(),
                                         [&](const MonsterModelTimer& timer) { return timer.name == row.timer; });
            if (!has) {
                problems.Add(Items::ItemDataIssueSeverity::Error, "timers",
                             "the game's code asks for the timer \"" + std::string(row.timer) +
                                 "\", which the model lacks: " + std::string(row.without));
            }
        }
    }
}

void ValidateMonsterModelFiles(std::span<const MonsterModelDefinition> definitions, const std::string& file,
                               std::vector<Items::ItemDataIssue>& issues)
{
    constexpr auto Warning = Items::ItemDataIssueSeverity::Warning;
    for (const auto& definition : definitions) {
        ModelProblems problems(file, definition, issues);
        if (!IsInClientFolder(definition.load.file, false)) {
            problems.Add(Warning, "file", definition.load.file + " is not in the client folder; the model has no body");
        }
        for (std::size_t i = 0; i < definition.parts.size(); ++i) {
            const auto& partFile = definition.parts[i].load.file;
            if (!IsInClientFolder(partFile, false)) {
                problems.Add(Warning, Index("parts", i) + ".file", partFile + " is not in the client folder");
            }
        }
    }
}

}  // namespace Data::Monsters

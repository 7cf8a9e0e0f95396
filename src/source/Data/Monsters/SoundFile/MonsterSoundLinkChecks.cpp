#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace Data::Monsters {
namespace {

// One monster look that plays a set.
struct SetUser {
    int monsterNumber = 0;
    std::optional<int> modelSlot;  // none: the look's model refers to no slot
};

class LinkCheck {
public:
    LinkCheck(std::span<const MonsterModelDefinition* const> models, std::span<const MonsterSoundSet> sets,
              const std::string& monstersFile, const std::string& soundsFile,
              std::vector<Items::ItemDataIssue>& issues)
        : m_monstersFile(monstersFile), m_soundsFile(soundsFile), m_issues(issues)
    {
        for (const auto& set : sets) {
            m_sets.emplace(set.name, &set);
        }
        for (const auto* model : models) {
            if (const auto slot = FindMonsterModelSlot(model->slot)) {
                m_models.emplace(*slot, model);
            }
        }
    }

    void CheckMonster(const MonsterDefinition& monster)
    {
        const int n = monster.number;
        if (!monster.soundSet.empty()) {
            CheckLink(monster.soundSet, "soundSet", n, monster.model);
        }
        const bool ownSetKnown = !monster.soundSet.empty() && m_sets.contains(monster.soundSet);
        for (std::size_t k = 0; k < monster.randomVariants.size(); ++k) {
            const auto& variant = monster.randomVariants[k];
            const std::string field = "randomVariants[" + std::to_string(k) + "]";
            if (variant.soundSet) {
                CheckLink(*variant.soundSet, field + ".soundSet", n, variant.model);
            } else if (ownSetKnown) {
                m_users[monster.soundSet].push_back({n, FindMonsterModelReference(variant.model)});
            }
        }
        for (const auto& variant : monster.mapVariants) {
            if (variant.model && ownSetKnown) {
                m_users[monster.soundSet].push_back({n, FindMonsterModelReference(*variant.model)});
            }
        }
    }

    void CheckSet(const MonsterSoundSet& set)
    {
        const auto users = m_users.find(set.name);
        if (users == m_users.end()) {
            AddIssue(m_issues, Items::ItemDataIssueSeverity::Warning, m_soundsFile, -1,
                     MonsterSoundSetField(set.name, "name"), "no monster plays the set");
            return;
        }
        for (std::size_t i = 0; i < set.soundEvents.size(); ++i) {
            const auto& event = set.soundEvents[i];
            const std::string at = "soundEvents[" + std::to_string(i) + "].";
            const std::vector<std::string>* names = nullptr;
            bool timer = false;
            std::string path;
            if (!event.timers.empty()) {
                names = &event.timers;
                timer = true;
                path = at + "timers";
            } else if (!event.duringCues.empty()) {
                names = &event.duringCues;
                path = at + "duringCues";
            } else if (!event.cues.empty()) {
                names = &event.cues;
                path = at + "cues";
            } else {
                continue;
            }
            for (const auto& name : *names) {
                std::set<int> missing;
                for (const auto& user : users->second) {
                    if (!HasNamed(user, name, timer)) {
                        missing.insert(user.monsterNumber);
                    }
                }
                if (missing.empty()) {
                    continue;
                }
                std::string list;
                for (const int number : missing) {
                    list += (list.empty() ? "" : ", ") + std::to_string(number);
                }
                AddIssue(m_issues, Items::ItemDataIssueSeverity::Warning, m_soundsFile, -1,
                         MonsterSoundSetField(set.name, path),
                         "the model of monster " + list + " has no " + (timer ? "timer" : "cue") + " \"" + name +
                             "\": the event never plays for it");
            }
        }
    }

private:
    void CheckLink(const std::string& setName, const std::string& field, int number, const std::string& model)
    {
        const auto set = m_sets.find(setName);
        if (set == m_sets.end()) {
            AddIssue(m_issues, Items::ItemDataIssueSeverity::Error, m_monstersFile, number, MonsterField(number, field),
                     "\"" + setName + "\" is no sound set of Sounds.json; the monster plays no sounds there");
            return;
        }
        const auto slot = FindMonsterModelReference(model);
        if ((!slot || !m_models.contains(*slot)) && !set->second->sounds.empty()) {
            AddIssue(m_issues, Items::ItemDataIssueSeverity::Warning, m_monstersFile, number,
                     MonsterField(number, field),
                     model + " is no model of the model list, which loads the sounds of \"" + setName +
                         "\": only the SOUND_ ids that the game loads play");
        }
        m_users[setName].push_back({number, slot});
    }

    bool HasNamed(const SetUser& user, const std::string& name, bool timer) const
    {
        if (!user.modelSlot) {
            return false;
        }
        const auto model = m_models.find(*user.modelSlot);
        if (model == m_models.end()) {
            return false;
        }
        if (timer) {
            return std::any_of(model->second->timers.begin(), model->second->timers.end(),
                               [&](const MonsterModelTimer& t) { return t.name == name; });
        }
        return std::any_of(model->second->cues.begin(), model->second->cues.end(),
                           [&](const MonsterModelCue& c) { return c.name == name; });
    }

    const std::string& m_monstersFile;
    const std::string& m_soundsFile;
    std::vector<Items::ItemDataIssue>& m_issues;
    std::map<std::string, const MonsterSoundSet*, std::less<>> m_sets;
    std::map<int, const MonsterModelDefinition*> m_models;
    std::map<std::string, std::vector<SetUser>, std::less<>> m_users;
};

}  // namespace

void ValidateMonsterSoundLinks(std::span<const MonsterDefinition* const> monsters,
                               std::span<const MonsterModelDefinition* const> models,
                               std::span<const MonsterSoundSet> sets, const std::string& monstersFile,
                               const std::string& soundsFile, std::vector<Items::ItemDataIssue>& issues)
{
    LinkCheck check(models, sets, monstersFile, soundsFile, issues);
    for (const auto* monster : monsters) {
        check.CheckMonster(*monster);
    }
    for (const auto& set : sets) {
        check.CheckSet(set);
    }
}

void ValidateMonsterSoundLinks(std::span<const MonsterDefinition> monsters,
                               std::span<const MonsterModelDefinition> models, std::span<const MonsterSoundSet> sets,
                               const std::string& monstersFile, const std::string& soundsFile,
                               std::vector<Items::ItemDataIssue>& issues)
{
    std::vector<const MonsterDefinition*> monsterPointers;
    for (const auto& monster : monsters) {
        monsterPointers.push_back(&monster);
    }
    std::vector<const MonsterModelDefinition*> modelPointers;
    for (const auto& model : models) {
        modelPointers.push_back(&model);
    }
    ValidateMonsterSoundLinks(monsterPointers, modelPointers, sets, monstersFile, soundsFile, issues);
}

}  // namespace Data::Monsters

#include <cctype>
#include <map>

#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"

namespace Data::Monsters {
namespace {

// The set and file that first gave a SOUND_ id.
struct FirstLoad {
    std::string set;
    std::string file;
};

std::string Lowered(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

void ValidateSharedIds(std::span<const MonsterSoundSet> sets, const std::string& file,
                       std::vector<Items::ItemDataIssue>& issues)
{
    std::map<std::string, FirstLoad, std::less<>> first;
    for (const auto& set : sets) {
        for (std::size_t j = 0; j < set.sounds.size(); ++j) {
            const auto& sound = set.sounds[j];
            if (sound.id.empty()) {
                continue;
            }
            const auto found = first.find(sound.id);
            if (found == first.end()) {
                first.emplace(sound.id, FirstLoad{set.name, sound.file});
                continue;
            }
            if (found->second.set == set.name || Lowered(found->second.file) == Lowered(sound.file)) {
                continue;
            }
            AddIssue(issues, Items::ItemDataIssueSeverity::Error, file, -1,
                     MonsterSoundSetField(set.name, "sounds[" + std::to_string(j) + "].id"),
                     Quoted(sound.id) + " is " + found->second.file + " in the set " + found->second.set +
                         ": the game plays one file for an id, the one of the model that opened last");
        }
    }
}

}  // namespace

std::string MonsterField(int number, const std::string& name)
{
    return "monster " + std::to_string(number) + " " + name;
}

void AddIssue(std::vector<Items::ItemDataIssue>& issues, Items::ItemDataIssueSeverity severity,
              const std::string& file, int number, const std::string& field, const std::string& message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.group = -1;
    issue.index = number;
    issue.field = field;
    issue.message = message;
    issues.push_back(std::move(issue));
}

void ValidateMonsterSoundSetNames(std::span<const MonsterSoundSet> sets, const std::string& file,
                                  std::vector<Items::ItemDataIssue>& issues)
{
    constexpr auto Fatal = Items::ItemDataIssueSeverity::Fatal;
    for (const auto& set : sets) {
        for (std::size_t j = 0; j < set.sounds.size(); ++j) {
            const auto& id = set.sounds[j].id;
            if (!id.empty() && !FindMonsterSoundId(id)) {
                AddIssue(issues, Fatal, file, -1, MonsterSoundSetField(set.name, "sounds[" + std::to_string(j) + "].id"),
                         Quoted(id) + " is not a SOUND_ id that code plays a monster sound by");
            }
        }
        for (std::size_t i = 1; i < set.sounds.size(); ++i) {
            const auto& name = GetMonsterSoundName(set.sounds[i]);
            for (std::size_t m = 0; m < i; ++m) {
                if (GetMonsterSoundName(set.sounds[m]) == name) {
                    AddIssue(issues, Fatal, file, -1,
                             MonsterSoundSetField(set.name, "sounds[" + std::to_string(i) + "]"),
                             "has the name " + Quoted(name) + " of sounds[" + std::to_string(m) +
                                 "] (its id, or its file when it has none): an event could not tell them apart");
                    break;
                }
            }
        }
        for (std::size_t k = 0; k < set.soundEvents.size(); ++k) {
            const auto& entries = set.soundEvents[k].sounds;
            for (std::size_t n = 0; n < entries.size(); ++n) {
                const auto& entry = entries[n];
                bool known = false;
                for (const auto& sound : set.sounds) {
                    known = known || GetMonsterSoundName(sound) == entry;
                }
                if (!known && !FindMonsterSoundId(entry)) {
                    AddIssue(issues, Fatal, file, -1,
                             MonsterSoundSetField(set.name, "soundEvents[" + std::to_string(k) + "].sounds[" +
                                                                std::to_string(n) + "]"),
                             Quoted(entry) + " is no sound of the set (its id, or its file when it has none) and no "
                                             "SOUND_ id");
                }
            }
        }
    }
    ValidateSharedIds(sets, file, issues);
}

}  // namespace Data::Monsters

#include "Data/MonsterData/MonsterDataHandler.h"

#include <chrono>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/MonsterData/MonsterDataFiles.h"
#include "Data/Monsters/Checks/MonsterNameChecks.h"
#include "Data/Monsters/MonsterDatabase.h"
#include "Data/Monsters/MonsterModelDatabase.h"
#include "Data/Monsters/MonsterSoundSetDatabase.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"
#include "Text/I18N/Locales.h"

namespace Data::Monsters {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count()) /
           1e6;
}

bool Refuse(std::string_view what, const std::filesystem::path& path,
            const std::vector<Items::ItemDataIssue>& issues, std::string& error)
{
    if (!Items::HasFatal(issues)) {
        return false;
    }
    error = Data::DescribeFatalIssues(what, path, issues);
    return true;
}

}  // namespace

MonsterDataHandler& MonsterDataHandler::GetInstance()
{
    static MonsterDataHandler handler;
    return handler;
}

bool MonsterDataHandler::Load(std::string& error)
{
    const auto start = Clock::now();
    const auto path = GetMonstersFile();
    auto result = LoadMonstersFile(path);
    const auto first = result.issues.size();
    std::vector<std::string> locales;
    for (const char* code : I18N::GetAvailableLocales()) {
        locales.emplace_back(code);
    }
    ValidateMonsterNameLocales(result.definitions, locales, result.issues);
    NameIssueSource(result.issues, first, path);
    Data::LogDataIssues("Monster data", result.issues);
    if (Refuse("monster data", path, result.issues, error)) {
        return false;
    }
    auto& database = MonsterDatabase::GetInstance();
    database.Build(result.definitions, I18N::GetCurrentLocale());
    database.unknownLook = result.unknownLook;
    database.altarContracts = result.talkTexts;
    ++database.revision;
    RegisterLocaleObserver();
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} monsters from {} in {:.1f} ms", result.definitions.size(),
                       path.generic_string(), MillisecondsSince(start));
    return true;
}

bool MonsterDataHandler::LoadModels(std::string& error)
{
    const auto start = Clock::now();
    const auto path = GetMonsterModelsFile();
    const auto result = LoadMonsterModelsFile(path);
    Data::LogDataIssues("Monster models", result.issues);
    if (Refuse("monster model list", path, result.issues, error)) {
        return false;
    }
    MonsterModelDatabase::GetInstance().Build(result.definitions);
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} monster models from {} in {:.1f} ms",
                       result.definitions.size(), path.generic_string(), MillisecondsSince(start));
    return true;
}

bool MonsterDataHandler::LoadSounds(std::string& error)
{
    const auto start = Clock::now();
    const auto path = GetMonsterSoundsFile();
    auto result = LoadMonsterSoundsFile(path);
    if (!Items::HasFatal(result.issues)) {
        const auto& monsters = MonsterDatabase::GetInstance();
        std::vector<const MonsterDefinition*> defined;
        for (std::size_t n = 0; n < MonsterDatabase::kNumberCount; ++n) {
            if (monsters.defined.test(n)) {
                defined.push_back(&monsters.entries[n]);
            }
        }
        const auto models = MonsterModelDatabase::GetInstance().GetAll();
        ValidateMonsterSoundLinks(defined, models, result.soundSets, GetMonstersFile().generic_string(),
                                  path.generic_string(), result.issues);
    }
    Data::LogDataIssues("Monster sounds", result.issues);
    if (Refuse("monster sound sets", path, result.issues, error)) {
        return false;
    }
    MonsterSoundSetDatabase::GetInstance().Build(result.soundSets);
    SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "Loaded {} monster sound sets from {} in {:.1f} ms",
                       result.soundSets.size(), path.generic_string(), MillisecondsSince(start));
    return true;
}

void MonsterDataHandler::RegisterLocaleObserver()
{
    if (localeObserverRegistered) {
        return;
    }
    I18N::RegisterLocaleObserver(&MonsterDataHandler::OnLocaleChanged, this);
    localeObserverRegistered = true;
}

void MonsterDataHandler::OnLocaleChanged(void* handler) noexcept
{
    MonsterDatabase::GetInstance().SetDisplayLocale(I18N::GetCurrentLocale());
    const auto* self = static_cast<const MonsterDataHandler*>(handler);
    if (self != nullptr && self->refreshShownNames != nullptr) {
        self->refreshShownNames(-1);
    }
}

}  // namespace Data::Monsters

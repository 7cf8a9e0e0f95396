#include "Data/Skills/SkillDataLoader.h"

#include <cwchar>
#include <filesystem>
#include <optional>

#include <SDL3/SDL_iostream.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Data/Skills/DezeVidaraSkills.h"
#include "Data/Skills/SkillAttribute.h"
#include "Text/Utf8.h"

namespace Data::Skills {
namespace {

constexpr int kNoCooldownSkill = 65;
constexpr int kLevelTakerSkill = 380;
constexpr int kLevelGiverSkill = 233;

const wchar_t* FormName(SkillRecordForm form)
{
    return form == SkillRecordForm::Legacy ? L"legacy format" : L"new format";
}

void Report(const std::wstring& text)
{
    DataFileIO::ReportError(text.c_str());
}

// The deployment's keys for the file named by `path` (its last component).
std::optional<SkillFileKeys> KeysFor(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::string fileName = Core::Text::ToUtf8(path.substr(slash == std::wstring::npos ? 0 : slash + 1).c_str());
    std::string error;
    const auto& config = Data::Deployment::Current();
    const auto records = DataFileIO::ReadRecordKeys(config, error);
    const auto checksum = records ? DataFileIO::ReadChecksumKey(config, fileName, error) : std::nullopt;
    if (!records || !checksum) {
        Report(L"Skill file keys missing: " + Core::Text::FromUtf8(error));
        return std::nullopt;
    }
    return SkillFileKeys{*checksum, *records};
}

std::wstring PathToContent(const std::wstring& path)
{
    std::wstring out = path;
    for (wchar_t& c : out)
        if (c == L'\\')
            c = L'/';
    return out;
}

}  // namespace

bool ReadSkillRecords(SDL_IOStream* stream, SkillRecordForm form, const SkillFileKeys& keys, SKILL_ATTRIBUTE* table)
{
    if (stream == nullptr || table == nullptr)
        return false;
    const std::size_t recordSize = SkillRecordSize(form);
    DataFileIO::IOConfig config;
    config.recordSize = static_cast<std::int32_t>(recordSize);
    config.recordCount = kSkillCount;
    config.checksumKey = keys.checksumKey;
    config.decodeRecord = DataFileIO::MakeKeyedDescrambler(keys.records);

    std::uint32_t stored = 0;
    const auto buffer = DataFileIO::ReadBuffer(stream, config, stored);
    if (!buffer) {
        Report(std::wstring(L"Failed to read skill file (") + FormName(form) + L").");
        return false;
    }
    if (!DataFileIO::VerifyChecksum(buffer.get(), config, stored)) {
        Report(std::wstring(L"Skill file corrupted (") + FormName(form) + L").");
        return false;
    }
    DataFileIO::DecryptBuffer(buffer.get(), config);
    for (int i = 0; i < kSkillCount; ++i)
        DecodeSkillRecord({buffer.get() + static_cast<std::size_t>(i) * recordSize, recordSize}, form, table[i]);
    return true;
}

bool ReadSkillFile(SDL_IOStream* stream, const SkillFileKeys& keys, SKILL_ATTRIBUTE* table)
{
    if (stream == nullptr || table == nullptr)
        return false;
    const SkillRecordForm form = SkillFormForSize(SDL_GetIOSize(stream));
    if (!ReadSkillRecords(stream, form, keys, table))
        return false;
    table[kNoCooldownSkill].Cooldown = 0;
    table[kLevelTakerSkill].RequiredLevel = table[kLevelGiverSkill].RequiredLevel;
    (void)DezeVidara::ApplyRows(table);
    return true;
}

}  // namespace Data::Skills

bool SkillDataLoader::Load(const std::wstring& path)
{
    using namespace Data::Skills;
    const Content::Stream stream = Content::OpenIO(std::filesystem::path(PathToContent(path)));
    if (!stream) {
        wchar_t message[256];
        std::swprintf(message, std::size(message), L"Skill file not found: %ls", path.c_str());
        DataFileIO::ReportError(message);
        return false;
    }
    if (SkillAttribute == nullptr) {
        Report(L"Skill table not created; " + path + L" not read.");
        return false;
    }
    const auto keys = KeysFor(path);
    if (!keys)
        return false;
    return ReadSkillFile(stream.get(), *keys, SkillAttribute);
}

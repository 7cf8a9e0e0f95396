#include "Data/Loading/BasicScriptTable.h"

#include <array>

namespace vaar::loading {
namespace {

using enum BasicScript;

constexpr std::array<BasicScriptInfo, 19> kScripts{{
    {ServerList, L"Data\\Local\\ServerList.json", true},
    {Warps, L"Data\\Maps\\Warps.json", true},
    {Monsters, L"Data\\Monsters\\Monsters.json", true},
    {MonsterModels, L"Data\\Monsters\\Models.json", true},
    {Quest, L"Data\\Local\\<lang>\\Quest_<lang>.bmd", true},
    {Skill, L"Data\\Local\\<lang>\\Skill_<lang>.bmd", true},
    {SocketItem, L"Data\\Local\\<lang>\\SocketItem_<lang>.bmd", true},
    {Macro, L"Data\\Macro.txt", false},
    {ItemSetType, L"Data\\Local\\ItemSetType.bmd", true},
    {ItemSetOption, L"Data\\Local\\<lang>\\ItemSetOption_<lang>.bmd", true},
    {NpcDialogue, L"Data\\Local\\NPCDialogue.bmd", true},
    {QuestProgress, L"Data\\Local\\QuestProgress.bmd", true},
    {QuestWords, L"Data\\Local\\<lang>\\QuestWords_<lang>.bmd", true},
    {Gate, L"Data\\Gate.bmd", true},
    {Mix, L"Data\\Local\\Mix.bmd", true},
    {Filter, L"Data\\Local\\Filter.bmd", true},
    {FilterName, L"Data\\Local\\FilterName.bmd", true},
    {MasterSkillTree, L"Data\\Local\\MasterSkillTreeData.bmd", true},
    {MasterSkillTooltip, L"Data\\Local\\Eng\\MasterSkillTooltip_eng.bmd", true},
}};

constexpr std::wstring_view kPlaceholder = L"<lang>";

}  // namespace

std::span<const BasicScriptInfo> BasicScriptFiles()
{
    return kScripts;
}

std::wstring BasicScriptPath(BasicScript script, std::wstring_view language)
{
    for (const BasicScriptInfo& row : kScripts) {
        if (row.script != script)
            continue;
        std::wstring path(row.path);
        for (std::size_t at = path.find(kPlaceholder); at != std::wstring::npos;
             at = path.find(kPlaceholder, at + language.size()))
            path.replace(at, kPlaceholder.size(), language);
        return path;
    }
    return {};
}

}  // namespace vaar::loading

#pragma once
// The basic script files that the scripts step reads, with their legacy
// path patterns ("<lang>" stands for the selected data language) and
// whether the asset census records them. Pure; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vaar::loading {

enum class BasicScript : std::uint32_t {
    ServerList = 0,
    Warps = 1,
    Monsters = 2,
    MonsterModels = 3,
    Quest = 4,
    Skill = 5,
    SocketItem = 6,
    Macro = 7,
    ItemSetType = 8,
    ItemSetOption = 9,
    NpcDialogue = 10,
    QuestProgress = 11,
    QuestWords = 12,
    Gate = 13,
    Mix = 14,
    Filter = 15,
    FilterName = 16,
    MasterSkillTree = 17,
    MasterSkillTooltip = 18,
};

struct BasicScriptInfo {
    BasicScript script;
    std::wstring_view path;  // below the data root, backslashes
    bool census;
};

/// The nineteen rows in script order.
[[nodiscard]] std::span<const BasicScriptInfo> BasicScriptFiles();

/// The script's path with every "<lang>" replaced by `language`; empty for
/// a value no row has.
[[nodiscard]] std::wstring BasicScriptPath(BasicScript script, std::wstring_view language);

}  // namespace vaar::loading

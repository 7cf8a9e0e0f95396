#include "Data/Loading/BasicScripts.h"

#include <algorithm>
#include <array>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Shell/DataLanguage.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Loading/BasicScriptTable.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/PlayerModels.h"
#include "Data/Loading/StartupSeams.h"
#include "Data/Loading/StopOnDataError.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Skills/SkillDataHandler.h"
#include "Network/ServerList/ServerListManager.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"
#include "Text/Utf8.h"

namespace {

using vaar::loading::BasicScript;
using vaar::loading::BasicScriptPath;

bool g_effectTypesLoaded = false;
bool g_modelFileTableLoaded = false;

constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;

struct LegacyItemModel {
    int slot;
    const wchar_t* name;
    int number;
};

constexpr std::array<LegacyItemModel, 19> kLegacyItemModels{{
    {9562, L"LifeStoneItem", -1}, {9548, L"MagicBox", 2},   {9550, L"MagicBox", 5},
    {9551, L"Beer", 2},           {9552, L"MagicBox", 6},   {9553, L"MagicBox", 7},
    {9554, L"MagicBox", 8},       {9549, L"MagicBox", 3},   {9544, L"Event", 2},
    {9545, L"Event", 3},          {9555, L"EventDederUvover", 3}, {9556, L"QuestItem3RD", 0},
    {9557, L"QuestItem3RD", 1},   {9558, L"RingOfLordEvent", 0},  {9559, L"MagicRing", 0},
    {9560, L"VudoDadoSleeve", -1}, {9565, L"p03box", -1},  {9566, L"obox02", -1},
    {9567, L"blue01", -1},
}};

constexpr int kNoBlendBox = 9553;
constexpr int kPartModelAfterMonkItems = 647;

// Runs a loader and stops the run with `title` and its message when it fails.
bool LoadOrStop(const Data::Loading::DataLoader& loader, const char* title)
{
    std::string message;
    if (loader(message))
        return true;
    StopOnDataError(title, message);
    return false;
}

std::wstring ScriptPath(BasicScript script)
{
    return BasicScriptPath(script, g_strSelectedML);
}

}  // namespace

void OpenEffectTypeData()
{
    if (g_effectTypesLoaded)
        return;
    if (vaar::assets::IsAssetCensusActive())
        return;  // the effect data files are named when the catalogue's reader joins
    g_effectTypesLoaded = LoadOrStop(Data::Loading::GetStartupSeams().effectTypes, "Effect data error");
}

void OpenModelFileData()
{
    if (g_modelFileTableLoaded)
        return;
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile("Data/Models/ModelFiles.json");
        return;
    }
    g_modelFileTableLoaded = LoadOrStop(Data::Loading::GetStartupSeams().modelFileTable, "Model file data error");
}

void OpenItems()
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    const bool census = vaar::assets::IsAssetCensusActive();
    if (!census) {
        (void)LoadOrStop(seams.renderStyles, "Render style data error");
        (void)LoadOrStop(seams.itemEffects, "Item effect data error");
        if (LoadOrStop(seams.itemModelData, "Item data error")) {
            seams.openItemModels();
            PrepareGrandSoulPantsClothMesh();
        }
    }
    for (const LegacyItemModel& model : kLegacyItemModels)
        (void)gLoadData.AccessModel(model.slot, L"Data\\Item\\", model.name, model.number);
    for (int slot = 557; slot <= 565; ++slot)
        seams.openPartModel(slot);
    seams.monkItemModels();
    seams.openPartModel(kPartModelAfterMonkItems);
    if (!census && Models != nullptr && Models[kNoBlendBox].NumMeshes > 1 && Models[kNoBlendBox].Meshes != nullptr)
        Models[kNoBlendBox].Meshes[1].NoneBlend = true;
    (void)LoadBitmap(L"Item\\NCcape.tga", 32474, kLinear, kRepeat, true);
    (void)LoadBitmap(L"Item\\monk_manto01.TGA", 32475, kLinear, kRepeat, true);
    (void)LoadBitmap(L"Item\\monke_manto.TGA", 32476, kLinear, kRepeat, true);
}

void OpenBasicScripts()
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();

    std::string error;
    CServerListManager& servers = *CServerListManager::GetInstance();
    if (servers.LoadServerListScript(error))
        SPDLOG_LOGGER_INFO(vaar::log::Get("data"), "basic scripts -- server list with {} groups",
                           servers.GetListData().groups.size());
    else
        StopOnDataError("Server list error", error);

    if (LoadOrStop(seams.itemData, "Item data error")) {
        if (const std::string problems = seams.takeItemModelProblems(); !problems.empty()) {
            const std::string notice = problems + "\n\nContinue: keep loading, these items are drawn incompletely.";
            PopUpErrorCheckMsgBox("Item model error", notice.c_str(), true);
        }
    }

    (void)LoadOrStop(seams.warps, "Warp list error");
    seams.handWarpsToMoveCommands();  // the list as far as it was read

    OpenEffectTypeData();
    OpenModelFileData();

    (void)(LoadOrStop(seams.monsterData, "Monster data error") &&
           LoadOrStop(seams.monsterModels, "Monster data error") &&
           LoadOrStop(seams.monsterSounds, "Monster data error"));
    (void)LoadOrStop(seams.mapObjectSounds, "Map data error");
    (void)LoadOrStop(seams.buffs, "Buff data error");

    seams.questScript(ScriptPath(BasicScript::Quest));
    // A missing or broken skill file is reported by its reader and leaves
    // the skill table empty; the start-up goes on.
    (void)CSkillDataHandler::GetInstance().Load(ScriptPath(BasicScript::Skill).c_str());
    seams.socketItemScript(ScriptPath(BasicScript::SocketItem));
    seams.macros();
    seams.itemSetScript();
    seams.questProgressScripts();
    seams.gateScript(ScriptPath(BasicScript::Gate));
    seams.mixRecipes();
    seams.chatFilter(ScriptPath(BasicScript::Filter));
    seams.nameFilter(ScriptPath(BasicScript::FilterName));
    seams.masterSkillTree(ScriptPath(BasicScript::MasterSkillTree));
    seams.masterSkillTooltip(ScriptPath(BasicScript::MasterSkillTooltip));
}

void RecordBasicScriptsForCensus()
{
    OpenEffectTypeData();
    OpenModelFileData();
    for (const vaar::loading::BasicScriptInfo& row : vaar::loading::BasicScriptFiles()) {
        if (!row.census)
            continue;
        // A path holding a code point that UTF-8 cannot carry is recorded empty.
        const std::wstring path = ScriptPath(row.script);
        const bool encodable = std::all_of(path.begin(), path.end(), [](wchar_t c) {
            const auto value = static_cast<std::uint32_t>(c);
            return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        });
        vaar::assets::RecordAssetCensusFile(encodable ? Text::Unicode::EncodeUtf8Replacing(path) : std::string());
    }
    vaar::assets::RecordAssetCensusFile(Data::Maps::GetMapObjectSoundsFile().generic_string());
}

void ResetBasicScriptsForTests()
{
    g_effectTypesLoaded = false;
    g_modelFileTableLoaded = false;
}

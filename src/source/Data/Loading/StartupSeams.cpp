#include "Data/Loading/StartupSeams.h"

#include "Data/Loading/SoundData.h"

namespace Data::Loading {
namespace {

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

void Record(std::string_view name)
{
    Calls().emplace_back(name);
}

DataLoader Succeeds(std::string_view name)
{
    return [name](std::string&) {
        Record(name);
        return true;
    };
}

std::function<void()> Noted(std::string_view name)
{
    return [name] { Record(name); };
}

PathReader NotedPath(std::string_view name)
{
    return [name](const std::wstring&) { Record(name); };
}

StartupSeams LeastForms()
{
    StartupSeams s;
    s.renderStyles = Succeeds("render styles");
    s.itemEffects = Succeeds("item effects");
    s.itemModelData = Succeeds("item model data");
    s.openItemModels = Noted("item models");
    s.openPartModel = [](int slot) { Record("part model " + std::to_string(slot)); };
    s.monkItemModels = Noted("monk item models");
    s.prepareClothMesh = [](int, int, int, int) {
        Record("cloth mesh");
        return true;
    };
    s.effectTypes = Succeeds("effect types");
    s.modelFileTable = Succeeds("model file table");
    s.itemData = Succeeds("item data");
    s.takeItemModelProblems = [] { return std::string(); };
    s.warps = Succeeds("warps");
    s.handWarpsToMoveCommands = Noted("move commands");
    s.monsterData = Succeeds("monster data");
    s.monsterModels = Succeeds("monster models");
    s.monsterSounds = Succeeds("monster sounds");
    s.mapObjectSounds = Succeeds("map object sounds");
    s.buffs = Succeeds("buffs");
    s.questScript = NotedPath("quest script");
    s.socketItemScript = NotedPath("socket item script");
    s.macros = Noted("macros");
    s.itemSetScript = Noted("item set script");
    s.questProgressScripts = Noted("quest progress scripts");
    s.gateScript = NotedPath("gate script");
    s.mixRecipes = Noted("mix recipes");
    s.chatFilter = NotedPath("chat filter");
    s.nameFilter = NotedPath("name filter");
    s.masterSkillTree = NotedPath("master skill tree");
    s.masterSkillTooltip = NotedPath("master skill tooltip");
    s.xmasEffectTextures = Noted("christmas effect textures");
    s.openItemTextures = Noted("item textures");
    s.prepareLookTextures = Noted("look textures");
    s.logUnknownBoneThingTypes = Noted("bone thing types");
    s.openSkills = Noted("skill models");
    s.openImages = Noted("images");
    // Until the game sounds have their list, every sound the table names.
    s.openSounds = [] {
        Record("game sounds");
        LoadEveryTableSound();
    };
    s.monkItemTextures = Noted("monk item textures");
    s.newYearEventModels = Noted("new year event models");
    s.xmasEventModels = Noted("christmas event models");
    s.skillEffectModels = Noted("skill effect models");
    s.nameSkillSoundFiles = Noted("skill sound files");
    s.xmasEventSounds = Noted("christmas event sounds");
    s.newYearEventSounds = Noted("new year event sounds");
    s.summerEventSounds = Noted("summer event sounds");
    s.initPath = Noted("path finder");
    s.createTextRenderer = [] {
        Record("text renderer");
        return true;
    };
    s.openPlayerExtraActions = Noted("player extra actions");
    s.openPlayerClassBodyParts = [](int characterClass, bool) {
        Record("class body parts " + std::to_string(characterClass));
    };
    s.openPlayerBodyTextures = [](int stage, int characterClass) {
        Record("body textures " + std::to_string(stage) + " " + std::to_string(characterClass));
    };
    s.setAttackSpeed = Noted("attack speed");
    return s;
}

}  // namespace

StartupSeams& GetStartupSeams()
{
    static StartupSeams seams = LeastForms();
    return seams;
}

void ResetStartupSeams()
{
    GetStartupSeams() = LeastForms();
    Calls().clear();
}

const std::vector<std::string>& StartupSeamCalls()
{
    return Calls();
}

}  // namespace Data::Loading

#pragma once
// The loaders of other parts of the client that the basic data steps call
// and that are not built yet, each in its least form: it records its call
// (StartupSeamCalls) and succeeds. A part that is built replaces its entry
// at assembly; tests replace entries to make a loader fail. Loaders that
// can fail take the message of the fatal stop by reference. Main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Loading {

using DataLoader = std::function<bool(std::string& message)>;
using PathReader = std::function<void(const std::wstring& path)>;

struct StartupSeams {
    // Step 4 "items" and step 9 "scripts".
    DataLoader renderStyles;          // render style looks
    DataLoader itemEffects;           // item effect looks
    DataLoader itemModelData;         // the item model data (before the item data)
    std::function<void()> openItemModels;
    std::function<void(int slot)> openPartModel;
    std::function<void()> monkItemModels;
    /// Whether the cloth grid fits model slot `slot`'s mesh; when it does
    /// the mesh is rewritten to the grid.
    std::function<bool(int slot, int mesh, int columns, int rows)> prepareClothMesh;
    DataLoader effectTypes;           // the effect type catalogue, with its registry built
    DataLoader modelFileTable;        // Models/ModelFiles.json
    DataLoader itemData;              // the item definitions
    std::function<std::string()> takeItemModelProblems;  // empty when none
    DataLoader warps;
    std::function<void()> handWarpsToMoveCommands;       // after the warps, whatever their result
    DataLoader monsterData;
    DataLoader monsterModels;
    DataLoader monsterSounds;
    DataLoader mapObjectSounds;
    DataLoader buffs;
    PathReader questScript;
    PathReader socketItemScript;
    std::function<void()> macros;
    std::function<void()> itemSetScript;
    std::function<void()> questProgressScripts;
    PathReader gateScript;
    std::function<void()> mixRecipes;
    PathReader chatFilter;
    PathReader nameFilter;
    PathReader masterSkillTree;
    PathReader masterSkillTooltip;

    // The other steps.
    std::function<void()> xmasEffectTextures;  // step 0
    std::function<void()> openItemTextures;    // step 5, then the look textures
    std::function<void()> prepareLookTextures;
    std::function<void()> logUnknownBoneThingTypes;
    std::function<void()> openSkills;          // step 6
    std::function<void()> openImages;          // step 7
    std::function<void()> openSounds;          // step 8

    // What steps 5 to 8 call of the event, combat and class code.
    std::function<void()> monkItemTextures;    // step 5: the monk's item model textures
    std::function<void()> newYearEventModels;  // step 6
    std::function<void()> xmasEventModels;
    std::function<void()> skillEffectModels;   // the newest class's effect models
    std::function<void()> nameSkillSoundFiles; // step 8: the newest class's skill sounds, for a census
    std::function<void()> xmasEventSounds;
    std::function<void()> newYearEventSounds;
    std::function<void()> summerEventSounds;

    // The intro scene's font set-up before the steps.
    std::function<void()> initPath;             // the path finder and its buffers
    std::function<bool()> createTextRenderer;   // the legacy text renderer; false: try again next frame

    // The player models' neighbours (step 2 and 3).
    std::function<void()> openPlayerExtraActions;
    std::function<void(int characterClass, bool newerModels)> openPlayerClassBodyParts;
    std::function<void(int stage, int characterClass)> openPlayerBodyTextures;
    std::function<void()> setAttackSpeed;
};

/// The seams in force; every entry set.
[[nodiscard]] StartupSeams& GetStartupSeams();

/// Back to the least forms, with the call record emptied: for tests.
void ResetStartupSeams();

/// The names of the least-form loaders called since the last reset, in order.
[[nodiscard]] const std::vector<std::string>& StartupSeamCalls();

}  // namespace Data::Loading

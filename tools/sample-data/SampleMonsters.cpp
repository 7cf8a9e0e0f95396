#include "SampleMonsters.h"

#include <string>

#include "Data/Monsters/MonsterValueFields.h"

namespace Tools::SampleData {
namespace {

using namespace Data::Monsters;  // NOLINT(google-build-using-namespace)
using Data::LocalizedString;

LocalizedString Name(const char* english, const char* german)
{
    LocalizedString name(english);
    name.Set("de", german);
    return name;
}

// Three hounds of one entry: one with the shared values only, a pack leader
// with its own name, scale and standing, and one without attacks that
// lists the maps it roams.
MonsterGroup Hounds()
{
    MonsterDefinition hound;
    hound.name = Name("Ash Hound", "Aschehund");
    hound.kind = MonsterKind::Monster;
    hound.model = "MONSTER_MODEL_HOUND";
    hound.soundSet = "hound";
    MonsterAttacks attacks;
    attacks.skills = {{20, 4}};
    attacks.otherwise = {3, 4};
    attacks.clearSkill = MonsterSkillClear::AfterAttack;
    hound.attacks = attacks;
    MonsterMapVariant night;
    night.maps = {{2, 0}};
    night.model = "MONSTER_MODEL_LICH";
    night.setup.glowLight = 0.5F;
    hound.mapVariants.push_back(night);
    MonsterRandomVariant bull;
    bull.model = "MONSTER_MODEL_BULL_FIGHTER";
    hound.randomVariants.push_back(bull);
    hound.setup.scale = 0.9F;

    MonsterGroup group;
    group.sharedValues = MakeSharedValues(hound);
    hound.number = 30;
    group.numbers.push_back(hound);
    MonsterDefinition leader = hound;
    leader.number = 31;
    leader.name = Name("Ash Hound Leader", "Aschehund-Anführer");
    leader.setup.scale = 1.3F;
    leader.setup.pkColor = 5;
    group.numbers.push_back(leader);
    MonsterDefinition roamer = hound;
    roamer.number = 32;
    roamer.maps = {{1, 0}, {3, 2}};
    roamer.attacks.reset();
    group.numbers.push_back(roamer);
    return group;
}

// An NPC dressed in the sample items, with a dialog whose OK asks for zud.
MonsterDefinition Guard()
{
    MonsterDefinition guard;
    guard.number = 240;
    guard.name = Name("Gate Guard", "Torwache");
    guard.kind = MonsterKind::Npc;
    guard.model = "player";
    guard.setup.characterClass = 1;
    guard.setup.equipment.weapons[0] = MonsterItem{0, 1, 7, 0, "", ""};
    guard.setup.equipment.helm = MonsterItem{7, 0, 3, 0, "", ""};
    guard.setup.equipment.armor = MonsterItem{0, 0, 0, 0, "MODEL_BODY_ARMOR+1", ""};
    MonsterTalkBlock dialog;
    dialog.dialog.title = Name("Gate Guard", "Torwache");
    dialog.dialog.lines = {Name("The refuge lies beyond this gate.", "Hinter diesem Tor liegt die Zuflucht."),
                           Name("Entry costs 500 zud.", "Der Eintritt kostet 500 zud.")};
    dialog.dialog.ok = MonsterTalkOk{"enterRefuge", "", {}, 500, Name("You hold too little zud.", "Du hast zu wenig zud.")};
    MonsterTalkBlock send;
    send.kind = MonsterTalkBlockKind::SendTalk;
    guard.setup.onTalk = {dialog, send};
    guard.setup.talks = true;
    return guard;
}

// The altar keeper of the contract talk, with its talk text set.
MonsterDefinition Keeper()
{
    MonsterDefinition keeper;
    keeper.number = 241;
    keeper.name = Name("Altar Keeper", "Altarhüter");
    keeper.kind = MonsterKind::Npc;
    keeper.model = "MONSTER_MODEL_GHOST";
    MonsterTalkBlock altar;
    altar.kind = MonsterTalkBlockKind::DizovezAltarContract;
    altar.dizovezAltarContract = "sampleAltar";
    keeper.setup.onTalk = {altar};
    keeper.setup.talkLevel = MonsterTalkLevel{20, Name("Come back at level 20.", "Komm mit Stufe 20 wieder.")};
    return keeper;
}

MonsterAltarContract AltarTexts()
{
    MonsterAltarContract contract;
    contract.canContract = Name("Sign the contract of the altar?", "Den Vertrag des Altars schließen?");
    contract.proceed = Name("The contract is sealed.", "Der Vertrag ist besiegelt.");
    contract.onMount = Name("Get off your mount first.", "Steig zuerst ab.");
    contract.needGuardian = Name("A guardian must stand here first.", "Zuerst muss hier ein Wächter stehen.");
    contract.destroyed = Name("The altar is broken.", "Der Altar ist zerbrochen.");
    contract.ongoing = Name("A contract is under way.", "Ein Vertrag ist im Gange.");
    return contract;
}

}  // namespace

SampleMonsters MakeSampleMonsters()
{
    SampleMonsters sample;
    sample.groups = {Hounds()};
    const std::vector<MonsterDefinition> single{Guard(), Keeper()};
    for (auto& group : MakeOneNumberGroups(single)) {
        sample.groups.push_back(std::move(group));
    }
    sample.look.messageSeconds = 15;
    sample.talkTexts.emplace("sampleAltar", AltarTexts());
    return sample;
}

WriteSummary WriteSampleMonsters(const std::filesystem::path& dataRoot,
                                 std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code ignored;
    const std::filesystem::path root = std::filesystem::absolute(dataRoot, ignored);
    const SampleMonsters sample = MakeSampleMonsters();
    WriteSampleFile(root, kSampleMonstersFile, WriteMonstersJson(sample.groups, sample.look, sample.talkTexts),
                    upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData

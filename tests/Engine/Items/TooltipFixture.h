#pragma once
// Item tables, a hero and an item database of the test's own for the
// tooltip tests; everything back to its least form afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/HeroFormulaServices.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/ItemKindServices.h"

namespace Engine::Items::Testing {

class TooltipFixture {
public:
    TooltipFixture() : m_items(8192), m_skills(720)
    {
        ItemAttribute = m_items.data();
        SkillAttribute = m_skills.data();
        Engine::Object::ResetCharactersForTests();
        Engine::Object::CreateCharacterMachine();
        ResetAll();
        Database().Build({});
    }
    ~TooltipFixture()
    {
        ResetAll();
        Database().Build({});
        Database().statProfiles = {};
        Database().SetDisplayLocale("en");
        Engine::Object::DestroyCharacterMachine();
        Engine::Object::ResetCharactersForTests();
        ItemAttribute = nullptr;
        SkillAttribute = nullptr;
    }
    TooltipFixture(const TooltipFixture&) = delete;
    TooltipFixture& operator=(const TooltipFixture&) = delete;

    static Data::Items::ItemDatabase& Database() { return Data::Items::ItemDatabase::GetInstance(); }

    ITEM_ATTRIBUTE& Item(int type) { return m_items[static_cast<std::size_t>(type)]; }
    SKILL_ATTRIBUTE& Skill(int skill) { return m_skills[static_cast<std::size_t>(skill)]; }

    /// A named definition of the item database, with its attribute record's name.
    static Data::Items::ItemDefinition Named(int group, int number, const std::string& name)
    {
        Data::Items::ItemDefinition definition;
        definition.group = group;
        definition.number = number;
        definition.name = Data::LocalizedString(name);
        return definition;
    }

private:
    static void ResetAll()
    {
        ResetItemTooltipServices();
        Engine::Object::ResetItemKindServices();
        Engine::Object::ResetHeroFormulaServices();
        Engine::Object::ResetHeroStatServices();
        TooltipText::Clear();
    }

    std::vector<ITEM_ATTRIBUTE> m_items;
    std::vector<SKILL_ATTRIBUTE> m_skills;
};

}  // namespace Engine::Items::Testing

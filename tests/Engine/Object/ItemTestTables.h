#pragma once
// Small item and skill tables for the item rule tests: the globals point at
// zeroed tables the fixture owns, and a hero stat machine exists.

#include <memory>
#include <vector>

#include "Data/Items/ItemAttribute.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/HeroStatServices.h"
#include "Engine/Object/ItemKindServices.h"

namespace Engine::Object::Testing {

class ItemTables {
public:
    ItemTables() : m_items(8192), m_skills(720)
    {
        ItemAttribute = m_items.data();
        SkillAttribute = m_skills.data();
        ResetCharactersForTests();
        CreateCharacterMachine();
        ResetItemKindServices();
        ResetHeroStatServices();
    }
    ~ItemTables()
    {
        ResetItemKindServices();
        ResetHeroStatServices();
        DestroyCharacterMachine();
        ResetCharactersForTests();
        ItemAttribute = nullptr;
        SkillAttribute = nullptr;
    }
    ItemTables(const ItemTables&) = delete;
    ItemTables& operator=(const ItemTables&) = delete;

    ITEM_ATTRIBUTE& Item(int type) { return m_items[static_cast<std::size_t>(type)]; }
    SKILL_ATTRIBUTE& Skill(int skill) { return m_skills[static_cast<std::size_t>(skill)]; }

private:
    std::vector<ITEM_ATTRIBUTE> m_items;
    std::vector<SKILL_ATTRIBUTE> m_skills;
};

}  // namespace Engine::Object::Testing

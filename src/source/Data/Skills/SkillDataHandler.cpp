#include "Data/Skills/SkillDataHandler.h"

#include "Data/Skills/SkillAttribute.h"
#include "Data/Skills/SkillDataLoader.h"

CSkillDataHandler& CSkillDataHandler::GetInstance()
{
    static CSkillDataHandler handler;
    return handler;
}

bool CSkillDataHandler::Load(const wchar_t* path)
{
    return path != nullptr && SkillDataLoader::Load(path);
}

SKILL_ATTRIBUTE* CSkillDataHandler::GetSkillAttributes()
{
    return SkillAttribute;
}

SKILL_ATTRIBUTE* CSkillDataHandler::GetSkillAttribute(int skill)
{
    if (SkillAttribute == nullptr || skill < 0 || skill >= Data::Skills::kSkillCount)
        return nullptr;
    return &SkillAttribute[skill];
}

int CSkillDataHandler::GetSkillCount() const
{
    return Data::Skills::kSkillCount;
}

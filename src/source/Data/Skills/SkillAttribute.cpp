#include "Data/Skills/SkillAttribute.h"

SKILL_ATTRIBUTE* SkillAttribute = nullptr;

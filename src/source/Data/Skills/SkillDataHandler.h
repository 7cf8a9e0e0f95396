#pragma once
// The facade through which start-up loads the skill table and game code
// reaches its records. Holds no state: the table is SkillAttribute.

#include <string>

struct SKILL_ATTRIBUTE;

class CSkillDataHandler {
public:
    /// The one handler, created on first use (safe from any thread).
    static CSkillDataHandler& GetInstance();

    /// Reads the skill file at `path` into the table (SkillDataLoader::Load).
    bool Load(const wchar_t* path);

    /// The first record; null while no table exists.
    [[nodiscard]] SKILL_ATTRIBUTE* GetSkillAttributes();
    /// The record of `skill` (0..719), else null.
    [[nodiscard]] SKILL_ATTRIBUTE* GetSkillAttribute(int skill);
    [[nodiscard]] int GetSkillCount() const;

private:
    CSkillDataHandler() = default;
};

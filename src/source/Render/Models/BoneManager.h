#pragma once
// Names of monster bones, per character: monster setups register a bone of
// a monster's model under a name of their own, and map behaviours ask for
// its world position by that name without knowing bone numbers.
//
// Who calls: the monster setup registers when a monster is created; the
// character code unregisters a character's names when it dies, is deleted,
// cleared or re-created, and everything when all characters are released;
// map behaviours read positions every tick. A character is told apart by
// its embedded object. Main thread only.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

struct CHARACTER;
struct OBJECT;
class BMD;

struct RegisteredBone {
    std::wstring Name;
    CHARACTER* Owner = nullptr;
    BMD* Model = nullptr;  // the slot of the owner's object type at registration
    std::int32_t Bone = -1;
};

struct BoneListing {
    std::wstring Name;
    std::int32_t Bone = -1;
};

class CBoneManager {
public:
    /// The one instance, created on first use.
    static CBoneManager& GetInstance();

    void RegisterBone(CHARACTER* character, const std::wstring& name, int bone);
    void UnregisterBone(CHARACTER* character, const std::wstring& name);
    void UnregisterBone(CHARACTER* character);
    void UnregisterAll();
    [[nodiscard]] std::vector<BoneListing> ListBones(const CHARACTER* character) const;
    [[nodiscard]] const RegisteredBone* FindBone(const OBJECT* object, const std::wstring& name) const;
    [[nodiscard]] CHARACTER* GetOwnCharacter(const OBJECT* object, const std::wstring& name) const;
    [[nodiscard]] int GetBoneNumber(const OBJECT* object, const std::wstring& name) const;
    /// World position of the bone (plus a bone-space offset); false, output
    /// untouched, when the name is not registered for the object. An object
    /// without bone matrices gives its own position.
    bool GetBonePosition(const OBJECT* object, const std::wstring& name, float out[3]) const;
    bool GetBonePosition(const OBJECT* object, const std::wstring& name, const float offset[3], float out[3]) const;

private:
    std::list<RegisteredBone>::const_iterator FindBoneIterator(const OBJECT* object, const std::wstring& name) const;

    std::list<RegisteredBone> m_bones;
};

namespace BoneManager {
void RegisterBone(CHARACTER* character, const std::wstring& name, int bone);
void UnregisterBone(CHARACTER* character, const std::wstring& name);
void UnregisterBone(CHARACTER* character);
void UnregisterAll();
[[nodiscard]] std::vector<BoneListing> ListBones(const CHARACTER* character);
[[nodiscard]] CHARACTER* GetOwnCharacter(const OBJECT* object, const std::wstring& name);
[[nodiscard]] int GetBoneNumber(const OBJECT* object, const std::wstring& name);
bool GetBonePosition(const OBJECT* object, const std::wstring& name, float out[3]);
bool GetBonePosition(const OBJECT* object, const std::wstring& name, const float offset[3], float out[3]);
}  // namespace BoneManager

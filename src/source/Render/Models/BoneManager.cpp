#include "Render/Models/BoneManager.h"

#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

CBoneManager& CBoneManager::GetInstance()
{
    static CBoneManager instance;
    return instance;
}

std::list<RegisteredBone>::const_iterator CBoneManager::FindBoneIterator(const OBJECT* object,
                                                                         const std::wstring& name) const
{
    for (auto it = m_bones.begin(); it != m_bones.end(); ++it)
        if (it->Owner != nullptr && &it->Owner->Object == object && it->Name == name)
            return it;
    return m_bones.end();
}

void CBoneManager::RegisterBone(CHARACTER* character, const std::wstring& name, int bone)
{
    if (character == nullptr)
        return;
    const auto existing = FindBoneIterator(&character->Object, name);
    if (existing != m_bones.end())
        m_bones.erase(existing);
    const int type = character->Object.Type;
    BMD* model = (Models != nullptr && type >= 0 && type < kModelSlotCount) ? &Models[type] : nullptr;
    m_bones.push_back({name, character, model, bone});
}

void CBoneManager::UnregisterBone(CHARACTER* character, const std::wstring& name)
{
    if (character == nullptr)
        return;
    const auto it = FindBoneIterator(&character->Object, name);
    if (it != m_bones.end())
        m_bones.erase(it);
}

void CBoneManager::UnregisterBone(CHARACTER* character)
{
    m_bones.remove_if([character](const RegisteredBone& entry) { return entry.Owner == character; });
}

void CBoneManager::UnregisterAll()
{
    m_bones.clear();
}

std::vector<BoneListing> CBoneManager::ListBones(const CHARACTER* character) const
{
    std::vector<BoneListing> listing;
    for (const RegisteredBone& entry : m_bones)
        if (entry.Owner == character)
            listing.push_back({entry.Name, entry.Bone});
    return listing;
}

const RegisteredBone* CBoneManager::FindBone(const OBJECT* object, const std::wstring& name) const
{
    const auto it = FindBoneIterator(object, name);
    return it == m_bones.end() ? nullptr : &*it;
}

CHARACTER* CBoneManager::GetOwnCharacter(const OBJECT* object, const std::wstring& name) const
{
    const RegisteredBone* entry = FindBone(object, name);
    return entry == nullptr ? nullptr : entry->Owner;
}

int CBoneManager::GetBoneNumber(const OBJECT* object, const std::wstring& name) const
{
    const RegisteredBone* entry = FindBone(object, name);
    return entry == nullptr ? -1 : entry->Bone;
}

bool CBoneManager::GetBonePosition(const OBJECT* object, const std::wstring& name, float out[3]) const
{
    const float origin[3] = {};
    return GetBonePosition(object, name, origin, out);
}

bool CBoneManager::GetBonePosition(const OBJECT* object, const std::wstring& name, const float offset[3],
                                   float out[3]) const
{
    const RegisteredBone* entry = FindBone(object, name);
    if (entry == nullptr || out == nullptr)
        return false;
    float p[3] = {};
    if (object->BoneTransform != nullptr && entry->Model != nullptr && entry->Bone >= 0 && entry->Bone < kMaxBones)
        entry->Model->TransformPosition(object->BoneTransform[entry->Bone], offset, p, false);
    for (int k = 0; k < 3; ++k)
        out[k] = p[k] * object->Scale + object->Position[k];
    return true;
}

namespace BoneManager {

void RegisterBone(CHARACTER* character, const std::wstring& name, int bone)
{
    CBoneManager::GetInstance().RegisterBone(character, name, bone);
}
void UnregisterBone(CHARACTER* character, const std::wstring& name)
{
    CBoneManager::GetInstance().UnregisterBone(character, name);
}
void UnregisterBone(CHARACTER* character)
{
    CBoneManager::GetInstance().UnregisterBone(character);
}
void UnregisterAll()
{
    CBoneManager::GetInstance().UnregisterAll();
}
std::vector<BoneListing> ListBones(const CHARACTER* character)
{
    return CBoneManager::GetInstance().ListBones(character);
}
CHARACTER* GetOwnCharacter(const OBJECT* object, const std::wstring& name)
{
    return CBoneManager::GetInstance().GetOwnCharacter(object, name);
}
int GetBoneNumber(const OBJECT* object, const std::wstring& name)
{
    return CBoneManager::GetInstance().GetBoneNumber(object, name);
}
bool GetBonePosition(const OBJECT* object, const std::wstring& name, float out[3])
{
    return CBoneManager::GetInstance().GetBonePosition(object, name, out);
}
bool GetBonePosition(const OBJECT* object, const std::wstring& name, const float offset[3], float out[3])
{
    return CBoneManager::GetInstance().GetBonePosition(object, name, offset, out);
}

}  // namespace BoneManager

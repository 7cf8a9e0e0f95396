#include "Engine/Object/CharacterAttachments.h"

#include <cassert>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace Engine::Object::Attachments {
namespace {

struct CharacterSlots {
    std::deque<Slot> Slots;  // grows only at the back, so slot addresses stay stable
    std::size_t Planned = 0;
    std::int32_t PlanFrame = 0;
};

std::unique_ptr<BoneMatrix[]> NewBoneArray()
{
    return std::unique_ptr<BoneMatrix[]>(new BoneMatrix[kBoneCount]());
}

struct Module {
    std::vector<CharacterSlots> characters = std::vector<CharacterSlots>(kMaxCharactersClient);
    std::unordered_map<const CHARACTER*, CharacterSlots> tracked;
    std::int32_t drawFrame = 0;
    std::vector<std::unique_ptr<BoneMatrix[]>> drawBones;
    std::size_t drawBonesUsed = 0;
};

// Built on first use (the first frame or plan) and destroyed at exit.
Module& State()
{
    static Module module;
    return module;
}

CharacterSlots* SlotsOf(const CHARACTER* c)
{
    if (c == nullptr)
        return nullptr;
    Module& m = State();
    // Characters of the table are found by their slot, previews by the map.
    const auto address = reinterpret_cast<std::uintptr_t>(c);
    const auto first = reinterpret_cast<std::uintptr_t>(CharactersClient);
    if (CharactersClient != nullptr && address >= first) {
        const std::uintptr_t offset = address - first;
        if (offset % sizeof(CHARACTER) == 0 && offset / sizeof(CHARACTER) < static_cast<std::size_t>(kMaxCharactersClient))
            return &m.characters[offset / sizeof(CHARACTER)];
    }
    if (m.tracked.empty())
        return nullptr;
    const auto it = m.tracked.find(c);
    return it == m.tracked.end() ? nullptr : &it->second;
}

}  // namespace

bool operator==(const Posed& a, const Posed& b)
{
    return std::memcmp(a.ParentMatrix, b.ParentMatrix, sizeof a.ParentMatrix) == 0 &&
           std::memcmp(a.Position, b.Position, sizeof a.Position) == 0 &&
           std::memcmp(a.Angle, b.Angle, sizeof a.Angle) == 0 && std::memcmp(&a.Scale, &b.Scale, sizeof a.Scale) == 0;
}

void BeginFrame()
{
    Module& m = State();
    ++m.drawFrame;
    m.drawBonesUsed = 0;
}

void Track(const CHARACTER* c)
{
    if (c == nullptr)
        return;
    State().tracked.try_emplace(c);
}

void Untrack(const CHARACTER* c)
{
    State().tracked.erase(c);
}

bool BeginPlan(const CHARACTER* c)
{
    CharacterSlots* slots = SlotsOf(c);
    if (slots == nullptr)
        return false;
    slots->Planned = 0;
    slots->PlanFrame = State().drawFrame + 1;
    return true;
}

Slot& Plan(CHARACTER* c, _PART_t* part, int type, float x, float y, float z, bool onBack, bool primaryHand,
           unsigned char linkBone, float scale, float speed)
{
    CharacterSlots* slots = SlotsOf(c);
    assert(slots != nullptr && part != nullptr);
    if (slots->Planned == slots->Slots.size())
        slots->Slots.emplace_back();
    Slot& slot = slots->Slots[slots->Planned++];
    slot.Type = type;
    slot.Offset[0] = x;
    slot.Offset[1] = y;
    slot.Offset[2] = z;
    slot.OnBack = onBack;
    slot.PrimaryHand = primaryHand;
    slot.LinkBone = linkBone;
    slot.Scale = scale;
    slot.Speed = speed;
    if (IsPartOf(c, part)) {
        slot.Part = part;
    } else {
        slot.Part = nullptr;
        // A temporary record built by the caller: keep a private copy, reused
        // by later plans of this slot.
        if (!slot.PartCopy)
            slot.PartCopy = std::make_shared<_PART_t>();
        *slot.PartCopy = *part;
    }
    if (!slot.BoneArray)
        slot.BoneArray = NewBoneArray();
    return slot;
}

void ForEachPlannedRaw(const CHARACTER* c, void (*fn)(void*, Slot&), void* context)
{
    CharacterSlots* slots = SlotsOf(c);
    if (slots == nullptr)
        return;
    for (std::size_t i = 0; i < slots->Planned; ++i)
        fn(context, slots->Slots[i]);
}

void ForEachTracked(const std::function<void(const CHARACTER*)>& fn)
{
    for (const auto& [character, slots] : State().tracked)
        fn(character);
}

BoneMatrix* PlannedBonesOf(const CHARACTER* c, const _PART_t* part)
{
    CharacterSlots* slots = SlotsOf(c);
    if (slots == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < slots->Planned; ++i)
        if (slots->Slots[i].Part == part)
            return slots->Slots[i].BoneArray.get();
    return nullptr;
}

BoneMatrix* Bones(const Slot& slot)
{
    return slot.BoneArray.get();
}

BoneMatrix* DrawBones()
{
    Module& m = State();
    if (m.drawBonesUsed == m.drawBones.size())
        m.drawBones.push_back(NewBoneArray());
    return m.drawBones[m.drawBonesUsed++].get();
}

bool HasSlots(const CHARACTER* c)
{
    return SlotsOf(c) != nullptr;
}

bool IsPartOf(const CHARACTER* c, const void* p)
{
    if (c == nullptr || p == nullptr)
        return false;
    const auto first = reinterpret_cast<std::uintptr_t>(c);
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return address >= first && address < first + sizeof(CHARACTER);
}

Slot* Find(const CHARACTER* c, const _PART_t* part, int type, bool primaryHand)
{
    CharacterSlots* slots = SlotsOf(c);
    if (slots == nullptr || slots->PlanFrame != State().drawFrame)
        return nullptr;
    const _PART_t* key = IsPartOf(c, part) ? part : nullptr;
    for (std::size_t i = 0; i < slots->Planned; ++i) {
        Slot& slot = slots->Slots[i];
        if (slot.Part == key && slot.Type == type && slot.PrimaryHand == primaryHand)
            return &slot;
    }
    return nullptr;
}

std::size_t SlotCountOf(const CHARACTER* c)
{
    const CharacterSlots* slots = SlotsOf(c);
    return slots == nullptr ? 0 : slots->Slots.size();
}

std::size_t DrawBonePoolSize()
{
    return State().drawBones.size();
}

std::int32_t DrawFrame()
{
    return State().drawFrame;
}

}  // namespace Engine::Object::Attachments

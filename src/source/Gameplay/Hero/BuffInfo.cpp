#include "Gameplay/Hero/BuffInfo.h"

#include <cstdio>
#include <utility>

#include "Data/Buffs/BuffDatabase.h"

namespace {

constexpr int kHighestState = 205;
constexpr std::size_t kNameLimit = BuffInfo::kNameCapacity - 1;
constexpr int kItemsPerGroup = 512;
constexpr std::uint8_t kBuffKind = 1;

std::function<std::optional<ItemOptionRecord>(int)>& ItemOptionLookup()
{
    static std::function<std::optional<ItemOptionRecord>(int)> lookup;
    return lookup;
}

/// The lowest-numbered definition (0..205) granted by `itemType`.
std::optional<Data::Buffs::BuffDefinition> LowestGrantedBy(int itemType)
{
    const auto& database = Data::Buffs::BuffDatabase::GetInstance();
    for (int number = 0; number <= kHighestState; ++number) {
        const auto definition = database.Find(number);
        if (definition && definition->grantedByItem &&
            definition->itemGroup * kItemsPerGroup + definition->itemIndex == itemType)
            return definition;
    }
    return std::nullopt;
}

bool TypeOfState(eBuffState state, int& type, const wchar_t*& name)
{
    if (state > kHighestState)
        return false;
    const auto& database = Data::Buffs::BuffDatabase::GetInstance();
    const auto definition = database.Find(state);
    const Data::Buffs::BuffTexts* texts = database.FindTexts(state);
    if (!definition || texts == nullptr)
        return false;
    type = definition->buffType;
    name = texts->name.c_str();
    return true;
}

}  // namespace

namespace GameLogic::Buffs {

std::wstring CollapsePercentEscapes(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'%')
            ++i;
    }
    return out;
}

}  // namespace GameLogic::Buffs

void SetItemOptionLookup(std::function<std::optional<ItemOptionRecord>(int itemType)> lookup)
{
    ItemOptionLookup() = std::move(lookup);
}

std::optional<ItemOptionRecord> FindItemOptionRecord(int itemType)
{
    const auto& lookup = ItemOptionLookup();
    if (!lookup)
        return std::nullopt;
    return lookup(itemType);
}

std::shared_ptr<BuffScriptLoader> BuffScriptLoader::Make()
{
    return std::make_shared<BuffScriptLoader>();
}

BuffInfo BuffScriptLoader::GetBuffinfo(eBuffState state)
{
    BuffInfo info;
    if (state > kHighestState)
        return info;
    const auto& database = Data::Buffs::BuffDatabase::GetInstance();
    const auto definition = database.Find(state);
    const Data::Buffs::BuffTexts* texts = database.FindTexts(state);
    if (!definition || texts == nullptr)
        return info;
    info.number = definition->number;
    info.buffType = definition->buffType;
    if (definition->grantedByItem) {
        info.itemGroup = definition->itemGroup;
        info.itemIndex = definition->itemIndex;
    }
    info.positive = definition->kind == kBuffKind;
    info.name = texts->name.substr(0, kNameLimit);
    info.description = texts->description;
    return info;
}

int BuffScriptLoader::IsBuffClass(eBuffState state)
{
    if (state > kHighestState)
        return 2;
    const auto definition = Data::Buffs::BuffDatabase::GetInstance().Find(state);
    if (!definition)
        return 2;
    return definition->kind == kBuffKind ? 1 : 0;
}

int BuffScriptLoader::GetBuffIndex(int itemType)
{
    const auto definition = LowestGrantedBy(itemType);
    return definition ? definition->number : -1;
}

int BuffScriptLoader::GetBuffType(int itemType)
{
    const auto definition = LowestGrantedBy(itemType);
    return definition ? definition->buffType : -1;
}

std::shared_ptr<BuffStateValueControl> BuffStateValueControl::Make()
{
    return std::make_shared<BuffStateValueControl>();
}

int BuffStateValueControl::CheckValue(eBuffState state)
{
    return state >= 1 && state <= 28 ? 0 : 4;
}

void BuffStateValueControl::SetValue(eBuffState state, BuffStateValueInfo& info) const
{
    info = BuffStateValueInfo{};
    if (CheckValue(state) != 4)
        return;
    const BuffInfo buff = BuffScriptLoader::GetBuffinfo(state);
    if (buff.itemGroup == BuffInfo::kNoItem)
        return;
    const auto record = FindItemOptionRecord(buff.itemGroup * kItemsPerGroup + buff.itemIndex);
    if (record)
        info = BuffStateValueInfo{record->optionValue, record->timeSeconds, 0};
}

BuffStateValueControl::BuffStateValueInfo BuffStateValueControl::GetValue(eBuffState state)
{
    const auto cached = m_cache.find(state);
    if (cached != m_cache.end())
        return cached->second;
    BuffStateValueInfo info;
    if (BuffScriptLoader::GetBuffinfo(state).itemGroup != BuffInfo::kNoItem)
        SetValue(state, info);
    m_cache.emplace(state, info);
    return info;
}

void BuffStateValueControl::GetBuffValueString(std::wstring& text, eBuffState state)
{
    const BuffStateValueInfo info = GetValue(state);
    if (info.value == 0) {
        text.clear();
        return;
    }
    wchar_t buffer[16] = {};
    std::swprintf(buffer, std::size(buffer), L"%d", static_cast<int>(info.value));
    text = buffer;
}

void BuffStateValueControl::GetBuffInfoString(std::vector<std::wstring>& lines, eBuffState state) const
{
    const BuffInfo info = BuffScriptLoader::GetBuffinfo(state);
    lines.clear();
    lines.reserve(info.description.size() + 2);
    lines.push_back(info.name);
    lines.emplace_back(L"\n");
    for (const std::wstring& line : info.description)
        lines.push_back(GameLogic::Buffs::CollapsePercentEscapes(line));
}

void BuffStateValueControl::SetBuffInfo(eBuffState state, std::wstring name, std::vector<std::wstring> description)
{
    Data::Buffs::BuffDatabase::GetInstance().DefineTexts(state, {std::move(name), std::move(description)});
}

std::shared_ptr<BuffStateSystem> BuffStateSystem::Make()
{
    auto system = std::make_shared<BuffStateSystem>();
    system->m_loader = BuffScriptLoader::Make();
    system->m_timers = BuffTimeControl::Make();
    system->m_values = BuffStateValueControl::Make();
    return system;
}

BuffStateSystem& TheBuffStateSystem()
{
    static const std::shared_ptr<BuffStateSystem> system = [] {
        Buff::SetBuffTypeSource(&TypeOfState);
        return BuffStateSystem::Make();
    }();
    return *system;
}

BuffScriptLoader& TheBuffInfo()
{
    return TheBuffStateSystem().Loader();
}

BuffStateValueControl& TheBuffStateValueControl()
{
    return TheBuffStateSystem().Values();
}

BuffTimeControl& TheBuffTimeControl()
{
    return TheBuffStateSystem().Timers();
}

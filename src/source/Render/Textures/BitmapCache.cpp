#include "Render/Textures/BitmapCache.h"

#include <algorithm>

#include "Render/Textures/BitmapRecord.h"

namespace {

struct RangeBounds {
    std::uint32_t first;
    std::uint32_t last;  // inclusive
};

constexpr std::array<RangeBounds, 8> kFixedRanges = {{{30001, 30002},
                                                      {30004, 30013},
                                                      {30255, 30284},
                                                      {30286, 30315},
                                                      {30317, 30351},
                                                      {30500, 30999},
                                                      {31291, 31305},
                                                      {31307, 31316}}};

}  // namespace

CBitmapCache::CBitmapCache()
{
    Create();
}

CBitmapCache::~CBitmapCache() = default;

bool CBitmapCache::Create()
{
    Release();
    for (std::size_t i = 0; i < kFixedRanges.size(); ++i) {
        m_ranges[i].first = kFixedRanges[i].first;
        m_ranges[i].end = kFixedRanges[i].last + 1;
        m_ranges[i].entries.assign(m_ranges[i].end - m_ranges[i].first, nullptr);
    }
    m_absent = std::make_unique<BITMAP_t>();
    m_timer.SetTimer(kAgeIntervalMs);
    return true;
}

void CBitmapCache::Release()
{
    m_absent.reset();
    RemoveAll();
    for (FixedRange& range : m_ranges)
        range.entries.clear();
}

CBitmapCache::FixedRange* CBitmapCache::RangeOf(std::uint32_t index)
{
    for (FixedRange& range : m_ranges) {
        if (index >= range.first && index < range.end && !range.entries.empty())
            return &range;
    }
    return nullptr;
}

std::map<std::uint32_t, BITMAP_t*>& CBitmapCache::MapOf(std::uint32_t index)
{
    if (index >= 30500 && index <= 31000)
        return m_maps[0];
    if (index >= 31001 && index <= 32000)
        return m_maps[1];
    if (index >= 32001 && index <= 33000)
        return m_maps[2];
    return m_maps[3];
}

bool CBitmapCache::Find(std::uint32_t index, BITMAP_t*& record)
{
    if (FixedRange* range = RangeOf(index)) {
        BITMAP_t* entry = range->entries[index - range->first];
        if (entry == nullptr)
            return false;
        record = entry == m_absent.get() ? nullptr : entry;
        return true;
    }
    auto& map = MapOf(index);
    const auto found = map.find(index);
    if (found == map.end())
        return false;
    record = found->second;
    ++record->CacheUses;
    return true;
}

void CBitmapCache::Add(std::uint32_t index, BITMAP_t* record)
{
    if (FixedRange* range = RangeOf(index)) {
        range->entries[index - range->first] = record != nullptr ? record : m_absent.get();
        return;
    }
    if (record != nullptr)
        MapOf(index).emplace(index, record);
}

void CBitmapCache::Remove(std::uint32_t index)
{
    if (FixedRange* range = RangeOf(index)) {
        range->entries[index - range->first] = nullptr;
        return;
    }
    MapOf(index).erase(index);
}

void CBitmapCache::RemoveAll()
{
    for (FixedRange& range : m_ranges)
        std::fill(range.entries.begin(), range.entries.end(), nullptr);
    for (auto& map : m_maps)
        map.clear();
}

void CBitmapCache::Update()
{
    m_timer.UpdateTime();
    if (!m_timer.IsTime())
        return;
    for (auto& map : m_maps) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second->CacheUses == 0) {
                it = map.erase(it);
            } else {
                it->second->CacheUses = 0;
                ++it;
            }
        }
    }
}

std::size_t CBitmapCache::GetCacheSize() const
{
    std::size_t size = 0;
    for (const auto& map : m_maps)
        size += map.size();
    return size;
}

#pragma once
// The recently-used cache in front of the bitmap table's look-ups by index.
//
// Indices in eight fixed ranges (the legacy code's busiest slots) are
// answered from plain arrays, remembered misses included; every other index
// from one of four small ordered maps that keep only records used within
// the last 1500 ms. The cache holds pointers only: every change of a slot
// must clear its entry. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Core/Time/Timer.h"

struct BITMAP_t;

class CBitmapCache {
public:
    static constexpr unsigned kAgeIntervalMs = 1500;

    CBitmapCache();
    ~CBitmapCache();
    CBitmapCache(const CBitmapCache&) = delete;
    CBitmapCache& operator=(const CBitmapCache&) = delete;

    /// Empty fixed arrays, a new absent marker, the ageing timer; true.
    bool Create();
    void Release();

    /// A hit fills `record` (null for a remembered empty slot) and answers
    /// true; a miss answers false.
    bool Find(std::uint32_t index, BITMAP_t*& record);
    /// Remembers the table's answer for `index` (null: no record).
    void Add(std::uint32_t index, BITMAP_t* record);
    void Remove(std::uint32_t index);
    void RemoveAll();
    /// Once per frame: every 1500 ms, drops the map entries unused since the
    /// last ageing and resets the use counters of the others.
    void Update();
    /// Entries held in the maps.
    [[nodiscard]] std::size_t GetCacheSize() const;

private:
    struct FixedRange {
        std::uint32_t first = 0;
        std::uint32_t end = 0;  // exclusive
        std::vector<BITMAP_t*> entries;
    };

    [[nodiscard]] FixedRange* RangeOf(std::uint32_t index);
    [[nodiscard]] std::map<std::uint32_t, BITMAP_t*>& MapOf(std::uint32_t index);

    std::array<FixedRange, 8> m_ranges;
    std::array<std::map<std::uint32_t, BITMAP_t*>, 4> m_maps;
    std::unique_ptr<BITMAP_t> m_absent;
    CTimer2 m_timer;
};

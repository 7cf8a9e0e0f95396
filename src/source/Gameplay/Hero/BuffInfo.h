#pragma once
// How the legacy buff code sees a buff state: a BuffInfo record built on
// demand from the buff data (Data/Buffs/BuffDatabase.h), the numeric value a
// buff granted by an item carries, the text lines of a buff's tooltip, and
// the one BuffStateSystem that owns the loader, the timers and the value
// control.
//
// The item option records (option value and time per item type) belong to
// the item option data; until it is wired, SetItemOptionLookup stays unset
// and every item has no record. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Object/Buff.h"
#include "Gameplay/Hero/BuffTimeControl.h"

namespace GameLogic::Buffs {

/// The text with each "%%" turned into "%".
[[nodiscard]] std::wstring CollapsePercentEscapes(std::wstring_view text);

}  // namespace GameLogic::Buffs

/// One item type's option record: its option value and time in seconds.
struct ItemOptionRecord {
    std::uint16_t optionValue = 0;
    std::uint32_t timeSeconds = 0;
};

/// Sets where option records come from (by item type, group × 512 + index);
/// an empty function means no item has one.
void SetItemOptionLookup(std::function<std::optional<ItemOptionRecord>(int itemType)> lookup);
[[nodiscard]] std::optional<ItemOptionRecord> FindItemOptionRecord(int itemType);

/// One buff state as the legacy code sees it.
class BuffInfo {
public:
    static constexpr std::int16_t kNoItem = 255;
    static constexpr std::size_t kNameCapacity = 50;

    virtual ~BuffInfo() = default;

    std::int16_t number = 0;
    std::uint8_t buffType = 0;
    std::int16_t itemGroup = kNoItem;
    std::int16_t itemIndex = kNoItem;
    std::wstring name;  ///< at most 49 characters
    bool positive = false;
    std::uint32_t value = 0;
    std::vector<std::wstring> description;
};

/// Builds BuffInfo records from the buff data.
class BuffScriptLoader {
public:
    virtual ~BuffScriptLoader() = default;
    [[nodiscard]] static std::shared_ptr<BuffScriptLoader> Make();

    /// The record of `state`; the default one (empty, item 255/255) for a
    /// state of 206 or more or one the data lacks.
    [[nodiscard]] static BuffInfo GetBuffinfo(eBuffState state);
    /// 1 a buff, 0 a debuff, 2 above 205 or unknown.
    [[nodiscard]] static int IsBuffClass(eBuffState state);
    /// The lowest buff number granted by `itemType`; -1 when none.
    [[nodiscard]] static int GetBuffIndex(int itemType);
    /// The buff type of that buff; -1 when none.
    [[nodiscard]] static int GetBuffType(int itemType);
};

/// The value a buff granted by an item carries, and the tooltip lines.
class BuffStateValueControl {
public:
    struct BuffStateValueInfo {
        std::uint32_t value = 0;
        std::uint32_t time = 0;
        std::uint32_t unused = 0;
    };

    virtual ~BuffStateValueControl() = default;
    [[nodiscard]] static std::shared_ptr<BuffStateValueControl> Make();

    /// 0 for states 1 to 28, 4 for every other state.
    [[nodiscard]] static int CheckValue(eBuffState state);
    void SetValue(eBuffState state, BuffStateValueInfo& info) const;
    /// The state's value, cached for the life of the control.
    [[nodiscard]] BuffStateValueInfo GetValue(eBuffState state);
    /// The value as "%d"; empty when it is 0.
    void GetBuffValueString(std::wstring& text, eBuffState state);
    /// Replaces `lines` with: the name, a line holding one line feed, the
    /// description lines with "%%" collapsed.
    void GetBuffInfoString(std::vector<std::wstring>& lines, eBuffState state) const;

    /// Registers the name and description lines of `state` in the buff data
    /// (as its reader does).
    void SetBuffInfo(eBuffState state, std::wstring name, std::vector<std::wstring> description);
    /// Forgets the cached values.
    void Clear() { m_cache.clear(); }

private:
    std::map<eBuffState, BuffStateValueInfo> m_cache;
};

/// The game's buff system: loader, timers and value control.
class BuffStateSystem {
public:
    virtual ~BuffStateSystem() = default;
    /// Creates the system, then its loader, timers and value control.
    [[nodiscard]] static std::shared_ptr<BuffStateSystem> Make();

    [[nodiscard]] BuffScriptLoader& Loader() { return *m_loader; }
    [[nodiscard]] BuffTimeControl& Timers() { return *m_timers; }
    [[nodiscard]] BuffStateValueControl& Values() { return *m_values; }

private:
    std::shared_ptr<BuffScriptLoader> m_loader;
    std::shared_ptr<BuffTimeControl> m_timers;
    std::shared_ptr<BuffStateValueControl> m_values;
};

/// The game's one buff system, made on first use; also installs the buff
/// type source of Buff::IsEqualBuffType.
[[nodiscard]] BuffStateSystem& TheBuffStateSystem();
[[nodiscard]] BuffScriptLoader& TheBuffInfo();
[[nodiscard]] BuffStateValueControl& TheBuffStateValueControl();
[[nodiscard]] BuffTimeControl& TheBuffTimeControl();

#pragma once
// A look profile: where the look values differ from their built-in defaults,
// in three layers. Profile-wide values hold on every map; named environments
// are sets of values that several maps share; map entries hold values for
// one or more worlds and may name one environment. ForWorld stacks the
// layers into the values in force on one map.
//
// A profile in memory may break the rules of a valid one (LookProfileValidation
// tests them); the lookups stay defined for any content. Plain values: copy
// freely, no thread of their own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Maps/LookValues.h"

namespace Data::Maps {

/// Per look value an optional number: a set value overrides what lies below
/// it, an unset one inherits. A default-constructed object sets nothing.
class LookOverrides {
public:
    [[nodiscard]] const std::optional<double>& Get(LookValue value) const
    {
        return m_values[static_cast<std::size_t>(value)];
    }
    [[nodiscard]] bool IsSet(LookValue value) const { return Get(value).has_value(); }
    void Set(LookValue value, double number) { m_values[static_cast<std::size_t>(value)] = number; }
    void Unset(LookValue value) { m_values[static_cast<std::size_t>(value)].reset(); }
    /// Sets or unsets `value` as `setting` says.
    void Put(LookValue value, std::optional<double> setting) { m_values[static_cast<std::size_t>(value)] = setting; }
    /// True when at least one value is set.
    [[nodiscard]] bool Any() const;

    /// Writes every set value into the same slot of `values`.
    void ApplyTo(LookValues& values) const;

    friend bool operator==(const LookOverrides&, const LookOverrides&) = default;

private:
    std::array<std::optional<double>, kLookValueCount> m_values{};
};

/// A named set of values that map entries share by its index.
struct EnvironmentLookOverrides {
    std::string name;  // UTF-8; unique and not empty in a valid profile
    LookOverrides values;

    friend bool operator==(const EnvironmentLookOverrides&, const EnvironmentLookOverrides&) = default;
};

/// The values of one or more worlds.
struct MapLookOverrides {
    std::vector<std::int32_t> maps;          // world numbers, 0 to 255 in valid data
    std::string name;                        // a label for people; no part in lookup
    std::optional<std::uint64_t> environment;  // index into the profile's environments
    LookOverrides values;

    /// True when `maps` holds `world`.
    [[nodiscard]] bool Has(std::int32_t world) const;

    friend bool operator==(const MapLookOverrides&, const MapLookOverrides&) = default;
};

/// The look profile; empty when default-constructed.
struct LookProfileData {
    LookOverrides defaults;  // the profile-wide values ("default" in the file)
    std::vector<EnvironmentLookOverrides> environments;
    std::vector<MapLookOverrides> maps;

    /// The first entry (list order) that lists `world`; null when none. The
    /// pointer lives until the maps list changes.
    [[nodiscard]] const MapLookOverrides* FindMap(std::int32_t world) const;
    [[nodiscard]] MapLookOverrides* FindMap(std::int32_t world);

    /// Built-in values, then the profile-wide ones, then the environment at
    /// `environment` when it exists.
    [[nodiscard]] LookValues ForEnvironment(std::uint64_t environment) const;
    /// Built-in values, the profile-wide ones, then the environment and the
    /// own values of the world's entry (an environment index past the end is
    /// skipped).
    [[nodiscard]] LookValues ForWorld(std::int32_t world) const;

    friend bool operator==(const LookProfileData&, const LookProfileData&) = default;
};

}  // namespace Data::Maps

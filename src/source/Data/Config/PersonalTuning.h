#pragma once
// The player's own look values, kept in the "EnhancedTuning" section of
// config.ini, one "key=value" per line.
//
// Reading collects a bounded list of problem texts (seven spelled out, then a
// count) and keeps every valid value. Saving rewrites only the lines of keys
// whose values changed; every other byte of the file stays as it was, and the
// file is replaced through a temporary file that is read back first.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/LookValues.h"

namespace Data::Config {

inline constexpr std::string_view PersonalTuningSection = "EnhancedTuning";
inline constexpr std::string_view MoodStrengthKey = "mood.strengthPercent";

struct PersonalTuning {
    /// Indexed by Data::Maps::LookValue; entries 33..40 are never set.
    std::array<std::optional<double>, Data::Maps::kLookValueCount> values{};
    /// 0..100.
    std::optional<std::int32_t> moodStrengthPercent;

    /// True when nothing is set.
    [[nodiscard]] bool Empty() const;
};

struct PersonalTuningSaveResult {
    bool ok = false;
    std::string message;  // empty on success, else one line naming the file
};

/// Reads the section from the configuration file at `path` (found ignoring
/// case). A file that cannot be read gives an empty record and no problems.
[[nodiscard]] PersonalTuning LoadPersonalTuningFile(const std::filesystem::path& path,
                                                    std::vector<std::string>& problems);

/// Reads the section from the whole text of a configuration file.
[[nodiscard]] PersonalTuning ReadPersonalTuning(std::string_view text, std::vector<std::string>& problems);

/// The section's number text: six significant digits, as "%g" writes them.
[[nodiscard]] std::string FormatTuningNumber(double value);

/// The number the section gives back after a save and a reload.
[[nodiscard]] double NormalizeTuningNumber(double value);

/// The file text with the changes from `saved` to `wanted` applied to its
/// tuning section; the old text unchanged when nothing differs.
[[nodiscard]] std::string UpdatePersonalTuningSection(std::string_view oldText, const PersonalTuning& saved,
                                                      const PersonalTuning& wanted);

/// Writes the changes from `saved` to `wanted` into the file at `path`.
[[nodiscard]] PersonalTuningSaveResult SavePersonalTuningFile(const std::filesystem::path& path,
                                                              const PersonalTuning& saved,
                                                              const PersonalTuning& wanted);

}  // namespace Data::Config

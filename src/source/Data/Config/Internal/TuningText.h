#pragma once
// Text helpers shared by the tuning section's reader and writer.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Config::Internal {

/// Lines cut after every LF, each keeping its terminator.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

/// The name of a "[name]" header line; none for any other line.
[[nodiscard]] std::optional<std::string_view> SectionName(std::string_view line);

/// A finite number written in plain decimal with an optional exponent,
/// nothing else around it.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

/// The path with its names matched ignoring case where they exist.
[[nodiscard]] std::filesystem::path ResolveConfigFile(const std::filesystem::path& path);

/// The whole file in binary; none when it cannot be opened or read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// True when a line is blank, a comment, or has no "=": lines that are never
/// key lines of the section.
[[nodiscard]] bool IsKeyLine(std::string_view trimmed);

}  // namespace Data::Config::Internal

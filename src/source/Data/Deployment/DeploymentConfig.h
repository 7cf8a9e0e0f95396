#pragma once
// The values a deployment chooses for itself, read from "deployment.cfg" in
// the data root: server addresses, legacy record keys and checksum words,
// cipher keys. None of them is built into the program; a step whose value is
// missing stops with a clear message instead of guessing.
//
// File format (UTF-8 text):
//
//   # A comment line starts with '#'; blank lines are ignored.
//   server.connect.address = connect.example.net
//   server.connect.port    = 44405
//   records.xorTable       = 5c a1 37
//
// - One "key = value" per line; blanks around key and value are dropped.
// - Keys are made of ASCII letters, digits, '.', '_' and '-' and compare
//   exactly (case matters). Owners prefix their keys with their area:
//   "server.", "records.", "checksum.", "network.", ...
// - A key given twice keeps its first value; the repeat is reported.
// - Values are text. Readers that want a number accept decimal or 0x
//   hexadecimal; readers that want bytes accept hexadecimal pairs separated
//   by blanks or commas ("5c a1 37", "0x5c,0xa1,0x37").
//
// Reading never fails: lines that break the format are listed as problems
// ("deployment.cfg: line 7: ...") and left out.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Deployment {

inline constexpr std::string_view kDeploymentFileName = "deployment.cfg";

class DeploymentConfig {
public:
    /// Reads the text of a deployment file; problems are appended.
    [[nodiscard]] static DeploymentConfig Parse(std::string_view text, std::vector<std::string>& problems);

    /// The value text of `key`; none when absent.
    [[nodiscard]] std::optional<std::string_view> Find(std::string_view key) const;

    /// The value as a whole number (decimal or 0x hex); none when absent or
    /// not a number.
    [[nodiscard]] std::optional<std::int64_t> FindInteger(std::string_view key) const;

    /// The value as a list of bytes; none when absent or malformed.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> FindBytes(std::string_view key) const;

    /// The value as a list of whole numbers (decimal or 0x hex, separated by
    /// blanks or commas); none when absent or any entry is not a number.
    [[nodiscard]] std::optional<std::vector<std::int64_t>> FindIntegers(std::string_view key) const;

    /// One line telling that `key` is missing or unusable, for the message
    /// of the step that needed it.
    [[nodiscard]] static std::string MissingValueText(std::string_view key);

    [[nodiscard]] bool Empty() const { return m_values.empty(); }

private:
    [[nodiscard]] std::optional<std::vector<std::string_view>> FindList(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_values;
};

/// Reads dataRoot / "deployment.cfg". A missing file gives an empty
/// configuration and one problem naming the file.
[[nodiscard]] DeploymentConfig LoadDeploymentConfig(const std::filesystem::path& dataRoot,
                                                    std::vector<std::string>& problems);

/// The configuration the client runs with; empty until SetCurrent. Main
/// thread sets it once at start-up; reading is safe from any thread after.
[[nodiscard]] const DeploymentConfig& Current();
void SetCurrent(DeploymentConfig config);

}  // namespace Data::Deployment

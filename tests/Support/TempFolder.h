#pragma once
// A folder under the system's temporary folder, removed with its contents
// when the owner goes away.

#include <filesystem>
#include <string_view>

namespace vaar::test {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "vaar-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

    /// Writes `contents` to `relative` below the folder, creating its parents.
    void Write(const std::filesystem::path& relative, std::string_view contents) const;

    /// Reads a whole file below the folder; empty when missing.
    [[nodiscard]] std::string Read(const std::filesystem::path& relative) const;

private:
    std::filesystem::path m_path;
};

}  // namespace vaar::test

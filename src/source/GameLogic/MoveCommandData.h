#pragma once
// The warp (move command) list's source: the data file, or a list the
// server sent (its entries and their requirements, kept as received).

#include <array>
#include <cstdint>
#include <vector>

namespace EPOCH3B {

class CMoveCommandData {
public:
    /// The process's list, made on first use. Main thread.
    static CMoveCommandData* GetInstance();

    /// Marks the server's warp list as the one in use instead of the data
    /// file's.
    void NoteServerWarpList();
    /// Takes the server's warps (44 bytes each) and uses them.
    void ApplyServerWarpList(std::vector<std::array<std::uint8_t, 44>> warps);
    /// Takes the server's warp requirements (8 bytes each).
    void ApplyServerWarpRequirements(std::vector<std::array<std::uint8_t, 8>> requirements);
    /// Drops the server's warp list and goes back to the data file's.
    void RestoreDataFileWarpList();
    [[nodiscard]] bool UsesServerWarpList() const { return m_serverList; }
    [[nodiscard]] const std::vector<std::array<std::uint8_t, 44>>& ServerWarps() const { return m_warps; }
    [[nodiscard]] const std::vector<std::array<std::uint8_t, 8>>& Requirements() const { return m_requirements; }

private:
    bool m_serverList = false;
    std::vector<std::array<std::uint8_t, 44>> m_warps;
    std::vector<std::array<std::uint8_t, 8>> m_requirements;
};

}  // namespace EPOCH3B

#pragma once
// The warp (move command) list, so far which source it comes from: the
// data file, or a list the server sent.

namespace EPOCH3B {

class CMoveCommandData {
public:
    /// The process's list, made on first use. Main thread.
    static CMoveCommandData* GetInstance();

    /// The server's warp list replaces the data file's (its entries join here later).
    void NoteServerWarpList();
    /// Drops the server's warp list and goes back to the data file's.
    void RestoreDataFileWarpList();
    [[nodiscard]] bool UsesServerWarpList() const { return m_serverList; }

private:
    bool m_serverList = false;
};

}  // namespace EPOCH3B

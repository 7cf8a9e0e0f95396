#pragma once
// The warp (move command) list, so far which source it comes from: the
// data file, or a list the server sent.

namespace EPOCH3B {

class CMoveCommandData {
public:
    /// The process's list, made on first use. Main thread.
    static CMoveCommandData* GetInstance();

    /// Marks the server's warp list as the one in use instead of the data
    /// file's; the entries themselves are not kept here.
    void NoteServerWarpList();
    /// Drops the server's warp list and goes back to the data file's.
    void RestoreDataFileWarpList();
    [[nodiscard]] bool UsesServerWarpList() const { return m_serverList; }

private:
    bool m_serverList = false;
};

}  // namespace EPOCH3B

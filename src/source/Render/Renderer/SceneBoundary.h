#pragma once
// Where a frame's scene ends in its command list: the scene before the
// boundary is what post-processing works on; the commands after it (the 2D
// layer) are drawn over the finished picture.

#include <cstdint>

namespace Render::PostProcessing {

/// Whether a frame takes the post-processed path: post-processing is on or a
/// final pass is wanted.
[[nodiscard]] bool UsesPostProcessedFrame(bool postProcessingEnabled, bool finalPassesWanted);

struct SceneSplit {
    bool split = false;
    std::uint64_t sceneCommands = 0;
};

class SceneBoundary {
public:
    void Reset() { m_marked = false; }
    /// Only the first mark after a reset counts.
    void Mark(std::uint64_t commandIndex);
    [[nodiscard]] bool IsMarked() const { return m_marked; }
    /// Split when wanted and marked: the scene is the commands before the
    /// mark (at most `commandCount`); otherwise the whole list, unsplit.
    [[nodiscard]] SceneSplit Split(std::uint64_t commandCount, bool splitWanted) const;

private:
    std::uint64_t m_sceneEnd = 0;
    bool m_marked = false;
};

}  // namespace Render::PostProcessing

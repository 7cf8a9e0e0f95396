#pragma once
// The start-up load's step runner: a list of named steps run in order over
// several frames, a slice per frame, so that the window keeps drawing and
// responding while the data loads.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Data/Loading/BasicData.h"

namespace Scenes {

class StartupLoad {
public:
    /// A slice ends after the step that uses up this much steady-clock time
    /// (a step is never interrupted).
    static constexpr double kSliceMs = 33.0;

    explicit StartupLoad(std::vector<Data::Loading::LoadStep> steps) : m_steps(std::move(steps)) {}

    /// Runs steps from the cursor until all have run, kSliceMs have passed
    /// since the slice's first step, or `overUploadCap` answers true (both
    /// tested after each step). An empty step throws std::bad_function_call;
    /// a step's exception leaves the step counted as run. Records the slice's
    /// length when it is the longest so far.
    void RunSlice(const std::function<bool()>& overUploadCap);

    [[nodiscard]] bool Done() const { return m_cursor >= m_steps.size(); }
    [[nodiscard]] std::size_t Cursor() const { return m_cursor; }
    [[nodiscard]] std::size_t StepCount() const { return m_steps.size(); }
    /// The longest slice in whole milliseconds of the tick clock.
    [[nodiscard]] std::uint64_t LongestFrameMs() const { return m_longestFrameMs; }

private:
    std::vector<Data::Loading::LoadStep> m_steps;
    std::size_t m_cursor = 0;
    std::uint64_t m_longestFrameMs = 0;
};

}  // namespace Scenes

#pragma once
// Undo steps for everything that start-up brought up, run in reverse.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Core {

class TeardownStack {
public:
    TeardownStack() = default;
    ~TeardownStack();
    TeardownStack(const TeardownStack&) = delete;
    TeardownStack& operator=(const TeardownStack&) = delete;

    /// Records the undo step of a resource that just came up. `name` appears
    /// in the shutdown log line.
    void Push(std::string name, std::function<void()> undo);

    /// Runs every recorded step, newest first, logging each on `startup`
    /// before it runs; the stack is empty afterwards. A step may push no new
    /// steps. Safe to call more than once.
    void RunAll();

    [[nodiscard]] std::size_t Size() const { return m_steps.size(); }

private:
    struct Step {
        std::string name;
        std::function<void()> undo;
    };
    std::vector<Step> m_steps;
};

}  // namespace Core

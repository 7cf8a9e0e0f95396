#include "Core/Shell/TeardownStack.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core {

TeardownStack::~TeardownStack()
{
    RunAll();
}

void TeardownStack::Push(std::string name, std::function<void()> undo)
{
    m_steps.push_back(Step{std::move(name), std::move(undo)});
}

void TeardownStack::RunAll()
{
    while (!m_steps.empty()) {
        Step step = std::move(m_steps.back());
        m_steps.pop_back();
        SPDLOG_LOGGER_INFO(vaar::log::Get("startup"), "shutdown -- {}", step.name);
        if (step.undo)
            step.undo();
    }
}

}  // namespace Core

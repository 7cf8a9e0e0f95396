#include "Render/Renderer/SceneBoundary.h"

#include <algorithm>

namespace Render::PostProcessing {

bool UsesPostProcessedFrame(bool postProcessingEnabled, bool finalPassesWanted)
{
    return postProcessingEnabled || finalPassesWanted;
}

void SceneBoundary::Mark(std::uint64_t commandIndex)
{
    if (m_marked)
        return;
    m_sceneEnd = commandIndex;
    m_marked = true;
}

SceneSplit SceneBoundary::Split(std::uint64_t commandCount, bool splitWanted) const
{
    if (splitWanted && m_marked)
        return {true, std::min(commandCount, m_sceneEnd)};
    return {false, commandCount};
}

}  // namespace Render::PostProcessing

#include "Render/Textures/TextureFiltering.h"

namespace Render::Textures {
namespace {

TextureErrorCollector s_collector = nullptr;

}  // namespace

ClampedAnisotropy ClampAnisotropy(std::int32_t level)
{
    if (level < 2)
        return {1, false};
    if (level > 16)
        return {16, true};
    return {level, false};
}

void SetTextureErrorCollector(TextureErrorCollector collector)
{
    s_collector = collector;
}

TextureErrorCollector GetTextureErrorCollector()
{
    return s_collector;
}

bool ContinueAfterTextureError(bool fatal, bool answer)
{
    return answer && !fatal;
}

void DispatchTextureError(const std::string& title, const std::string& message, bool fatal,
                          const TextureErrorActions& actions)
{
    const bool answer = actions.show ? actions.show(title, message, fatal) : false;
    if (!ContinueAfterTextureError(fatal, answer) && actions.quit)
        actions.quit();
}

}  // namespace Render::Textures

#include "Render/Renderer/Shaders/EmbeddedShaders.h"

namespace Render::Shaders {
namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::span<const std::uint8_t> FindEmbeddedShader(std::string_view name)
{
    for (const EmbeddedShader& shader : EmbeddedShaderTable()) {
        if (EqualIgnoringAsciiCase(shader.name, name))
            return shader.bytes;
    }
    return {};
}

}  // namespace Render::Shaders

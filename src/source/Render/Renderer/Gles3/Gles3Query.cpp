#include "Render/Renderer/Gles3/Gles3Query.h"

namespace vaar {
namespace {

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

}  // namespace

std::string_view Gles3QueryValue(std::string_view query, std::string_view name)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view parameter = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        const std::size_t equals = parameter.find('=');
        if (equals != std::string_view::npos && parameter.substr(0, equals) == name)
            return parameter.substr(equals + 1);
    }
    return {};
}

Gles3SkinningChoice ChooseGles3SkinningMode(std::string_view, std::string_view query)
{
    const std::string_view value = Gles3QueryValue(query, "skinning");
    if (EqualsIgnoringAsciiCase(value, "cpu"))
        return {Gles3SkinningMode::Cpu, "?skinning=cpu"};
    if (EqualsIgnoringAsciiCase(value, "gpu"))
        return {Gles3SkinningMode::Gpu, "?skinning=gpu"};
    return {Gles3SkinningMode::Gpu, "default"};
}

bool Gles3KeepsSkinnedRestPoses(std::string_view query)
{
    return Gles3QueryValue(query, "keptSkin") != "0";
}

Gles3ContextRequest Gles3CanvasContextRequest()
{
    return Gles3ContextRequest{};
}

}  // namespace vaar

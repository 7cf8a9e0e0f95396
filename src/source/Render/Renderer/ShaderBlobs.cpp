#include "Render/Renderer/ShaderBlobs.h"

#include "Core/Platform/EmbeddedFiles.h"
#include "Data/Content/Content.h"

namespace Render {
namespace {

bool IsSafePart(std::string_view part)
{
    if (part.empty())
        return false;
    for (const char c : part) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-')
            return false;
    }
    return true;
}

ShaderBlobSources DefaultSources()
{
    ShaderBlobSources sources;
    sources.embedded = [](std::string_view name) { return vaar::platform::FindEmbeddedFile(name); };
    sources.readData = [](const std::string& path) { return Content::ReadFile(path); };
    return sources;
}

ShaderBlobSources& Sources()
{
    static ShaderBlobSources sources = DefaultSources();
    return sources;
}

}  // namespace

std::optional<std::string> ShaderBlobFileName(std::string_view module, std::string_view stage,
                                              std::string_view extension)
{
    if (!IsSafePart(module) || !IsSafePart(stage) || !IsSafePart(extension))
        return std::nullopt;
    std::string name;
    name.reserve(module.size() + stage.size() + extension.size() + 2);
    name.append(module).append(".").append(stage).append(".").append(extension);
    return name;
}

std::string GetShaderBlobPath(std::string_view fileName)
{
    return std::string("shaders/").append(fileName);
}

ShaderBlob FindShaderBlob(std::string_view fileName, const ShaderBlobSources& sources)
{
    ShaderBlob blob;
    blob.path = GetShaderBlobPath(fileName);
    if (sources.embedded) {
        const auto bytes = sources.embedded(fileName);
        if (!bytes.empty()) {
            blob.origin = ShaderBlobOrigin::Embedded;
            blob.bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            return blob;
        }
    }
    std::optional<std::string> data = sources.readData ? sources.readData(blob.path) : std::nullopt;
    if (!data) {
        blob.origin = ShaderBlobOrigin::NotFound;
        return blob;
    }
    if (data->empty()) {
        blob.origin = ShaderBlobOrigin::Empty;
        return blob;
    }
    blob.origin = ShaderBlobOrigin::GameData;
    blob.bytes = std::move(*data);
    return blob;
}

const ShaderBlobSources& CurrentShaderBlobSources()
{
    return Sources();
}

void SetShaderBlobSources(ShaderBlobSources sources)
{
    Sources() = std::move(sources);
}

void ResetShaderBlobSources()
{
    Sources() = DefaultSources();
}

}  // namespace Render

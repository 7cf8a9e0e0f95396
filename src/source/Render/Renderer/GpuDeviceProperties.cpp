#include "Render/Renderer/GpuDeviceProperties.h"

#include <SDL3/SDL_gpu.h>
#include <SDL3/SDL_properties.h>

#include "Render/Renderer/TargetPlatform.h"

namespace Render {

static_assert(kShaderFormats[0].sdlFlag == SDL_GPU_SHADERFORMAT_SPIRV);
static_assert(kShaderFormats[1].sdlFlag == SDL_GPU_SHADERFORMAT_DXIL);
static_assert(kShaderFormats[2].sdlFlag == SDL_GPU_SHADERFORMAT_MSL);

void FillGpuDeviceProperties(std::uint32_t propertySet, std::string_view backend, bool debugMode)
{
    for (const ShaderFormat& format : kShaderFormats)
        SDL_SetBooleanProperty(propertySet, format.creationProperty, true);
    SDL_SetBooleanProperty(propertySet, SDL_PROP_GPU_DEVICE_CREATE_DEBUGMODE_BOOLEAN, debugMode);
    AddTargetGpuDeviceProperties(propertySet);
    if (!backend.empty() && backend != "default") {
        const std::string name(backend);
        SDL_SetStringProperty(propertySet, SDL_PROP_GPU_DEVICE_CREATE_NAME_STRING, name.c_str());
    }
}

std::optional<const ShaderFormat*> ChooseShaderFormat(std::uint32_t supportedFormats)
{
    for (const ShaderFormat& format : kShaderFormats) {
        if ((supportedFormats & format.sdlFlag) != 0)
            return &format;
    }
    return std::nullopt;
}

std::string ShippedShaderFormatList()
{
    std::string list;
    for (const ShaderFormat& format : kShaderFormats) {
        if (!list.empty())
            list += ", ";
        list += format.fileExtension;
    }
    return list;
}

}  // namespace Render

#include "Render/Textures/TextureScript.h"

#include <cstring>

namespace {

constexpr std::size_t kNameBytes = 32;

// The one name whose lower-case letters are taken as a glow mark.
constexpr const char* kLightsTexture = "vaar_rgb_lights.jpg";

}  // namespace

void TextureScript::setScript(const TextureScript& other)
{
    glow = other.glow;
    hidden = other.hidden;
    scroll = other.scroll;
    noBlend = other.noBlend;
    doublePass = other.doublePass;
}

bool TextureScriptParsing::parsingTScriptA(const char* name)
{
    if (name == nullptr)
        return hasScript != 0;
    // The field may fill all 32 bytes without a terminator.
    char work[kNameBytes + 1] = {};
    std::memcpy(work, name, strnlen(name, kNameBytes));
    const char* underscore = std::strchr(work, '_');
    if (underscore == nullptr)
        return hasScript != 0;
    const char* dot = std::strchr(underscore, '.');
    const std::size_t length = dot != nullptr ? static_cast<std::size_t>(dot - underscore) : std::strlen(underscore);
    if (length <= 1)
        return hasScript != 0;

    const std::size_t end = length < 5 ? length : 5;
    for (std::size_t i = 1; i < end; ++i) {
        switch (underscore[i]) {
        case 'R': glow = 1; hasScript = 1; break;
        case 'H': hidden = 1; hasScript = 1; break;
        case 'S': scroll = 1; hasScript = 1; break;
        case 'N': noBlend = 1; hasScript = 1; break;
        case 'D':
            if (i + 1 < end && (underscore[i + 1] == 'C' || underscore[i + 1] == 'T')) {
                doublePass = underscore[i + 1] == 'C' ? 1 : 2;
                hasScript = 1;
                ++i;
                break;
            }
            hasScript = 0;
            return false;
        default:
            hasScript = 0;
            if (strncmp(name, kLightsTexture, kNameBytes) == 0) {
                glow = 1;
                hasScript = 1;
                return true;
            }
            return false;
        }
    }
    return true;
}

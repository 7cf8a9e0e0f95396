#include "UI/Mobile/PhoneFace.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/CharacterTable.h"

namespace UI::Mobile {
namespace {

PhoneFaceServices& Services()
{
    static PhoneFaceServices services;
    return services;
}

// The last refusal logged, so a face that stays undrawable logs once.
const char* g_lastRefusal = nullptr;

bool Refuse(const char* reason)
{
    if (reason != g_lastRefusal) {
        g_lastRefusal = reason;
        SPDLOG_LOGGER_INFO(vaar::log::Get("ui"), "hero portrait: not drawn: {}", reason);
    }
    return false;
}

}  // namespace

void SetPhoneFaceServices(PhoneFaceServices services)
{
    Services() = std::move(services);
}

bool PhoneFaceDrawable(int baseClass)
{
    if (Hero == nullptr)
        return Refuse("no hero");
    if (Hero->Transformed != 0)
        return Refuse("the hero is transformed");
    if (Hero->Object.Type != kPlayerModelType)
        return Refuse("the hero has no player model");
    if (baseClass < 0 || baseClass > 7)
        return Refuse("no base class");
    if (Services().partsReady && !Services().partsReady())
        return Refuse("the hero's part models are not ready");
    g_lastRefusal = nullptr;
    return true;
}

void DrawPhoneFaceInto(int baseClass, unsigned width, unsigned height, bool flag)
{
    if (Services().draw)
        Services().draw(baseClass, width, height, flag);
}

}  // namespace UI::Mobile

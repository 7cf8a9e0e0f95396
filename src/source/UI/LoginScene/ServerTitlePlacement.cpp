// The server list over the still title picture: the phone title layout
// (a centred column of group buttons under the logo, the chosen group's
// servers below) computed for the window size and handed to the document
// as custom properties of its panel, and the rectangle the buttons cover,
// over which the list takes the mouse.

#include <algorithm>
#include <climits>
#include <cmath>

#include "Core/Input/Input.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/Internal/ServerSelView.h"
#include "UI/Phone/TitleServerLayout.h"

namespace vaar::ui::window {

using UI::LoginScene::Internal::PixelValue;

void CServerSelWin::PlaceOnStillTitle()
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* panel = document != nullptr ? document->GetElementById("panel") : nullptr;
    if (panel == nullptr)
        return;
    float scale = 1.0f;
    if (Rml::Context* context = document->GetContext();
        context != nullptr && UI::RmlBridge::ThemeHasCapability("PhoneScreens")) {
        const float ratio = context->GetDensityIndependentPixelRatio();
        scale = ratio > 0.0f ? 0.8f * ratio : 1.0f;
    }
    const ServerSelRmlModel& model = m_view->themed.binder.model;
    const int groups = static_cast<int>(model.groups.size());
    const int servers = model.server_list_visible ? static_cast<int>(model.servers.size()) : 0;
    const std::array<int, 5> key = {WindowWidth, WindowHeight, groups, servers,
                                    static_cast<int>(std::lround(scale * 1000.0f))};
    if (key == m_TitleLayoutKey)
        return;
    m_TitleLayoutKey = key;

    const auto width = static_cast<float>(WindowWidth);
    const auto height = static_cast<float>(WindowHeight);
    const UI::Mobile::TitleServerLayout layout =
        UI::Mobile::TitleServerLayoutInPixels(width, height, scale, groups, servers);
    if (layout.groups.empty()) {
        m_TitleHitRect = {};
        return;
    }
    const UI::Mobile::Rect& first = layout.groups.front();
    const UI::Mobile::TitleServerLayout single = UI::Mobile::TitleServerLayoutInPixels(width, height, scale, groups, 1);
    const float serverWidth = single.servers.empty() ? first.width : single.servers.front().width;

    panel->SetProperty("--title-top", PixelValue(first.y));
    panel->SetProperty("--title-button-height", PixelValue(first.height));
    panel->SetProperty("--title-group-width", PixelValue(first.width));
    panel->SetProperty("--title-server-width", PixelValue(serverWidth));
    panel->SetProperty("--title-font-size", PixelValue(12.0 * scale));
    panel->SetProperty("--title-gap", PixelValue(6.0 * scale));
    panel->SetProperty("--title-row-padding-top", PixelValue(8.0 * scale));
    panel->SetProperty("--title-row-padding-side", PixelValue(10.0 * scale));
    panel->SetProperty("--title-row-line-height", PixelValue(14.0 * scale));
    document->SetClass("still-title", true);

    float left = first.x;
    float top = first.y;
    float right = first.x + first.width;
    float bottom = first.y + first.height;
    const auto extend = [&](const UI::Mobile::Rect& rect) {
        left = std::min(left, rect.x);
        top = std::min(top, rect.y);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    };
    for (const UI::Mobile::Rect& rect : layout.groups)
        extend(rect);
    for (const UI::Mobile::Rect& rect : layout.servers)
        extend(rect);
    m_TitleHitRect = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::ceil(right)),
                      static_cast<int>(std::ceil(bottom))};
}

bool CServerSelWin::UpdateMouseEvent()
{
    if (!IsVisible())
        return true;
    const CInput& input = CInput::Instance();
    const int x = input.GetCursorX();
    const int y = input.GetCursorY();
    const HitRect& rect = m_TitleHitRect;
    return !(x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom);
}

}  // namespace vaar::ui::window

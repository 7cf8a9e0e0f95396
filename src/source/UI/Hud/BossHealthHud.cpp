#include "UI/Hud/BossHealthHud.h"

#include <algorithm>
#include <array>

#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Text/LegacyText/UIRenderTextSDLTtf.h"
#include "Text/Utf8.h"
#include "UI/Hud/BossHealthTrail.h"
#include "UI/Siege/BossHealthBar.h"

namespace UI::BossHealth {
namespace {

namespace Bar = UI::Combat::BossHealthBar;
using Clock = std::chrono::steady_clock;

void BindModel(Rml::DataModelConstructor& constructor, BossHealthRmlModel& model)
{
    constructor.Bind("top_px", &model.top_px);
    constructor.Bind("name", &model.name);
    constructor.Bind("fraction", &model.fraction);
    constructor.Bind("trail", &model.trail);
    constructor.Bind("has_percent", &model.has_percent);
    constructor.Bind("percent", &model.percent);
    constructor.Bind("low", &model.low);
}

UI::RmlBridge::ThemedView<BossHealthRmlModel> s_view("boss_health", BindModel,
                                                     {{"Data/Interface/RmlUi/boss_health.rml"}});
bool s_shownThisFrame = false;
int s_target = -1;
Clock::time_point s_lastShow{};
BossHealthTrail s_trail;

}  // namespace

void Move()
{
    if (!s_shownThisFrame) {
        Rml::ElementDocument* document = s_view.Document(0);
        if (document != nullptr && UI::RmlBridge::IsDocumentShown(document))
            document->Hide();
        s_target = -1;
    }
    s_shownThisFrame = false;
}

void Show(int slot, const wchar_t* name, float health)
{
    ShowAt(slot, name, health, Clock::now());
}

void ShowAt(int slot, const wchar_t* name, float health, Clock::time_point now)
{
    if (!s_view.Ensure())
        return;
    Rml::ElementDocument* document = s_view.Document(0);
    if (document == nullptr)
        return;

    const float fill = health < 0.0f ? 1.0f : std::min(health, 1.0f);
    if (slot != s_target) {
        s_target = slot;
        s_trail.Restart(fill);
    } else {
        const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - s_lastShow);
        s_trail.Step(fill, static_cast<float>(elapsed.count()) / 1'000'000'000.0f);
    }
    s_lastShow = now;
    s_shownThisFrame = true;

    std::array<wchar_t, 8> percent{};
    const bool hasPercent = Bar::FormatPercentText(health, percent.data(), percent.size());

    UI::RmlBridge::SyncDocumentVisibility(document, true);

    auto& binder = s_view.binder;
    const int lineHeight = static_cast<int>(CUIRenderTextSDLTtf::LineHeightPx(UI::Scaling::FontRole::Bold));
    SyncField(binder, &BossHealthRmlModel::top_px, "top_px", static_cast<float>(Bar::BarTopY(lineHeight)));
    std::string utf8;
    vaar_wchar_to_utf8(name, utf8);
    SyncField(binder, &BossHealthRmlModel::name, "name", std::move(utf8));
    SyncField(binder, &BossHealthRmlModel::fraction, "fraction", fill);
    SyncField(binder, &BossHealthRmlModel::trail, "trail", s_trail.trail);
    SyncField(binder, &BossHealthRmlModel::has_percent, "has_percent", hasPercent);
    std::string percentText;
    if (hasPercent)
        vaar_wchar_to_utf8(percent.data(), percentText);
    SyncField(binder, &BossHealthRmlModel::percent, "percent", std::move(percentText));
    SyncField(binder, &BossHealthRmlModel::low, "low", Bar::IsLowHealth(health));
}

void Release()
{
    s_view.Release();
    s_target = -1;
}

const BossHealthRmlModel& Model()
{
    return s_view.binder.model;
}

Rml::ElementDocument* Document()
{
    return s_view.Document(0);
}

}  // namespace UI::BossHealth

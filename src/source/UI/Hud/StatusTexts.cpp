#include "UI/Hud/StatusTexts.h"

#include <array>

#include "Core/Shell/WindowState.h"
#include "GameLogic/EventMatch.h"
#include "Gameplay/Hero/ChatMacroCooldown.h"
#include "Gameplay/Hero/CrownSwitches.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Text/I18N/GameTexts.h"
#include "Text/Utf8.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/Scaling/TextSizes.h"

namespace UI::Hud {
namespace {

std::string Utf8(const std::wstring& text)
{
    std::string out;
    vaar_wchar_to_utf8(text.c_str(), out);
    return out;
}

}  // namespace

float UncoveredWorldCentreOnHudBoard()
{
    const auto width = static_cast<float>(WindowWidth);
    const float scale = UI::Scaling::BottomHudScale(WindowWidth, WindowHeight);
    if (!(scale > 0.0f))
        return 320.0f;
    // No docked panel reports the world area it covers yet: the whole width
    // is uncovered.
    const float left = 0.0f;
    const float right = width;
    const float boardLeft = 0.5f * width - 320.0f * scale;
    return ((left + right) * 0.5f - boardLeft) / scale;
}

struct StatusTexts::View {
    UI::RmlBridge::ThemedView<HudStatusRmlModel> themed{
        "hud_status", &StatusTexts::BindModel, {{"Data/Interface/RmlUi/hud_status.rml"}}};
};

StatusTexts::StatusTexts() : m_view(std::make_unique<View>()) {}

StatusTexts::~StatusTexts() = default;

void StatusTexts::BindModel(Rml::DataModelConstructor& constructor, HudStatusRmlModel& model)
{
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("switch_first", &model.switch_first);
    constructor.Bind("switch_second", &model.switch_second);
    constructor.Bind("macro_visible", &model.macro_visible);
    constructor.Bind("macro_fraction", &model.macro_fraction);
    constructor.Bind("world_centre", &model.world_centre);
    constructor.Bind("macro_label", &model.macro_label);
    constructor.Bind("countdown", &model.countdown);
}

void StatusTexts::Sync(bool nameWindowVisible, bool switchesAllowed)
{
    if (!nameWindowVisible) {
        Hide();
        return;
    }
    auto& view = m_view->themed;
    if (!view.Ensure())
        return;
    Rml::ElementDocument* document = view.Document(0);
    if (document == nullptr)
        return;
    auto& binder = view.binder;
    HudStatusRmlModel& model = binder.model;
    const auto dirty = [&binder](const char* variable) {
        if (binder.handle)
            binder.handle.DirtyVariable(variable);
    };

    const float textPx = UI::Scaling::NativeTextPixelSize(UI::Scaling::FontRole::Regular, WindowWidth, WindowHeight);
    if (textPx != model.text_px) {
        model.text_px = textPx;
        dirty("text_px");
    }

    std::array<std::wstring, 2> lines;
    if (switchesAllowed)
        CollectCrownSwitchLines(lines);
    SyncField(binder, &HudStatusRmlModel::switch_first, "switch_first", Utf8(lines[0]));
    SyncField(binder, &HudStatusRmlModel::switch_second, "switch_second", Utf8(lines[1]));

    float fraction = 0.0f;
    const bool running = MacroCooldownFraction(fraction);
    if (running != model.macro_visible) {
        model.macro_visible = running;
        dirty("macro_visible");
    }
    if (running && fraction != model.macro_fraction) {
        model.macro_fraction = fraction;
        dirty("macro_fraction");
    } else if (!running && model.macro_fraction != 0.0f) {
        model.macro_fraction = 0.0f;
        dirty("macro_fraction");
    }
    if (running) {
        SyncField(binder, &HudStatusRmlModel::world_centre, "world_centre", UncoveredWorldCentreOnHudBoard());
        SyncField(binder, &HudStatusRmlModel::macro_label, "macro_label", Utf8(I18N::Game::UiMacroTime));
    }

    const std::wstring countdown =
        matchEvent::g_csMatchInfo != nullptr ? matchEvent::g_csMatchInfo->CountdownText() : std::wstring();
    SyncField(binder, &HudStatusRmlModel::countdown, "countdown", Utf8(countdown));

    const bool wanted = !model.switch_first.empty() || !model.switch_second.empty() || model.macro_visible ||
                        !model.countdown.empty();
    UI::RmlBridge::SyncDocumentVisibility(document, wanted);
}

void StatusTexts::Hide()
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document != nullptr && UI::RmlBridge::IsDocumentShown(document))
        document->Hide();
}

void StatusTexts::Release()
{
    m_view->themed.Release();
}

const HudStatusRmlModel& StatusTexts::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* StatusTexts::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace UI::Hud

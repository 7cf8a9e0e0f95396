#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Tooltips/TooltipModel.h"
#include "Render/RmlUi/Bridge/Tooltips/TooltipPlacement.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/LegacyText/UIRenderTextSDLTtf.h"
#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/Scaling/TextSizes.h"

namespace UI::RmlBridge::Tooltip {
namespace {

using Internal::TooltipLineEntry;
using Internal::TooltipRmlModel;

constexpr const char* kDocument = "Data/Interface/RmlUi/tooltip.rml";

struct Measurement {
    float width = 0.0f;
    float height = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float ratio = 0.0f;
};

struct Module {
    Module();

    ThemedView<TooltipRmlModel> view;
    const void* owner = nullptr;
    bool refreshed = false;
    bool refreshEachFrame = false;
    std::string panelWidth;
    std::optional<Measurement> measured;
    int measurements = 0;
};

Module& Tip()
{
    // Kept to the end of the process: the view may still be registered for
    // theme reloads when static destruction begins.
    static Module* module = new Module();
    return *module;
}

ThemedViewOptions ViewOptions()
{
    ThemedViewOptions options;
    options.onLoaded = [] {
        Tip().measured.reset();
        Tip().panelWidth.clear();
    };
    options.onReloaded = [] {
        Module& tip = Tip();
        tip.view.Hide();
        tip.owner = nullptr;
        tip.measured.reset();
    };
    return options;
}

Module::Module()
    : view("tooltip", &Internal::BindTooltipModel, {ThemedDocumentSpec{kDocument}}, ViewOptions())
{
}

bool Shown(Rml::ElementDocument* document)
{
    if (const Rml::Property* visibility = document->GetLocalProperty("visibility"))
        return !visibility->IsKeyword("hidden");
    return document->IsVisible();
}

TooltipLineEntry EntryOf(const Line& line)
{
    TooltipLineEntry entry;
    entry.text = line.text;
    entry.bold = line.bold;
    entry.is_half_spacer = line.spacer == HalfSpacer;
    entry.is_full_spacer = line.spacer == FullSpacer;
    bool TooltipLineEntry::*const flags[] = {
        &TooltipLineEntry::color_blue,         &TooltipLineEntry::color_gray,
        &TooltipLineEntry::color_red,          &TooltipLineEntry::color_yellow,
        &TooltipLineEntry::color_green,        &TooltipLineEntry::color_purple,
        &TooltipLineEntry::color_redpurple,    &TooltipLineEntry::color_violet,
        &TooltipLineEntry::color_orange,       &TooltipLineEntry::highlight_darkred,
        &TooltipLineEntry::highlight_darkblue, &TooltipLineEntry::highlight_darkyellow,
        &TooltipLineEntry::highlight_greenblue,
    };
    if (line.color >= Blue && line.color <= HighlightGreenBlue)
        entry.*flags[line.color - Blue] = true;
    return entry;
}

/// Stores `value` and marks `name` when it differs (a NaN always does).
template <typename T>
bool Commit(RmlModelBinder<TooltipRmlModel>& binder, T TooltipRmlModel::*member, const char* name, T value)
{
    if (binder.model.*member == value)
        return false;
    binder.model.*member = std::move(value);
    if (binder.handle)
        binder.handle.DirtyVariable(name);
    return true;
}

Measurement Measure(Module& tip, Rml::Context& context, Rml::ElementDocument& document, const Config& config)
{
    ++tip.measurements;
    context.Update();
    Measurement measured;
    measured.ratio = context.GetDensityIndependentPixelRatio();
    Rml::Element* panel = document.GetElementById("tooltip_panel");
    if (panel == nullptr)
        return measured;
    // The rendered lines, one per entry; the repeated template itself is
    // not one of them, nor is white space between the tags.
    std::vector<Rml::Element*> rendered;
    for (int i = 0; i < panel->GetNumChildren(); ++i) {
        Rml::Element* child = panel->GetChild(i);
        if (child != nullptr && child->GetTagName() != "#text" && !child->HasAttribute("data-for"))
            rendered.push_back(child);
    }
    int widest = 0;
    const std::size_t count = std::min(rendered.size(), config.lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Line& line = config.lines[i];
        if (line.spacer == NoSpacer)
            widest = std::max(widest, Rml::ElementUtilities::GetStringWidth(rendered[i], line.text));
    }
    std::string width = std::to_string(widest + 1) + "px";
    if (width != tip.panelWidth) {
        (void)panel->SetProperty("width", width);
        tip.panelWidth = std::move(width);
    }
    document.UpdateDocument();
    const Rml::Box& box = panel->GetBox();
    const Rml::Vector2f size = box.GetSize(Rml::BoxArea::Border);
    measured.width = size.x;
    measured.height = size.y;
    measured.left = box.GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Left);
    measured.top = box.GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Top);
    measured.bottom = box.GetEdge(Rml::BoxArea::Border, Rml::BoxEdge::Bottom);
    return measured;
}

}  // namespace

void Show(const Config& config, const void* owner)
{
    Rml::Context* context = RmlUiRuntime::Instance().MainContext();
    if (context == nullptr || config.lines.empty())
        return;
    Module& tip = Tip();
    if (tip.view.IsLoaded() && tip.view.Document(0) == nullptr) {
        // The runtime was made anew: its old document and model are gone.
        tip.view.Release();
        tip.owner = nullptr;
        tip.measured.reset();
        tip.panelWidth.clear();
    }
    if (!tip.view.Ensure())
        return;
    Rml::ElementDocument* document = tip.view.Document(0);
    if (document == nullptr)
        return;
    tip.owner = owner;
    tip.refreshed = true;
    tip.refreshEachFrame = config.refreshEachFrame;

    std::vector<TooltipLineEntry> lines;
    lines.reserve(config.lines.size());
    for (const Line& line : config.lines)
        lines.push_back(EntryOf(line));

    const UI::Scaling::Transform t =
        config.transform ? *config.transform : UI::Scaling::TypographyUnitsTransform(WindowWidth, WindowHeight);
    const bool hint = config.style == ButtonHint;
    float textPx = UI::Scaling::NativeTextPixelSize(UI::Scaling::FontRole::Regular, t);
    const float borderPx = hint ? 0.0f : t.scaleX;
    float paddingPx = (hint ? 3.0f : 2.0f) * t.scaleX;
    float lineHeightPx = 0.0f;
    float boldLineHeightPx = 0.0f;
    {
        const UI::Scaling::ScopedActiveTransform scope(t);
        lineHeightPx = static_cast<float>(CUIRenderTextSDLTtf::LineHeight(UI::Scaling::FontRole::Regular)) * t.scaleY;
        boldLineHeightPx = static_cast<float>(CUIRenderTextSDLTtf::LineHeight(UI::Scaling::FontRole::Bold)) * t.scaleY;
    }
    if (!hint) {
        textPx *= 0.8f;
        paddingPx *= 0.8f;
        lineHeightPx *= 0.8f;
        boldLineHeightPx *= 0.8f;
    }

    RmlModelBinder<TooltipRmlModel>& binder = tip.view.binder;
    bool changed = false;
    if (binder.model.lines != lines) {
        binder.model.lines = std::move(lines);
        if (binder.handle)
            binder.handle.DirtyVariable("lines");
        changed = true;
    }
    changed |= Commit(binder, &TooltipRmlModel::center_text, "center_text", config.textAlign == 1);
    changed |= Commit(binder, &TooltipRmlModel::text_px, "text_px", textPx);
    changed |= Commit(binder, &TooltipRmlModel::border_px, "border_px", borderPx);
    changed |= Commit(binder, &TooltipRmlModel::padding_px, "padding_px", paddingPx);
    changed |= Commit(binder, &TooltipRmlModel::fixed_width_px, "fixed_width_px", config.fixedWidth * t.scaleX);
    changed |= Commit(binder, &TooltipRmlModel::line_height_px, "line_height_px", lineHeightPx);
    changed |= Commit(binder, &TooltipRmlModel::bold_line_height_px, "bold_line_height_px", boldLineHeightPx);
    const bool hintChanged = Commit(binder, &TooltipRmlModel::button_hint, "button_hint", hint);
    changed |= hintChanged;

    if (!Shown(document))
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);

    if (changed || hintChanged || !tip.measured || tip.measured->ratio != context->GetDensityIndependentPixelRatio())
        tip.measured = Measure(tip, *context, *document, config);
    const Measurement& m = *tip.measured;

    const Rml::Vector2i viewport = context->GetDimensions();
    float left = config.centerHorizontally ? config.x - m.width * 0.5f : config.x - m.left;
    left = std::min(static_cast<float>(viewport.x) - m.width, left);
    if (!(left > 0.0f))
        left = 0.0f;
    const bool above = config.side == Above;
    const float anchor = above ? config.y + m.bottom : config.y - m.top;
    std::optional<float> fallback;
    if (config.fallback)
        fallback = above ? *config.fallback - m.top : *config.fallback + m.bottom;
    const float top = TooltipPlacement::Top(anchor, above, fallback ? &*fallback : nullptr, m.height,
                                            static_cast<float>(viewport.y));
    Commit(binder, &TooltipRmlModel::pos_x, "pos_x", left);
    Commit(binder, &TooltipRmlModel::pos_y, "pos_y", top);
}

void Hide(const void* owner)
{
    Module& tip = Tip();
    Rml::ElementDocument* document = tip.view.Document(0);
    if (document == nullptr || (owner != nullptr && owner != tip.owner))
        return;
    document->Hide();
    tip.owner = nullptr;
}

void ExpireUnrefreshed()
{
    Module& tip = Tip();
    Rml::ElementDocument* document = tip.view.Document(0);
    if (document != nullptr && Shown(document) && tip.refreshEachFrame && !tip.refreshed)
        Hide(tip.owner);
    tip.refreshed = false;
}

State Inspect()
{
    Module& tip = Tip();
    State state;
    Rml::ElementDocument* document = tip.view.Document(0);
    state.visible = document != nullptr && Shown(document);
    state.owner = tip.owner;
    state.left = tip.view.binder.model.pos_x;
    state.top = tip.view.binder.model.pos_y;
    if (tip.measured) {
        state.width = tip.measured->width;
        state.height = tip.measured->height;
    }
    state.measurements = tip.measurements;
    return state;
}

}  // namespace UI::RmlBridge::Tooltip

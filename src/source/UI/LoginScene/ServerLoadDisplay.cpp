// How busy each server of the list is: the load text in its colour and
// style, the ten-segment bar in the theme's colours, the sizer rows that
// keep every button as wide as its widest text, and which segments each
// load text covers once the document has laid the rows out.

#include <cmath>
#include <cstring>

#include "Core/Shell/WindowState.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/Locales.h"
#include "UI/LoginScene/Internal/ServerSelView.h"

namespace vaar::ui::window {
namespace {

using Data::ServerList::LoadBarPart;
using Data::ServerList::ThemeColor;

constexpr const char* kLocalesWithoutItalic[] = {"zh-CN", "zh-TW", "ja"};

bool CanDrawItalic()
{
    const char* current = I18N::GetCurrentLocale();
    const std::string_view locale = current != nullptr ? current : "";
    for (const char* without : kLocalesWithoutItalic)
        if (locale == without)
            return false;
    return UI::RmlBridge::ActiveThemeFontHasItalic("font-body");
}

const Data::ServerList::LoadText* LoadTextOf(const Data::ServerList::ServerListData& data, int load)
{
    switch (Data::ServerList::GetLoadState(load)) {
    case Data::ServerList::LoadState::Full:
        return &data.load.full;
    case Data::ServerList::LoadState::Overloaded:
        return &data.load.overloaded;
    default:
        return nullptr;
    }
}

std::optional<Core::Color::Rgb> ResolveBarPart(const Data::ServerList::ServerListData& data, LoadBarPart part)
{
    const Data::ServerList::ThemeTokenLookup lookup = [](const char* token) {
        return UI::RmlBridge::GetActiveThemeToken(token != nullptr ? token : "");
    };
    return Data::ServerList::ResolveLoadBarColor(data, part, UI::RmlBridge::GetActiveThemeName(), lookup);
}

}  // namespace

CServerSelWin::ColorEntry MakeColorEntry(const Data::ServerList::ButtonColor& color)
{
    CServerSelWin::ColorEntry entry;
    entry.gray = color.theme == ThemeColor::Gray;
    entry.orange = color.theme == ThemeColor::Orange;
    entry.silver = color.theme == ThemeColor::Silver;
    entry.style = color.shade;
    return entry;
}

void SetLoadTextLook(CServerSelWin::ServerEntry& row, int load)
{
    const Data::ServerList::ServerListData& data = CServerListManager::GetInstance()->GetListData();
    const Data::ServerList::LoadText* settings = LoadTextOf(data, load);
    if (settings == nullptr)
        return;
    row.load_color =
        MakeColorEntry(Data::ServerList::ResolveButtonColor(data, settings->color, UI::RmlBridge::GetActiveThemeName()));
    row.load_bold = settings->bold;
    row.load_italic = false;
    row.load_slant = false;
    if (settings->italic) {
        // Without an italic face the text is slanted instead.
        if (CanDrawItalic())
            row.load_italic = true;
        else
            row.load_slant = true;
    }
}

void SetLoadBar(CServerSelWin::ServerEntry& row, int load)
{
    const Data::ServerList::ServerListData& data = CServerListManager::GetInstance()->GetListData();
    const Core::Color::Rgb base = ResolveBarPart(data, LoadBarPart::Base).value_or(Core::Color::Rgb{0, 0, 0});
    const Core::Color::Rgb full = ResolveBarPart(data, LoadBarPart::Full).value_or(Core::Color::Rgb{0, 0, 0});
    row.segments.clear();
    for (const Data::ServerList::LoadBarSegment& segment : Data::ServerList::GetLoadBarSegments(base, full, load)) {
        const long percent = std::lround(static_cast<double>(segment.fill) * 100.0);
        row.segments.push_back({std::to_string(percent) + "%", Core::Color::FormatRgb(segment.color)});
    }
    row.empty_style.clear();
    if (Data::ServerList::IsThemeLoadBarColor(data, LoadBarPart::Empty, UI::RmlBridge::GetActiveThemeName()))
        return;
    if (const auto empty = ResolveBarPart(data, LoadBarPart::Empty))
        row.empty_style = Core::Color::FormatRgb(*empty);
}

void CServerSelWin::FillSizers(ServerSelRmlModel& model, const std::vector<const CServerGroup*>& groups) const
{
    const CServerListManager& manager = *CServerListManager::GetInstance();
    model.sizer_names.clear();
    for (const CServerGroup* group : groups) {
        for (int channel = 1; channel <= 20; ++channel) {
            std::string name = manager.GetServerButtonName(group, channel);
            bool seen = false;
            for (const std::string& known : model.sizer_names)
                seen = seen || known == name;
            if (!seen)
                model.sizer_names.push_back(std::move(name));
        }
    }
    model.sizer_loads.clear();
    const bool italic = CanDrawItalic();
    for (const CServerListManager::ButtonLoadText& text : manager.GetButtonLoadTexts())
        model.sizer_loads.push_back({text.text, text.bold, text.italic && italic});
}

void CServerSelWin::FitLoadTexts()
{
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr || !IsVisible())
        return;
    auto& binder = m_view->themed.binder;
    if (binder.handle && binder.handle.IsVariableDirty("servers")) {
        m_LoadFitPending = true;
        return;
    }
    m_LoadFitWindowSize = {WindowWidth, WindowHeight};
    Rml::ElementList rows;
    document->QuerySelectorAll(rows, ".server-option-btn.server-row");
    // The row templates stay in the tree, hidden; only real rows count.
    std::erase_if(rows, [](const Rml::Element* row) { return row->HasAttribute("data-for"); });
    if (rows.empty()) {
        m_LoadFitPending = false;
        return;
    }
    bool unresolved = false;
    bool changed = false;
    std::vector<ServerEntry>& servers = binder.model.servers;
    std::vector<Data::ServerList::SegmentSpan> spans;
    for (std::size_t i = 0; i < rows.size() && i < servers.size(); ++i) {
        Rml::Element* row = rows[i];
        if (row->IsClassSet("server-row-sizer"))
            break;
        ServerEntry& entry = servers[i];
        Rml::Element* loadText = row->QuerySelector(".server-load");
        if (entry.load_text.empty() || loadText == nullptr)
            continue;
        Rml::ElementList segments;
        row->QuerySelectorAll(segments, ".server-gauge-segment");
        std::erase_if(segments, [](const Rml::Element* segment) { return segment->HasAttribute("data-for"); });
        spans.clear();
        for (Rml::Element* segment : segments)
            spans.push_back({segment->GetAbsoluteOffset(Rml::BoxArea::Border).x,
                             segment->GetBox().GetSize(Rml::BoxArea::Border).x});
        const float x0 = loadText->GetAbsoluteOffset(Rml::BoxArea::Border).x;
        const float w = loadText->GetBox().GetSize(Rml::BoxArea::Border).x;
        if (spans.empty() || spans.front().width <= 0.0f || w <= 0.0f) {
            unresolved = true;  // the layout is not ready yet
            continue;
        }
        const Data::ServerList::CoveredSegments covered = Data::ServerList::GetCoveredSegments(spans, x0, x0 + w);
        m_CoveredByLoadText[entry.load_text] = covered;
        if (entry.text_from != covered.first || entry.text_to != covered.end) {
            entry.text_from = covered.first;
            entry.text_to = covered.end;
            changed = true;
        }
    }
    m_LoadFitPending = unresolved || changed;
    if (changed && binder.handle)
        binder.handle.DirtyVariable("servers");
}

}  // namespace vaar::ui::window

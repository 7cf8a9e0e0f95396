#include "UI/Hud/InvasionCounterHud.h"

#include <array>
#include <cstdio>

#include "Core/Shell/WindowState.h"
#include "Engine/Object/ItemRules.h"
#include "GameLogic/Events/InvasionCounter.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Text/I18N/GameTexts.h"
#include "Text/LegacyText/UIRenderTextSDLTtf.h"
#include "Text/Utf8.h"
#include "UI/Scaling/TextSizes.h"

namespace UI::InvasionCounter {
namespace {

using UI::Scaling::FontRole;

void BindModel(Rml::DataModelConstructor& constructor, InvasionCounterRmlModel& model)
{
    if (auto line = constructor.RegisterStruct<InvasionCounterRmlLine>())
        line.RegisterMember("text", &InvasionCounterRmlLine::text);
    constructor.RegisterArray<std::vector<InvasionCounterRmlLine>>();
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("line_height_px", &model.line_height_px);
    constructor.Bind("title", &model.title);
    constructor.Bind("lines", &model.lines);
}

UI::RmlBridge::ThemedView<InvasionCounterRmlModel> s_view("invasion_counter", BindModel,
                                                          {{"Data/Interface/RmlUi/invasion_counter.rml"}});
bool s_renderedThisFrame = false;

// The display name of an event kind; null for kinds without one, which
// show the numbered fallback.
const wchar_t* KindName(std::uint8_t)
{
    return nullptr;
}

std::string Utf8(const std::wstring& text)
{
    std::string out;
    vaar_wchar_to_utf8(text.c_str(), out);
    return out;
}

}  // namespace

InvasionCounterPage BuildInvasionCounterPage(std::uint8_t kind,
                                             const std::vector<GameLogic::Events::InvasionCounterEntry>& entries,
                                             const std::function<std::wstring(int)>& monsterName)
{
    InvasionCounterPage page;
    if (const wchar_t* name = KindName(kind)) {
        page.title = name;
    } else {
        std::array<wchar_t, 64> title{};
        std::swprintf(title.data(), title.size(), I18N::Game::EventNameUnknownD, static_cast<int>(kind));
        page.title = title.data();
    }
    for (const auto& entry : entries) {
        if (entry.firstCount == 0)
            continue;
        const std::wstring name = monsterName ? monsterName(entry.monsterType) : std::wstring();
        std::array<wchar_t, 256> line{};
        GameLogic::Events::BuildInvasionCounterLineText(I18N::Game::InvasionCounterLineDD, name.c_str(),
                                                        entry.firstCount, entry.secondCount, line.data(),
                                                        line.size());
        page.lines.emplace_back(line.data());
        page.hasLines = true;
    }
    return page;
}

void Move()
{
    if (!s_renderedThisFrame) {
        Rml::ElementDocument* document = s_view.Document(0);
        if (document != nullptr && UI::RmlBridge::IsDocumentShown(document))
            document->Hide();
    }
    s_renderedThisFrame = false;
}

void Render()
{
    s_renderedThisFrame = true;
    const auto& counter = GameLogic::Events::InvasionCounter::Instance();
    if (!s_view.Ensure())
        return;
    Rml::ElementDocument* document = s_view.Document(0);
    if (document == nullptr)
        return;
    if (!counter.IsVisible()) {
        UI::RmlBridge::SyncDocumentVisibility(document, false);
        return;
    }
    std::vector<GameLogic::Events::InvasionCounterEntry> entries;
    entries.reserve(counter.Count());
    for (std::size_t i = 0; i < counter.Count(); ++i)
        entries.push_back(*counter.GetEntry(i));
    const InvasionCounterPage page =
        BuildInvasionCounterPage(counter.Kind(), entries, [](int type) { return getMonsterName(type); });
    if (!page.hasLines) {
        if (UI::RmlBridge::IsDocumentShown(document))
            document->Hide();
        return;
    }
    UI::RmlBridge::SyncDocumentVisibility(document, true);

    auto& binder = s_view.binder;
    SyncField(binder, &InvasionCounterRmlModel::text_px, "text_px",
              UI::Scaling::NativeTextPixelSize(FontRole::Bold, WindowWidth, WindowHeight));
    SyncField(binder, &InvasionCounterRmlModel::line_height_px, "line_height_px",
              CUIRenderTextSDLTtf::LineHeightPx(FontRole::Bold));
    SyncField(binder, &InvasionCounterRmlModel::title, "title", Utf8(page.title));
    std::vector<InvasionCounterRmlLine> lines;
    lines.reserve(page.lines.size());
    for (const std::wstring& line : page.lines)
        lines.push_back({Utf8(line)});
    SyncField(binder, &InvasionCounterRmlModel::lines, "lines", std::move(lines));
}

void Release()
{
    s_view.Release();
}

const InvasionCounterRmlModel& Model()
{
    return s_view.binder.model;
}

Rml::ElementDocument* Document()
{
    return s_view.Document(0);
}

}  // namespace UI::InvasionCounter

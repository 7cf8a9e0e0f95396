#include "UI/Hud/BossDamageHud.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Core/Platform/WindowsCompat.h"
#include "Core/Shell/WindowState.h"
#include "Network/Packets/BossDamageRanking.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Event.h"
#include "Text/I18N/GameTexts.h"
#include "Text/I18N/Locales.h"
#include "Text/LegacyText/UIRenderTextSDLTtf.h"
#include "Text/Utf8.h"
#include "UI/Dialogs/SideTabs.h"
#include "UI/Scaling/TextSizes.h"
#include "UI/Siege/BossDamageRanking.h"
#include "UI/Siege/BossHealthBar.h"

namespace UI::BossDamage {
namespace {

namespace Ranking = UI::Combat::BossDamageRanking;
using UI::Scaling::FontRole;

constexpr int kFingerSource = 0;
constexpr int kPointerSource = 1;

bool s_shownThisFrame = false;
bool s_holdButtonShown = false;
Ranking::PhoneToggle s_hold;

void OnHold(Rml::DataModelHandle, Rml::Event& event, const Rml::VariantList& arguments)
{
    const bool press = !arguments.empty() && arguments.front().Get<int>(0) == 1;
    if (!press) {
        s_hold.Release(kPointerSource);
        return;
    }
    if (event.GetParameter<int>("button", 0) != 0)  // only the primary button presses
        return;
    s_hold.Press(kPointerSource, s_holdButtonShown);
}

void BindModel(Rml::DataModelConstructor& constructor, BossDamageRmlModel& model)
{
    if (auto row = constructor.RegisterStruct<BossDamageRow>()) {
        row.RegisterMember("place", &BossDamageRow::place);
        row.RegisterMember("name", &BossDamageRow::name);
        row.RegisterMember("damage", &BossDamageRow::damage);
        row.RegisterMember("width", &BossDamageRow::width);
        row.RegisterMember("viewer", &BossDamageRow::viewer);
    }
    constructor.RegisterArray<std::vector<BossDamageRow>>();
    constructor.Bind("top_px", &model.top_px);
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("bold_text_px", &model.bold_text_px);
    constructor.Bind("title", &model.title);
    constructor.Bind("rows", &model.rows);
    constructor.Bind("viewer_line", &model.viewer_line);
    constructor.Bind("viewer_label", &model.viewer_label);
    constructor.Bind("viewer_share", &model.viewer_share);
    constructor.Bind("hold_button", &model.hold_button);
    constructor.Bind("held", &model.held);
    constructor.BindEventCallback("bd_hold", OnHold);
}

UI::RmlBridge::ThemedView<BossDamageRmlModel> s_view("boss_damage", BindModel,
                                                     {{"Data/Interface/RmlUi/boss_damage.rml"}});

void HideDocument()
{
    Rml::ElementDocument* document = s_view.Document(0);
    if (document != nullptr && UI::RmlBridge::IsDocumentShown(document))
        document->Hide();
}

float TopPx(Rml::ElementDocument* document)
{
    const int lineHeight = static_cast<int>(CUIRenderTextSDLTtf::LineHeightPx(FontRole::Bold));
    // The minimap's bottom would push the board down on layouts that show it
    // under the bar; no minimap reports a shown bottom yet.
    (void)document;
    return static_cast<float>(UI::Combat::BossHealthBar::BarTopY(lineHeight));
}

std::string OwnPlaceLabel(const std::string& ordinal)
{
    const std::wstring wide = Core::Text::FromUtf8(ordinal);
    wchar_t buffer[64] = {};
    std::swprintf(buffer, std::size(buffer), I18N::Game::BossDamageYouS, wide.c_str());
    std::string label;
    vaar_wchar_to_utf8(buffer, label);
    return label;
}

bool HoldButtonActive()
{
    Rml::ElementDocument* document = s_view.Document(0);
    if (document == nullptr)
        return false;
    Rml::Element* button = document->GetElementById("bd_hold");
    return button != nullptr && button->IsPseudoClassSet("active");
}

}  // namespace

void Move()
{
    if (!s_shownThisFrame) {
        HideDocument();
        s_holdButtonShown = false;
        s_hold.Cancel();
    }
    s_shownThisFrame = false;
}

void Show(int bossKey, const wchar_t* name)
{
    ShowAt(bossKey, name, GetTickCount());
}

void ShowAt(int bossKey, const wchar_t* name, std::uint64_t nowMs)
{
    s_shownThisFrame = true;
    const auto* ranking = Network::BossDamageRanking::Rankings().Find(static_cast<std::uint16_t>(bossKey & 0x7fff), nowMs);
    const bool phone = UI::SideTabs::TabsGivenToPhoneControls();
    // The touch controls show with the phone layout's side tabs.
    s_holdButtonShown = phone && Ranking::HoldButtonShows(bossKey, ranking, phone);
    s_hold.Frame(s_holdButtonShown, HoldButtonActive());

    bool shows = false;
    if (phone) {
        shows = s_holdButtonShown;
    } else if (ranking != nullptr) {
        const bool blocked = UI::SideTabs::EdgeTakenNow();
        shows = Ranking::ShouldShow(bossKey, ranking, false, blocked);
    }
    if (!shows) {
        HideDocument();
        return;
    }
    if (!s_view.Ensure())
        return;
    Rml::ElementDocument* document = s_view.Document(0);
    if (document == nullptr || ranking == nullptr)
        return;

    const Ranking::View view = Ranking::BuildView(*ranking, I18N::GetCurrentLocale());
    std::vector<BossDamageRow> rows;
    rows.reserve(static_cast<std::size_t>(view.rowCount));
    for (int i = 0; i < view.rowCount; ++i) {
        const Ranking::Row& row = view.rows[static_cast<std::size_t>(i)];
        rows.push_back({row.place, row.name, row.damage, row.width, row.viewer});
    }

    UI::RmlBridge::SyncDocumentVisibility(document, true);

    auto& binder = s_view.binder;
    SyncField(binder, &BossDamageRmlModel::top_px, "top_px", TopPx(document));
    SyncField(binder, &BossDamageRmlModel::text_px, "text_px",
              UI::Scaling::NativeTextPixelSize(FontRole::Regular, WindowWidth, WindowHeight));
    SyncField(binder, &BossDamageRmlModel::bold_text_px, "bold_text_px",
              UI::Scaling::NativeTextPixelSize(FontRole::Bold, WindowWidth, WindowHeight));
    std::string title;
    vaar_wchar_to_utf8(name, title);
    SyncField(binder, &BossDamageRmlModel::title, "title", std::move(title));
    SyncField(binder, &BossDamageRmlModel::rows, "rows", std::move(rows));
    SyncField(binder, &BossDamageRmlModel::viewer_line, "viewer_line", view.viewerLine);
    SyncField(binder, &BossDamageRmlModel::viewer_label, "viewer_label",
              view.viewerLine ? OwnPlaceLabel(view.viewerOrdinal) : std::string());
    SyncField(binder, &BossDamageRmlModel::viewer_share, "viewer_share", view.viewerShare);
    SyncField(binder, &BossDamageRmlModel::hold_button, "hold_button", phone);
    SyncField(binder, &BossDamageRmlModel::held, "held", s_hold.on);
}

bool TakeHoldFinger(std::string_view control, bool press)
{
    if (control != "boss-ranking")
        return false;
    if (press)
        s_hold.Press(kFingerSource, s_holdButtonShown);
    else
        s_hold.Release(kFingerSource);
    return true;
}

void Release()
{
    s_view.Release();
    s_holdButtonShown = false;
    s_hold.Cancel();
}

const BossDamageRmlModel& Model()
{
    return s_view.binder.model;
}

Rml::ElementDocument* Document()
{
    return s_view.Document(0);
}

}  // namespace UI::BossDamage

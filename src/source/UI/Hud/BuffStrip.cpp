#include "UI/Hud/BuffStrip.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Data/Buffs/BuffDatabase.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/Hero/BuffInfo.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Tooltips/ElementTooltip.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Event.h"
#include "Text/I18N/GameTexts.h"
#include "Text/Utf8.h"
#include "UI/Dialogs/ConfirmRequest.h"

namespace UI::HUD {

bool IsHiddenFromBuffStrip(eBuffState state)
{
    return state == 28 || state == 83 || state == 84 || state == 85 || state == 120;
}

}  // namespace UI::HUD

namespace vaar::ui::window {
namespace {

namespace Tip = UI::RmlBridge::Tooltip;

constexpr std::size_t kMaxCollected = 206;
constexpr int kLastDefinedState = 255;
constexpr int kAtlasCells = 80;
constexpr int kIconCount = 3 * kAtlasCells;
constexpr std::uint8_t kDebuffKind = 2;
constexpr std::uint32_t kQuestionColour = 0xFF00FFFFu;  // opaque yellow, red in the low byte
constexpr int kSkillCount = 720;

CBuffStrip::CancelSender& Sender()
{
    static CBuffStrip::CancelSender sender;
    return sender;
}

std::string Utf8(const std::wstring& text)
{
    std::string out;
    vaar_wchar_to_utf8(text.c_str(), out);
    return out;
}

std::vector<Tip::Line> BuildTooltip(eBuffState state)
{
    std::vector<std::wstring> texts;
    TheBuffStateValueControl().GetBuffInfoString(texts, state);
    std::vector<Tip::Line> lines;
    lines.reserve(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines.push_back({Utf8(texts[i]), i == 0 ? Tip::Blue : Tip::Default, i == 0, Tip::NoSpacer});
    std::wstring time;
    TheBuffTimeControl().GetBuffStringTime(state, time);
    if (!time.empty()) {
        std::array<wchar_t, 128> line{};
        std::swprintf(line.data(), line.size(), I18N::Game::DurationPeriodS, time.c_str());
        lines.push_back({Utf8(line.data()), Tip::Purple, false, Tip::NoSpacer});
    }
    return lines;
}

}  // namespace

std::pair<int, int> BuffIconCellFor(int state)
{
    const int index = std::clamp(state - 1, 0, kIconCount - 1);
    return {index / kAtlasCells + 1, index % kAtlasCells};
}

std::string BuffIconDecorator(int state)
{
    const auto [atlas, cell] = BuffIconCellFor(state);
    return "image(atlas" + std::to_string(atlas) + "-" + std::to_string(cell) + ")";
}

struct CBuffStrip::View {
    explicit View(CBuffStrip& strip)
        : themed("buff_strip",
                 [&strip](Rml::DataModelConstructor& c, BuffStripRmlModel& m) { strip.BindRmlModel(c, m); },
                 {{"Data/Interface/RmlUi/buff_strip.rml"}})
    {
    }

    UI::RmlBridge::ThemedView<BuffStripRmlModel> themed;
    UI::RmlBridge::ElementTooltip tooltip;
    std::vector<BuffEntry> entries;  // reused every frame
};

CBuffStrip::CBuffStrip() : CPlainWindow(58, true, 0.95f), m_view(std::make_unique<View>(*this)) {}

CBuffStrip::~CBuffStrip()
{
    Release();
}

bool CBuffStrip::Create(CManager* manager)
{
    if (manager == nullptr)
        return false;
    if (!Register(manager))
        return false;
    if (!m_view->themed.IsLoaded() && RmlUiRuntime::Instance().MainContext() != nullptr)
        (void)BuildRmlUi();
    Show(true);
    return true;
}

bool CBuffStrip::BuildRmlUi()
{
    return m_view->themed.Ensure();
}

void CBuffStrip::Release()
{
    Unregister();
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        document->Hide();
    m_view->themed.Release();
}

void CBuffStrip::SyncDocVisibility(bool hudMayShow)
{
    UI::RmlBridge::SyncDocumentVisibility(m_view->themed.Document(0), IsVisible() && hudMayShow);
}

bool CBuffStrip::Update()
{
    SyncRmlModel();
    return true;
}

void CBuffStrip::SyncRmlModel()
{
    static const Buff kNone;
    SyncRmlModel(Hero != nullptr ? Hero->Object.Buff : kNone);
}

void CBuffStrip::SyncRmlModel(const Buff& buffs)
{
    if (!m_view->themed.IsLoaded())
        return;

    // Collect the first 206 states in ascending order; state 0 is no buff.
    // Walking the numbers that can have a definition (1..255) gives the same
    // states as walking the set's positions (a state above 255 sorts after
    // them and never shows) without sorting or allocating every frame.
    std::array<int, kMaxCollected> collected{};
    std::array<bool, kMaxCollected> picked{};
    std::size_t count = 0;
    const std::size_t size = std::min(buffs.GetBuffSize(), kMaxCollected);
    for (int state = 1; state <= kLastDefinedState && count < size; ++state) {
        if (buffs.isBuff(static_cast<eBuffState>(state)))
            collected[count++] = state;
    }
    const auto& database = Data::Buffs::BuffDatabase::GetInstance();
    database.PickShownOnStrip(std::span<const int>(collected.data(), count), std::span<bool>(picked.data(), count));

    // Buffs go to the front (so they read in descending order), debuffs to the back.
    m_shownStates.clear();

    for (std::size_t i = 0; i < count; ++i) {
        const auto state = static_cast<eBuffState>(collected[i]);
        if (!picked[i] || UI::HUD::IsHiddenFromBuffStrip(state))
            continue;
        const auto definition = database.Find(state);
        if (definition && definition->kind != 1) {
            m_shownStates.push_back(state);
        } else {
            m_shownStates.insert(m_shownStates.begin(), state);

        }
    }

    BuffStripRmlModel& model = m_view->themed.binder.model;
    std::vector<BuffEntry>& entries = m_view->entries;
    entries.resize(m_shownStates.size());
    bool changed = entries.size() != model.buffs.size();
    for (std::size_t i = 0; i < m_shownStates.size(); ++i) {
        const auto [atlas, cell] = BuffIconCellFor(m_shownStates[i]);
        std::string& decorator = entries[i].decorator;
        decorator.assign("image(atlas");
        decorator += static_cast<char>('0' + atlas);
        decorator += '-';
        decorator += std::to_string(cell);
        decorator += ')';
        changed = changed || decorator != model.buffs[i].decorator;
    }
    if (changed) {
        model.buffs.swap(entries);
        MarkDirty("buffs");
    }

    const std::string countText = std::to_string(m_shownStates.size());
    if (countText != model.buff_count) {
        model.buff_count = countText;
        MarkDirty("buff_count");
    }
    SyncTooltip();
}

void CBuffStrip::SyncTooltip()
{
    const int hovered = m_view->tooltip.Hovered();
    if (hovered >= 0 && static_cast<std::size_t>(hovered) < m_shownStates.size()) {
        UI::RmlBridge::ElementTooltip::Placement placement;
        placement.side = Tip::Below;
        placement.anchor = 0.7142857f;
        placement.style = Tip::Standard;
        m_view->tooltip.Show(BuildTooltip(m_shownStates[static_cast<std::size_t>(hovered)]), placement);
        return;
    }
    m_view->tooltip.Hide();
}

void CBuffStrip::OnBuffRightClick(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_shownStates.size())
        return;
    const auto definition = Data::Buffs::BuffDatabase::GetInstance().Find(m_shownStates[static_cast<std::size_t>(index)]);
    if (!definition)
        return;
    const int skill = definition->cancelSkill;
    if (skill <= 0 || skill >= kSkillCount)
        return;
    const wchar_t* name = SkillAttribute != nullptr ? SkillAttribute[skill].Name : L"";
    std::array<wchar_t, 300> question{};
    std::swprintf(question.data(), question.size(), I18N::Game::CancelSkillQuestion, name);

    UI::Dialogs::ConfirmRequest request;
    // A bold line (value 1) in the question colour.
    request.lines.push_back({std::wstring(question.data()), 1, kQuestionColour});
    request.showCancel = 1;
    request.onAccept = [skill] {
        if (Sender())
            Sender()(static_cast<std::uint16_t>(skill));
    };
    UI::Dialogs::ShowConfirm(std::move(request));
}

void CBuffStrip::BindRmlModel(Rml::DataModelConstructor& constructor, BuffStripRmlModel& model)
{
    if (auto entry = constructor.RegisterStruct<BuffEntry>())
        entry.RegisterMember("decorator", &BuffEntry::decorator);
    constructor.RegisterArray<std::vector<BuffEntry>>();
    constructor.Bind("buffs", &model.buffs);
    constructor.Bind("buffs_collapsed", &model.buffs_collapsed);
    constructor.Bind("buff_count", &model.buff_count);
    constructor.BindEventCallback("buff_cancel",
                                  [this](Rml::DataModelHandle, Rml::Event& event, const Rml::VariantList& arguments) {
                                      if (event.GetParameter<int>("button", -1) != 1 || arguments.empty())
                                          return;
                                      OnBuffRightClick(arguments.front().Get<int>(0));
                                  });
    constructor.BindEventCallback("buff_hover",
                                  [this](Rml::DataModelHandle, Rml::Event& event, const Rml::VariantList& arguments) {
                                      if (!arguments.empty())
                                          m_view->tooltip.Enter(event, arguments.front().Get<int>(-1));
                                  });
    constructor.BindEventCallback("buff_leave", [this](Rml::DataModelHandle, Rml::Event& event,
                                                       const Rml::VariantList&) { m_view->tooltip.Leave(event); });
    constructor.BindEventCallback("buff_toggle",
                                  [this](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      BuffStripRmlModel& m = m_view->themed.binder.model;
                                      m.buffs_collapsed = !m.buffs_collapsed;
                                      MarkDirty("buffs_collapsed");
                                      m_view->tooltip.Hide();
                                  });
}

const CBuffStrip::BuffStripRmlModel& CBuffStrip::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CBuffStrip::Document() const
{
    return m_view->themed.Document(0);
}

void CBuffStrip::SetCancelSender(CancelSender sender)
{
    Sender() = std::move(sender);
}

void CBuffStrip::MarkDirty(const char* variable)
{
    ++m_dirtyMarks;
    if (m_view->themed.binder.handle)
        m_view->themed.binder.handle.DirtyVariable(variable);
}

}  // namespace vaar::ui::window

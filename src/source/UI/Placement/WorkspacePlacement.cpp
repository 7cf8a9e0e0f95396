#include "UI/Placement/WorkspacePlacement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "UI/WindowCore/WindowObject.h"

namespace UI::Placement {
namespace {

struct Registry {
    std::vector<WindowEntry> windows;
    std::vector<HudWindowEntry> hudWindows;
    std::vector<NameEntry> names;
    std::vector<ParticipantEntry> participants;
    std::function<bool(unsigned)> hosted;
    std::size_t closeCalls = 0;
    std::size_t arrangeCalls = 0;
};

Registry& State()
{
    static Registry registry;
    return registry;
}

template <typename Entry, typename Key>
Entry* FindBy(std::vector<Entry>& entries, Key Entry::*field, const Key& key)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.*field == key; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void RegisterParticipant(std::string_view name, PlacementParticipant participant)
{
    auto& entries = State().participants;
    if (ParticipantEntry* existing = FindBy(entries, &ParticipantEntry::name, std::string(name)))
        existing->participant = std::move(participant);
    else
        entries.push_back({std::string(name), std::move(participant)});
}

void RegisterWindow(unsigned id, std::string_view workspace, WindowGetter getter, std::string_view document)
{
    auto& entries = State().windows;
    WindowEntry entry{id, std::string(workspace), std::move(getter), std::string(document)};
    if (WindowEntry* existing = FindBy(entries, &WindowEntry::workspace, entry.workspace))
        *existing = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

void RegisterHudWindow(std::string_view name, unsigned id, WindowGetter getter, float width, float height)
{
    auto& entries = State().hudWindows;
    HudWindowEntry entry{std::string(name), id, std::move(getter), width, height};
    if (HudWindowEntry* existing = FindBy(entries, &HudWindowEntry::name, entry.name))
        *existing = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

void RegisterName(unsigned id, std::string_view name)
{
    auto& entries = State().names;
    if (NameEntry* existing = FindBy(entries, &NameEntry::name, std::string(name)))
        existing->id = id;
    else
        entries.push_back({id, std::string(name)});
}

void SetHostedCheck(std::function<bool(unsigned)> check)
{
    State().hosted = std::move(check);
}

bool IsHosted(unsigned id)
{
    const auto& hosted = State().hosted;
    return hosted && hosted(id);
}

void CloseForOpening(unsigned /*id*/)
{
    ++State().closeCalls;
}

void Arrange()
{
    ++State().arrangeCalls;
}

void Update()
{
    for (const WindowEntry& entry : State().windows) {
        vaar::ui::window::CObject* window = entry.getter ? entry.getter() : nullptr;
        if (window == nullptr)
            continue;
        window->FillPlacement().Sync(window->GetFillDocument(), "panel");
        window->SlotPlacementRecord().Sync(window->GetPlacedDocument(), window->PlacedRootId());
    }
}

void Release()
{
    State() = Registry{};
}

std::span<const WindowEntry> Windows()
{
    return State().windows;
}

std::span<const HudWindowEntry> HudWindows()
{
    return State().hudWindows;
}

std::span<const NameEntry> Names()
{
    return State().names;
}

std::span<const ParticipantEntry> Participants()
{
    return State().participants;
}

const WindowEntry* FindWindow(std::string_view workspace)
{
    return FindBy(State().windows, &WindowEntry::workspace, std::string(workspace));
}

std::size_t CloseForOpeningCalls()
{
    return State().closeCalls;
}

std::size_t ArrangeCalls()
{
    return State().arrangeCalls;
}

}  // namespace UI::Placement

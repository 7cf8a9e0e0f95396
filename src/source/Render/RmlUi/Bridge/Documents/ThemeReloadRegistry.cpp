#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {
namespace {

struct ThemeReloadEntry {
    const void* owner = nullptr;
    std::function<void()> reload;
    std::function<Rml::ElementDocument*()> document;
};

std::vector<ThemeReloadEntry>& Registry()
{
    // Never destroyed: windows that are globals release their documents
    // from their destructors at exit, in any order with this file's statics.
    static auto* registry = new std::vector<ThemeReloadEntry>();
    return *registry;
}

std::vector<ThemeReloadEntry>::iterator FindThemeReloadEntry(const void* owner)
{
    std::vector<ThemeReloadEntry>& registry = Registry();
    return std::find_if(registry.begin(), registry.end(),
                        [owner](const ThemeReloadEntry& entry) { return entry.owner == owner; });
}

int PositionInContext(Rml::ElementDocument* document)
{
    Rml::Context* context = document->GetContext();
    if (context == nullptr)
        return -1;
    for (int i = 0; i < context->GetNumDocuments(); ++i) {
        if (context->GetDocument(i) == document)
            return i;
    }
    return -1;
}

}  // namespace

void ThemeReloadRegistry::Register(const void* owner, std::function<void()> reload,
                                   std::function<Rml::ElementDocument*()> document)
{
    const auto found = FindThemeReloadEntry(owner);
    if (found != Registry().end()) {
        found->reload = std::move(reload);
        found->document = std::move(document);
        return;
    }
    Registry().push_back({owner, std::move(reload), std::move(document)});
}

void ThemeReloadRegistry::Unregister(const void* owner)
{
    const auto found = FindThemeReloadEntry(owner);
    if (found != Registry().end())
        Registry().erase(found);
}

bool ThemeReloadRegistry::IsRegistered(const void* owner)
{
    return FindThemeReloadEntry(owner) != Registry().end();
}

void ReloadAllThemedDocuments()
{
    if (Rml::Context* main = RmlUiRuntime::Instance().MainContext()) {
        if (Rml::Element* focus = main->GetFocusElement())
            focus->Blur();
    }
    const std::vector<ThemeReloadEntry> entries = Registry();
    std::vector<std::pair<int, std::size_t>> positioned;
    std::vector<std::size_t> slots;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index].document)
            continue;
        Rml::ElementDocument* document = entries[index].document();
        if (document == nullptr)
            continue;
        const int position = PositionInContext(document);
        if (position < 0)
            continue;
        positioned.emplace_back(position, index);
        slots.push_back(index);
    }
    std::stable_sort(positioned.begin(), positioned.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const ThemeReloadEntry*> order;
    order.reserve(entries.size());
    for (const ThemeReloadEntry& entry : entries)
        order.push_back(&entry);
    for (std::size_t k = 0; k < positioned.size(); ++k)
        order[slots[k]] = &entries[positioned[k].second];
    for (const ThemeReloadEntry* entry : order) {
        if (entry->reload)
            entry->reload();
    }
}

}  // namespace UI::RmlBridge

#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"

#include <utility>

#include "Core/Platform/LocalSettings.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Plugin.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kMotionClass = "motion";
constexpr const char* kShownClass = "ui-shown";

std::function<bool()>& EntranceQuery()
{
    static std::function<bool()> query;
    return query;
}

[[nodiscard]] bool EntranceApplies()
{
    if (const std::function<bool()>& query = EntranceQuery())
        return query();
    return !ThemeHasCapability("NoWindowEntrance");
}

class VisibilityListener final : public Rml::EventListener {
public:
    void ProcessEvent(Rml::Event& event) override
    {
        Rml::Element* document = event.GetTargetElement();
        // Only the document's own show and hide count.
        if (document == nullptr || event.GetCurrentElement() != document)
            return;
        if (event.GetType() == "show") {
            const bool motion = !vaar::phone::ReducedMotion();
            document->SetClass(kMotionClass, motion);
            document->SetClass(kShownClass, motion && EntranceApplies());
        } else if (event.GetType() == "hide") {
            document->SetClass(kShownClass, false);
            if (auto* shown = dynamic_cast<Rml::ElementDocument*>(document))
                shown->UpdateDocument();
        }
    }
};

VisibilityListener& Listener()
{
    static VisibilityListener listener;
    return listener;
}

class MotionPlugin final : public Rml::Plugin {
public:
    bool installed = false;

    int GetEventClasses() override { return EVT_BASIC | EVT_DOCUMENT; }

    void OnShutdown() override { installed = false; }

    void OnDocumentLoad(Rml::ElementDocument* document) override
    {
        if (document == nullptr)
            return;
        document->AddEventListener("show", &Listener());
        document->AddEventListener("hide", &Listener());
    }

    void OnDocumentUnload(Rml::ElementDocument* document) override
    {
        if (document == nullptr)
            return;
        document->RemoveEventListener("show", &Listener());
        document->RemoveEventListener("hide", &Listener());
    }
};

MotionPlugin& Plugin()
{
    static MotionPlugin plugin;
    return plugin;
}

}  // namespace

void InstallMotion()
{
    MotionPlugin& plugin = Plugin();
    if (plugin.installed)
        return;
    Rml::RegisterPlugin(&plugin);
    plugin.installed = true;
}

void SetWindowEntranceQuery(std::function<bool()> query)
{
    EntranceQuery() = std::move(query);
}

}  // namespace UI::RmlBridge

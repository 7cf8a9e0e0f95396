#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"

#include <algorithm>
#include <utility>

#include "Render/RmlUi/Bridge/Documents/ThemeReloadRegistry.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Plugin.h"

namespace UI::RmlBridge {
namespace {

// Keeps the list of live contexts, so that sets never reach a destroyed one.
class ContextTracker final : public Rml::Plugin {
public:
    ~ContextTracker() override = default;
    int GetEventClasses() override { return EVT_BASIC; }
    void OnShutdown() override
    {
        contexts.clear();
        registered = false;
    }
    void OnContextCreate(Rml::Context* context) override
    {
        if (std::find(contexts.begin(), contexts.end(), context) == contexts.end())
            contexts.push_back(context);
    }
    void OnContextDestroy(Rml::Context* context) override
    {
        contexts.erase(std::remove(contexts.begin(), contexts.end(), context), contexts.end());
    }

    std::vector<Rml::Context*> contexts;
    bool registered = false;
};

ContextTracker& Tracker()
{
    // Never destroyed: the library may still hold it at exit.
    static ContextTracker* tracker = new ContextTracker();
    return *tracker;
}

std::function<Rml::Context*(std::string_view)>& Resolver()
{
    static std::function<Rml::Context*(std::string_view)> resolver;
    return resolver;
}

void StartTracking()
{
    ContextTracker& tracker = Tracker();
    if (tracker.registered)
        return;
    tracker.registered = true;
    tracker.contexts.clear();
    for (int i = 0; i < Rml::GetNumContexts(); ++i) {
        if (Rml::Context* context = Rml::GetContext(i))
            tracker.OnContextCreate(context);
    }
    Rml::RegisterPlugin(&tracker);
}

}  // namespace

void SetContextResolver(std::function<Rml::Context*(std::string_view)> resolver)
{
    Resolver() = std::move(resolver);
}

bool IsContextAlive(const Rml::Context* context)
{
    if (context == nullptr)
        return false;
    const ContextTracker& tracker = Tracker();
    if (!tracker.registered)
        return false;
    return std::find(tracker.contexts.begin(), tracker.contexts.end(), context) != tracker.contexts.end();
}

ThemedDocuments::ThemedDocuments(std::string modelName, std::vector<ThemedDocumentSpec> documents,
                                 ThemedViewOptions options)
    : m_modelName(std::move(modelName)), m_options(std::move(options))
{
    m_slots.reserve(documents.size());
    for (ThemedDocumentSpec& document : documents)
        m_slots.push_back(Slot{std::move(document.path), nullptr, nullptr});
}

ThemedDocuments::~ThemedDocuments()
{
    Release();
}

bool ThemedDocuments::CreateModel(Rml::Context* /*context*/)
{
    return true;
}

void ThemedDocuments::DestroyModel(Rml::Context* /*context*/, bool /*preserve*/) {}

Rml::Context* ThemedDocuments::ResolveContext(const Slot& slot) const
{
    const std::string name = DocumentFileName(slot.path);
    if (Resolver())
        return Resolver()(name);
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    Rml::Context* main = runtime.MainContext();
    if (main != nullptr && name == "diagnostics.rml")
        return runtime.DebugContext();
    return main;
}

bool ThemedDocuments::Ensure()
{
    if (m_loaded)
        return true;
    if (!m_reloadRegistered) {
        ThemeReloadRegistry::Register(
            this, [this] { Reload(); }, [this] { return Document(0); });
        m_reloadRegistered = true;
    }
    if (m_slots.empty())
        return false;
    std::vector<Rml::Context*> contexts;
    contexts.reserve(m_slots.size());
    for (const Slot& slot : m_slots) {
        Rml::Context* context = slot.document != nullptr ? slot.context : ResolveContext(slot);
        if (context == nullptr)
            return false;
        contexts.push_back(context);
    }
    StartTracking();
    if (!m_modelCreated) {
        if (!CreateModel(contexts.front()))
            return false;
        m_modelCreated = true;
        m_modelContext = contexts.front();
    }
    const bool renamed = !m_options.modelAlias.empty();
    const std::string find = renamed ? "data-model=\"" + m_options.modelAlias + "\"" : std::string();
    const std::string replacement = renamed ? "data-model=\"" + m_modelName + "\"" : std::string();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (slot.document != nullptr)
            continue;
        Rml::ElementDocument* document = ThemedDocumentLoader::Load(contexts[i], slot.path.c_str(), find, replacement);
        if (document == nullptr)
            return false;
        slot.document = document;
        slot.context = contexts[i];
    }
    m_loaded = true;
    if (m_options.onLoaded)
        m_options.onLoaded();
    return true;
}

void ThemedDocuments::UnloadDocuments()
{
    const bool anyLive = std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& slot) {
        return slot.document != nullptr && IsContextAlive(slot.context);
    });
    if (anyLive && m_options.onUnloading)
        m_options.onUnloading();
    for (Slot& slot : m_slots) {
        if (slot.document != nullptr && IsContextAlive(slot.context)) {
            Rml::Element* focus = slot.context->GetFocusElement();
            if (focus != nullptr && focus->GetOwnerDocument() == slot.document)
                focus->Blur();
            slot.context->UnloadDocument(slot.document);
        }
        slot.context = nullptr;
        slot.document = nullptr;
    }
    m_loaded = false;
}

void ThemedDocuments::ForgetModel(bool preserve)
{
    if (!m_modelCreated)
        return;
    DestroyModel(IsContextAlive(m_modelContext) ? m_modelContext : nullptr, preserve);
    m_modelCreated = false;
    m_modelContext = nullptr;
}

void ThemedDocuments::Release()
{
    UnloadDocuments();
    ForgetModel(false);
    if (m_reloadRegistered) {
        ThemeReloadRegistry::Unregister(this);
        m_reloadRegistered = false;
    }
}

void ThemedDocuments::Reload()
{
    const bool anyDocument = std::any_of(m_slots.begin(), m_slots.end(),
                                         [](const Slot& slot) { return slot.document != nullptr; });
    if (!m_modelCreated && !anyDocument)
        return;
    std::vector<bool> visible(m_slots.size(), false);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Rml::ElementDocument* document = Document(i);
        visible[i] = document != nullptr && document->IsVisible();
    }
    UnloadDocuments();
    ForgetModel(true);
    (void)Ensure();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Rml::ElementDocument* document = m_slots[i].document;
        if (!visible[i] || document == nullptr)
            continue;
        document->Show(m_options.modalFlag, m_options.focusFlag, Rml::ScrollFlag::Auto);
        if (m_options.reshowOrder == 1)
            document->PullToFront();
        else if (m_options.reshowOrder == 2)
            document->PushToBack();
    }
    if (m_loaded && m_options.onReloaded)
        m_options.onReloaded();
}

void ThemedDocuments::Hide()
{
    for (const Slot& slot : m_slots) {
        if (slot.document != nullptr && IsContextAlive(slot.context) && slot.document->IsVisible())
            slot.document->Hide();
    }
}

Rml::ElementDocument* ThemedDocuments::Document(std::size_t index) const
{
    if (index >= m_slots.size())
        return nullptr;
    const Slot& slot = m_slots[index];
    if (slot.document == nullptr || !IsContextAlive(slot.context))
        return nullptr;
    return slot.document;
}

void ThemedDocuments::SetModelName(std::string name)
{
    if (m_modelCreated)
        return;
    m_modelName = std::move(name);
}

}  // namespace UI::RmlBridge

#pragma once
// A themed document set with the window's data model: the model lives in
// the view's binder (RmlModelBinder<Model>); `bindModel` registers its
// variables and events when the model is created in the context, before
// the first document loads. A reload keeps every value the window wrote;
// Release resets them. Windows write fields with SyncField, which marks a
// variable dirty only when its value changed. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Render/RmlUi/Bridge/Documents/ThemedDocuments.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/DataModelHandle.h"
#include "RmlUi/Core/DataTypeRegister.h"

/// A window's data model and its binding in one context.
template <typename Model>
struct RmlModelBinder {
    Model model{};
    std::unique_ptr<Rml::DataTypeRegister> typeRegister;
    Rml::DataModelHandle handle;
    Rml::Context* context = nullptr;
    std::string name;  // empty while unbound

    [[nodiscard]] bool IsBound() const { return !name.empty(); }

    /// Removes the model from `context` (when given) and resets its values.
    void Destroy(Rml::Context* from)
    {
        if (from != nullptr)
            from->RemoveDataModel(name);
        typeRegister.reset();
        model = Model{};
        handle = Rml::DataModelHandle();
        context = nullptr;
        name.clear();
    }
};

/// Writes `value` into the bound field and marks `variable` dirty, only
/// when it differs from the stored value. The field is written even while
/// unbound; the value shows when the model is next bound.
template <typename Model, typename T>
void SyncField(RmlModelBinder<Model>& binder, T Model::*member, const char* variable, T value)
{
    if (binder.model.*member == value)
        return;
    binder.model.*member = std::move(value);
    if (binder.handle)
        binder.handle.DirtyVariable(variable);
}

namespace UI::RmlBridge {

template <typename Model>
class ThemedView : public ThemedDocuments {
public:
    using BindModel = std::function<void(Rml::DataModelConstructor&, Model&)>;

    ThemedView(std::string modelName, BindModel bind, std::vector<ThemedDocumentSpec> documents,
               ThemedViewOptions options = {})
        : ThemedDocuments(std::move(modelName), std::move(documents), std::move(options)), bindModel(std::move(bind))
    {
    }

    ~ThemedView() override { Release(); }

    BindModel bindModel;
    RmlModelBinder<Model> binder;

protected:
    bool CreateModel(Rml::Context* context) override
    {
        if (binder.handle && binder.context == context && binder.name == ModelName())
            return true;
        auto types = std::make_unique<Rml::DataTypeRegister>();
        Rml::DataModelConstructor constructor = context->CreateDataModel(ModelName(), types.get());
        if (!constructor)
            return false;
        binder.typeRegister = std::move(types);
        bindModel(constructor, binder.model);  // a view without bindModel is a programming error
        binder.handle = constructor.GetModelHandle();
        binder.context = context;
        binder.name = ModelName();
        return true;
    }

    void DestroyModel(Rml::Context* context, bool preserve) override
    {
        if (!preserve) {
            if (binder.IsBound())
                binder.Destroy(context);
            return;
        }
        Model kept = std::move(binder.model);
        if (binder.IsBound())
            binder.Destroy(context);
        binder.model = std::move(kept);
    }
};

/// A set without a data model.
template <>
class ThemedView<void> : public ThemedDocuments {
public:
    explicit ThemedView(std::vector<ThemedDocumentSpec> documents, ThemedViewOptions options = {})
        : ThemedDocuments(std::string(), std::move(documents), std::move(options))
    {
    }
};

}  // namespace UI::RmlBridge

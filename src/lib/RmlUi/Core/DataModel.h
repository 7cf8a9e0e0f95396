#pragma once
// Binding game data to documents.
//
// Workflow: Context::CreateDataModel("name") returns a constructor; register
// struct and array types, Bind() variables by pointer and event callbacks by
// name, then load documents whose elements carry data-model="name". Views
// (data-if, data-visible, data-value, data-checked, data-for, data-class-*,
// data-attr-*, data-style-*, data-event-*, {{ }} in text) refresh at
// Context::Update() when a variable they read was marked dirty. Bound
// pointers must stay valid until the model is removed.

#include <functional>

#include "RmlUi/Core/DataModelHandle.h"
#include "RmlUi/Core/DataTypeRegister.h"

namespace Rml {

class Event;

using DataEventFunc = std::function<void(DataModelHandle, Event&, const VariantList&)>;

class DataModelConstructor {
 public:
  DataModelConstructor() = default;
  DataModelConstructor(Internal::DataModel* model, DataTypeRegister* types) : model_(model), types_(types) {}

  // Binds a variable of a scalar or registered type; false when the name is
  // taken or the type unknown.
  template <typename T>
  bool Bind(const String& name, T* pointer) {
    return BindVariable(name, {types_ != nullptr ? types_->Get<T>() : nullptr, pointer});
  }
  bool BindVariable(const String& name, DataVariable variable);
  // `callback` runs for data-event-*="name(arguments)".
  bool BindEventCallback(const String& name, DataEventFunc callback);
  template <typename T>
  StructHandle<T> RegisterStruct() {
    return types_ != nullptr ? types_->RegisterStruct<T>() : StructHandle<T>(nullptr, nullptr);
  }
  template <typename Container>
  bool RegisterArray() {
    return types_ != nullptr && types_->RegisterArray<Container>();
  }
  [[nodiscard]] DataModelHandle GetModelHandle() const { return DataModelHandle(model_); }
  [[nodiscard]] explicit operator bool() const { return model_ != nullptr; }

 private:
  Internal::DataModel* model_ = nullptr;
  DataTypeRegister* types_ = nullptr;
};

}  // namespace Rml

#pragma once
// A light handle to a data model for marking variables dirty. Only views of
// dirty variables are refreshed at the context's next Update().

#include "RmlUi/Core/Types.h"

namespace Rml {
namespace Internal {
class DataModel;
}

class DataModelHandle {
 public:
  DataModelHandle() = default;
  explicit DataModelHandle(Internal::DataModel* model) : model_(model) {}
  [[nodiscard]] bool IsVariableDirty(const String& name) const;
  void DirtyVariable(const String& name);
  void DirtyAllVariables();
  [[nodiscard]] explicit operator bool() const { return model_ != nullptr; }

 private:
  Internal::DataModel* model_ = nullptr;
};

}  // namespace Rml

#include "RmlUi/Core/DataVariable.h"

namespace Rml {
namespace {

template <typename T>
class Scalar final : public VariableDefinition {
 public:
  bool Get(void* pointer, Variant& out) override {
    out = Variant(*static_cast<T*>(pointer));
    return true;
  }
  bool Set(void* pointer, const Variant& value) override {
    if (value.IsEmpty()) return false;
    *static_cast<T*>(pointer) = value.Get<T>(*static_cast<T*>(pointer));
    return true;
  }
};

}  // namespace

VariableDefinition* ScalarDefinition(bool*) {
  static Scalar<bool> definition;
  return &definition;
}
VariableDefinition* ScalarDefinition(int*) {
  static Scalar<int> definition;
  return &definition;
}
VariableDefinition* ScalarDefinition(float*) {
  static Scalar<float> definition;
  return &definition;
}
VariableDefinition* ScalarDefinition(double*) {
  static Scalar<double> definition;
  return &definition;
}
VariableDefinition* ScalarDefinition(String*) {
  static Scalar<String> definition;
  return &definition;
}

}  // namespace Rml

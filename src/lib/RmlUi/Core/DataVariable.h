#pragma once
// How bound data is read and written without knowing its C++ type: each type
// has one definition, and a variable is a definition plus a pointer.

#include <functional>
#include <map>
#include <memory>

#include "RmlUi/Core/Variant.h"

namespace Rml {

class VariableDefinition;

struct DataVariable {
  VariableDefinition* definition = nullptr;
  void* pointer = nullptr;
  [[nodiscard]] explicit operator bool() const { return definition != nullptr && pointer != nullptr; }
};

class VariableDefinition {
 public:
  virtual ~VariableDefinition() = default;
  virtual bool Get(void* /*pointer*/, Variant& /*out*/) { return false; }
  virtual bool Set(void* /*pointer*/, const Variant& /*value*/) { return false; }
  // Arrays: their length; everything else 0.
  virtual int Size(void* /*pointer*/) { return 0; }
  // A struct member by name or an array entry by decimal index; empty when
  // there is none.
  virtual DataVariable Child(void* /*pointer*/, const String& /*name*/) { return {}; }
};

// Definitions of the scalar types, shared by every model.
VariableDefinition* ScalarDefinition(bool*);
VariableDefinition* ScalarDefinition(int*);
VariableDefinition* ScalarDefinition(float*);
VariableDefinition* ScalarDefinition(double*);
VariableDefinition* ScalarDefinition(String*);

template <typename Container>
class ArrayDefinition final : public VariableDefinition {
 public:
  explicit ArrayDefinition(VariableDefinition* element) : element_(element) {}
  int Size(void* pointer) override { return static_cast<int>(static_cast<Container*>(pointer)->size()); }
  DataVariable Child(void* pointer, const String& name) override {
    auto& container = *static_cast<Container*>(pointer);
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != String::npos) return {};
    const std::size_t index = std::stoul(name);
    if (index >= container.size()) return {};
    return {element_, &container[index]};
  }

 private:
  VariableDefinition* element_;
};

class StructDefinition final : public VariableDefinition {
 public:
  using Accessor = std::function<void*(void*)>;
  void AddMember(const String& name, VariableDefinition* definition, Accessor accessor) {
    members_[name] = {definition, std::move(accessor)};
  }
  DataVariable Child(void* pointer, const String& name) override {
    auto found = members_.find(name);
    if (found == members_.end()) return {};
    return {found->second.first, found->second.second(pointer)};
  }

 private:
  std::map<String, std::pair<VariableDefinition*, Accessor>> members_;
};

}  // namespace Rml

#pragma once
// Definitions of the structs and arrays a data model binds. Register a
// struct's member types and array element types before the struct or array.

#include "RmlUi/Core/DataVariable.h"

namespace Rml {

class DataTypeRegister;

template <typename T>
class StructHandle {
 public:
  StructHandle(DataTypeRegister* types, StructDefinition* definition) : types_(types), definition_(definition) {}
  // Adds a member; false when the member's type is not known yet.
  template <typename Member>
  bool RegisterMember(const String& name, Member T::*member);
  [[nodiscard]] explicit operator bool() const { return definition_ != nullptr; }

 private:
  DataTypeRegister* types_;
  StructDefinition* definition_;
};

class DataTypeRegister {
 public:
  // The definition of T; nullptr when T was never registered.
  template <typename T>
  VariableDefinition* Get() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, String>) {
      return ScalarDefinition(static_cast<T*>(nullptr));
    } else {
      auto found = definitions_.find(TypeKey<T>());
      return found == definitions_.end() ? nullptr : found->second.get();
    }
  }
  template <typename T>
  StructHandle<T> RegisterStruct() {
    auto definition = std::make_unique<StructDefinition>();
    StructDefinition* raw = definition.get();
    definitions_[TypeKey<T>()] = std::move(definition);
    return StructHandle<T>(this, raw);
  }
  // Registers a std::vector-like container; false when its element type is
  // not known yet.
  template <typename Container>
  bool RegisterArray() {
    VariableDefinition* element = Get<typename Container::value_type>();
    if (element == nullptr) return false;
    definitions_[TypeKey<Container>()] = std::make_unique<ArrayDefinition<Container>>(element);
    return true;
  }

 private:
  template <typename T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  std::map<const void*, std::unique_ptr<VariableDefinition>> definitions_;
};

template <typename T>
template <typename Member>
bool StructHandle<T>::RegisterMember(const String& name, Member T::*member) {
  VariableDefinition* definition = types_ != nullptr ? types_->template Get<Member>() : nullptr;
  if (definition == nullptr || definition_ == nullptr) return false;
  definition_->AddMember(name, definition, [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); });
  return true;
}

}  // namespace Rml

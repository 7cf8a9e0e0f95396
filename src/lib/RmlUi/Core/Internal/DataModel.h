#pragma once
// One bound data model: its variables, event callbacks and the views on
// elements that read them.

#include <map>
#include <set>

#include "RmlUi/Core/DataModel.h"

namespace Rml::Internal {

struct DataView;

// A data-for alias: `name` stands for `address`, or for `index` when set.
struct DataAlias {
  String name;
  String address;
  int index = -1;
};
using DataScope = std::vector<DataAlias>;

class DataModel {
 public:
  explicit DataModel(String name);
  DataModel(const DataModel&) = delete;
  DataModel& operator=(const DataModel&) = delete;
  ~DataModel();

  [[nodiscard]] const String& GetName() const { return name_; }
  bool Bind(const String& name, DataVariable variable);
  bool BindEvent(const String& name, DataEventFunc callback);

  // A variable by dotted address after applying `scope`; `root` receives the
  // bound name it starts from. A trailing ".size" of an array is its length.
  [[nodiscard]] Variant Read(const String& address, const DataScope& scope, String* root = nullptr);
  [[nodiscard]] DataVariable Find(const String& address, const DataScope& scope, String* root = nullptr);

  void DirtyVariable(const String& name) { dirty_.insert(name); }
  void DirtyAll() { all_dirty_ = true; }
  [[nodiscard]] bool IsDirty(const String& name) const { return all_dirty_ || dirty_.count(name) != 0; }

  // Creates views for `element` and its subtree.
  void Attach(Element& element);
  // Refreshes the views that read a dirty variable, then clears the marks.
  void Update();

  // For views: runs a data-event-* text.
  void RunEvent(const String& text, const DataScope& scope, Event& event);
  void AttachSubtree(Element& element, const DataScope& scope, std::vector<std::unique_ptr<DataView>>& out);

 private:
  String name_;
  std::map<String, DataVariable> variables_;
  std::map<String, DataEventFunc> events_;
  std::set<String> dirty_;
  bool all_dirty_ = false;
  std::vector<std::unique_ptr<DataView>> views_;
};

}  // namespace Rml::Internal

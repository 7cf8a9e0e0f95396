#include "RmlUi/Core/Internal/DataModel.h"

#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Internal/DataExpression.h"
#include "RmlUi/Core/Internal/DataView.h"
#include "RmlUi/Core/Log.h"

namespace Rml {

bool DataModelHandle::IsVariableDirty(const String& name) const { return model_ != nullptr && model_->IsDirty(name); }
void DataModelHandle::DirtyVariable(const String& name) {
  if (model_ != nullptr) model_->DirtyVariable(name);
}
void DataModelHandle::DirtyAllVariables() {
  if (model_ != nullptr) model_->DirtyAll();
}

bool DataModelConstructor::BindVariable(const String& name, DataVariable variable) {
  if (model_ == nullptr) return false;
  return model_->Bind(name, variable);
}

bool DataModelConstructor::BindEventCallback(const String& name, DataEventFunc callback) {
  return model_ != nullptr && callback && model_->BindEvent(name, std::move(callback));
}

namespace Internal {
namespace {

std::vector<String> SplitDots(const String& address) {
  std::vector<String> parts;
  std::size_t start = 0;
  while (start <= address.size()) {
    const std::size_t dot = address.find('.', start);
    parts.push_back(address.substr(start, dot == String::npos ? String::npos : dot - start));
    if (dot == String::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

DataModel::DataModel(String name) : name_(std::move(name)) {}

DataModel::~DataModel() = default;

bool DataModel::Bind(const String& name, DataVariable variable) {
  if (!variable || name.empty() || variables_.count(name) != 0) {
    Log::Message(Log::Type::Warning, "data model %s: cannot bind %s (unknown type or name taken)", name_.c_str(),
                 name.c_str());
    return false;
  }
  variables_[name] = variable;
  return true;
}

bool DataModel::BindEvent(const String& name, DataEventFunc callback) {
  if (name.empty() || events_.count(name) != 0) return false;
  events_[name] = std::move(callback);
  return true;
}

DataVariable DataModel::Find(const String& address, const DataScope& scope, String* root) {
  String resolved = address;
  // Innermost aliases first, and an alias may name another alias.
  for (auto it = scope.rbegin(); it != scope.rend(); ++it) {
    if (resolved == it->name || resolved.compare(0, it->name.size() + 1, it->name + ".") == 0) {
      if (it->index >= 0) return {};
      resolved = it->address + resolved.substr(it->name.size());
    }
  }
  std::vector<String> parts = SplitDots(resolved);
  if (root != nullptr) *root = parts.front();
  auto found = variables_.find(parts.front());
  if (found == variables_.end()) return {};
  DataVariable variable = found->second;
  for (std::size_t i = 1; i < parts.size() && variable; ++i) variable = variable.definition->Child(variable.pointer, parts[i]);
  return variable;
}

Variant DataModel::Read(const String& address, const DataScope& scope, String* root) {
  for (auto it = scope.rbegin(); it != scope.rend(); ++it) {
    if (it->index >= 0 && address == it->name) {
      if (root != nullptr) *root = String();
      return Variant(it->index);
    }
  }
  Variant value;
  DataVariable variable = Find(address, scope, root);
  if (variable) {
    (void)variable.definition->Get(variable.pointer, value);
    return value;
  }
  // "list.size" is the length of an array.
  constexpr std::string_view kSize = ".size";
  if (address.size() > kSize.size() && address.compare(address.size() - kSize.size(), kSize.size(), kSize) == 0) {
    DataVariable list = Find(address.substr(0, address.size() - kSize.size()), scope, root);
    if (list) return Variant(list.definition->Size(list.pointer));
  }
  return value;
}

void DataModel::Attach(Element& element) { AttachSubtree(element, {}, views_); }

void DataModel::AttachSubtree(Element& element, const DataScope& scope, std::vector<std::unique_ptr<DataView>>& out) {
  if (element.GetTagName() == "#text") {
    const String& text = static_cast<ElementText&>(element).GetText();
    if (text.find("{{") != String::npos) {
      out.push_back(std::make_unique<DataView>(*this, element, DataViewKind::Text, "", text, scope));
    }
    return;
  }
  // A copy: views may change attributes.
  const auto attributes = element.GetAttributes();
  for (const auto& [key, value] : attributes) {
    if (key == "data-for") {
      out.push_back(std::make_unique<DataView>(*this, element, DataViewKind::For, "", value, scope));
      return;  // the template's subtree is bound per row
    }
  }
  struct Prefix {
    const char* text;
    DataViewKind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"data-class-", DataViewKind::Class}, {"data-attr-", DataViewKind::Attr},
      {"data-style-", DataViewKind::Style}, {"data-event-", DataViewKind::Event},
  };
  for (const auto& [key, value] : attributes) {
    std::optional<DataViewKind> kind;
    String name;
    if (key == "data-if") kind = DataViewKind::If;
    else if (key == "data-visible") kind = DataViewKind::Visible;
    else if (key == "data-value") kind = DataViewKind::Value;
    else if (key == "data-checked") kind = DataViewKind::Checked;
    for (const Prefix& prefix : kPrefixes) {
      const std::string_view p = prefix.text;
      if (key.size() > p.size() && key.compare(0, p.size(), p) == 0) {
        kind = prefix.kind;
        name = key.substr(p.size());
      }
    }
    if (kind) out.push_back(std::make_unique<DataView>(*this, element, *kind, name, value, scope));
  }
  for (int i = 0; i < element.GetNumChildren(); ++i) AttachSubtree(*element.GetChild(i), scope, out);
}

void DataModel::Update() {
  for (const auto& view : views_) view->Refresh(false);
  dirty_.clear();
  all_dirty_ = false;
}

void DataModel::RunEvent(const String& text, const DataScope& scope, Event& event) {
  // "name = expression" assigns; anything else calls a bound callback.
  const std::size_t equals = text.find('=');
  if (equals != String::npos && equals + 1 < text.size() && text[equals + 1] != '=' && equals > 0 &&
      text[equals - 1] != '!' && text[equals - 1] != '<' && text[equals - 1] != '>') {
    String target = text.substr(0, equals);
    target.erase(0, target.find_first_not_of(' '));
    target.erase(target.find_last_not_of(' ') + 1);
    String root;
    DataVariable variable = Find(target, scope, &root);
    auto value = EvaluateExpression(text.substr(equals + 1),
                                    [&](const String& address) { return Read(address, scope); });
    if (variable && value && variable.definition->Set(variable.pointer, *value)) DirtyVariable(root);
    return;
  }
  auto call = SplitCall(text);
  if (!call) {
    Log::Message(Log::Type::Warning, "data model %s: cannot read event \"%s\"", name_.c_str(), text.c_str());
    return;
  }
  auto found = events_.find(call->name);
  if (found == events_.end()) {
    Log::Message(Log::Type::Warning, "data model %s: no event callback %s", name_.c_str(), call->name.c_str());
    return;
  }
  VariantList arguments;
  for (const String& argument : call->arguments) {
    auto value = EvaluateExpression(argument, [&](const String& address) { return Read(address, scope); });
    arguments.push_back(value ? *value : Variant());
  }
  // A copy: the callback may bind or remove callbacks.
  DataEventFunc callback = found->second;
  callback(DataModelHandle(this), event, arguments);
}

}  // namespace Internal
}  // namespace Rml

#include "RmlUi/Core/Internal/DataView.h"

#include <algorithm>

#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/Internal/DataExpression.h"

namespace Rml::Internal {
namespace {

bool Truthy(const Variant& v) {
  if (v.GetType() == Variant::Type::Text) {
    const String text = v.Get<String>();
    return !text.empty() && text != "false" && text != "0";
  }
  return v.Get<double>(0.0) != 0.0;
}

String Trim(const String& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == String::npos) return String();
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

DataView::DataView(DataModel& model_ref, Element& target, DataViewKind view_kind, String view_name, String view_text,
                   DataScope view_scope)
    : model(model_ref),
      element(target.GetObserverPtr()),
      kind(view_kind),
      name(std::move(view_name)),
      text(std::move(view_text)),
      scope(std::move(view_scope)) {}

DataView::~DataView() {
  row_views.clear();
  if (listening && element) {
    element->RemoveEventListener(kind == DataViewKind::Event ? name : String("change"), this);
  }
}

void DataView::OnDetach(Element* /*element*/) { listening = false; }

Variant DataView::Evaluate(const String& expression) {
  auto value = EvaluateExpression(expression, [this](const String& address) {
    String root;
    Variant result = model.Read(address, scope, &root);
    if (!root.empty()) roots.push_back(root);
    return result;
  });
  return value ? *value : Variant();
}

String DataView::Interpolate() {
  String out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find("{{", pos);
    const std::size_t close = open == String::npos ? String::npos : text.find("}}", open + 2);
    if (close == String::npos) {
      out += text.substr(pos);
      break;
    }
    out += text.substr(pos, open - pos);
    out += Evaluate(text.substr(open + 2, close - open - 2)).Get<String>();
    pos = close + 2;
  }
  return out;
}

void DataView::Refresh(bool force) {
  Element* e = element.get();
  if (e == nullptr) return;
  bool needed = force || fresh;
  for (const String& root : roots) needed = needed || model.IsDirty(root);
  if (kind == DataViewKind::Event || kind == DataViewKind::Value || kind == DataViewKind::Checked) {
    if (!listening) {
      e->AddEventListener(kind == DataViewKind::Event ? name : String("change"), this);
      listening = true;
    }
    if (kind == DataViewKind::Event) return;
  }
  if (kind == DataViewKind::For) {
    if (needed) RefreshFor();
    for (const auto& views : row_views) {
      for (const auto& child : views) child->Refresh(false);
    }
    return;
  }
  if (!needed) return;
  fresh = false;
  roots.clear();
  switch (kind) {
    case DataViewKind::If:
      if (Truthy(Evaluate(text))) e->RemoveProperty("display");
      else (void)e->SetProperty("display", "none");
      break;
    case DataViewKind::Visible:
      (void)e->SetProperty("visibility", Truthy(Evaluate(text)) ? "visible" : "hidden");
      break;
    case DataViewKind::Value: e->SetAttribute("value", Evaluate(text).Get<String>()); break;
    case DataViewKind::Checked: {
      const bool checked = Truthy(Evaluate(text));
      if (checked) e->SetAttribute("checked", String());
      else e->RemoveAttribute("checked");
      e->SetPseudoClass("checked", checked);
      break;
    }
    case DataViewKind::Class: e->SetClass(name, Truthy(Evaluate(text))); break;
    case DataViewKind::Attr: e->SetAttribute(name, Evaluate(text).Get<String>()); break;
    case DataViewKind::Style: (void)e->SetProperty(name, Evaluate(text).Get<String>()); break;
    case DataViewKind::Text: static_cast<ElementText*>(e)->SetText(Interpolate()); break;
    case DataViewKind::For:
    case DataViewKind::Event: break;
  }
}

void DataView::DropRowsFrom(std::size_t first) {
  while (rows.size() > first) {
    // Views go first, while their elements can still take their listeners back.
    row_views.pop_back();
    if (Element* r = rows.back().get(); r != nullptr && r->GetParentNode() != nullptr) {
      ElementPtr removed = r->GetParentNode()->RemoveChild(r);
    }
    rows.pop_back();
  }
}

void DataView::RefreshFor() {
  Element* templ = element.get();
  fresh = false;
  roots.clear();
  // "item, index : list" or just "list" (then it and it_index).
  String alias = "it";
  String index_alias = "it_index";
  String address = Trim(text);
  if (const std::size_t colon = text.find(':'); colon != String::npos) {
    address = Trim(text.substr(colon + 1));
    const String names = text.substr(0, colon);
    const std::size_t comma = names.find(',');
    alias = Trim(names.substr(0, comma));
    if (comma != String::npos) index_alias = Trim(names.substr(comma + 1));
  }
  // The template stays in the tree, hidden; rows follow it.
  if (templ->GetLocalProperty("display") == nullptr) (void)templ->SetProperty("display", "none");
  String root;
  DataVariable list = model.Find(address, scope, &root);
  if (!root.empty()) roots.push_back(root);
  const bool usable = list && !alias.empty() && templ->GetParentNode() != nullptr;
  const std::size_t size = usable ? static_cast<std::size_t>(std::max(0, list.definition->Size(list.pointer))) : 0;
  // Rows stay while their index exists, so an element inside a row (a
  // focused field being typed into) survives changes to the array; their
  // views read the changed values. A row someone else removed ends the
  // rows kept.
  std::size_t kept = 0;
  while (kept < rows.size() && kept < size && rows[kept] && rows[kept]->GetParentNode() == templ->GetParentNode()) {
    ++kept;
  }
  DropRowsFrom(kept);
  if (!usable) return;
  const String inner = templ->GetInnerRML();
  Element* last = rows.empty() ? templ : rows.back().get();
  for (std::size_t i = rows.size(); i < size; ++i) {
    ElementPtr row = ElementDocument::CreateElement(templ->GetTagName());
    for (const auto& [key, value] : templ->GetAttributes()) {
      if (key != "data-for") row->SetAttribute(key, value);
    }
    row->RemoveProperty("display");
    row->SetInnerRML(inner);
    Element* next = last->GetNextSibling();
    Element* parent = templ->GetParentNode();
    last = next != nullptr ? parent->InsertBefore(std::move(row), next) : parent->AppendChild(std::move(row));
    rows.push_back(last->GetObserverPtr());
    DataScope row_scope = scope;
    row_scope.push_back({alias, address + "." + std::to_string(i), -1});
    row_scope.push_back({index_alias, String(), static_cast<int>(i)});
    row_views.emplace_back();
    model.AttachSubtree(*last, row_scope, row_views.back());
  }
}

void DataView::ProcessEvent(Event& event) {
  if (kind == DataViewKind::Event) {
    model.RunEvent(text, scope, event);
    return;
  }
  Element* e = element.get();
  if (e == nullptr || event.GetTargetElement() != e) return;
  String root;
  DataVariable variable = model.Find(Trim(text), scope, &root);
  if (!variable) return;
  Variant value;
  if (kind == DataViewKind::Checked) {
    value = Variant(e->HasAttribute("checked"));
  } else {
    value = Variant(event.GetParameter<String>("value", e->GetAttribute<String>("value", String())));
  }
  if (variable.definition->Set(variable.pointer, value)) model.DirtyVariable(root);
}

}  // namespace Rml::Internal

#pragma once
// A binding of one element attribute or text to a data model.

#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Internal/DataModel.h"
#include "RmlUi/Core/ObserverPtr.h"

namespace Rml::Internal {

enum class DataViewKind : std::uint8_t { If, Visible, Value, Checked, Class, Attr, Style, Text, For, Event };

struct DataView final : EventListener {
  DataView(DataModel& model_ref, Element& target, DataViewKind view_kind, String view_name, String view_text,
           DataScope view_scope);
  ~DataView() override;
  void ProcessEvent(Event& event) override;
  void OnDetach(Element* element) override;
  // Re-reads the bound values when fresh or when one of them is dirty.
  void Refresh(bool force);

  DataModel& model;
  ObserverPtr<Element> element;
  DataViewKind kind;
  String name;  // class, attribute or property name; event type
  String text;  // expression, template text or data-for text
  DataScope scope;
  std::vector<String> roots;  // bound names read at the last refresh
  bool fresh = true;
  bool listening = false;
  // data-for: the rows made from the template and each row's views.
  std::vector<ObserverPtr<Element>> rows;
  std::vector<std::vector<std::unique_ptr<DataView>>> row_views;

 private:
  [[nodiscard]] Variant Evaluate(const String& expression);
  void RefreshFor();
  void DropRowsFrom(std::size_t first);
  [[nodiscard]] String Interpolate();
};

}  // namespace Rml::Internal

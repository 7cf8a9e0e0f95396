#include "RmlUi/Core/ElementText.h"

namespace Rml {

ElementText::ElementText(String text) : Element("#text"), text_(std::move(text)) {}

void ElementText::SetText(const String& text) {
  if (text == text_) return;
  text_ = text;
  DirtyLayout();
}

}  // namespace Rml

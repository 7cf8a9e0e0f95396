#include "RmlFuzzInput.h"

#include <string>

namespace vaar::test {

void FeedRmlAndRcss(Rml::Context& context, std::string_view data) {
  const std::size_t split = data.find('\0');
  const std::string_view rcss = split == std::string_view::npos ? std::string_view() : data.substr(0, split);
  const std::string_view rml = split == std::string_view::npos ? data : data.substr(split + 1);
  std::string document = "<rml><head><style>";
  document.append(rcss);
  document += "</style></head><body>";
  document.append(rml);
  document += "</body></rml>";
  Rml::ElementDocument* loaded = context.LoadDocumentFromMemory(rcss.empty() ? std::string(rml) : document, "fuzz.rml");
  if (loaded == nullptr) return;
  loaded->Show();
  context.Update();
  (void)context.GetElementAtPoint({10, 10});
  (void)context.ProcessMouseMove(20, 20, 0);
  if (Rml::Element* first = loaded->GetFirstChild()) {
    (void)first->SetProperty("width", std::string(rcss.substr(0, 12)));
    first->SetClass("a", true);
    first->SetInnerRML(std::string(rml.substr(0, 64)));
    (void)loaded->QuerySelector(std::string(rcss.substr(0, 16)));
    first->SetScrollTop(50.0f);
  }
  context.Update();
  context.Render();
  context.UnloadDocument(loaded);
}

}  // namespace vaar::test

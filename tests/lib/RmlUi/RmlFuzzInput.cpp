#include "RmlFuzzInput.h"

#include <string>

namespace vaar::test {

// Drives the input paths with a sequence decoded from the same bytes, so
// listeners and defaults run against whatever tree the mark-up produced.
void ReplayInput(Rml::Context& context, std::string_view data) {
  const std::size_t count = data.size() < 96 ? data.size() : 96;
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    const auto op = static_cast<unsigned char>(data[i]);
    const int x = static_cast<unsigned char>(data[i + 1]) * 3;
    const int y = static_cast<unsigned char>(data[i + 2]) * 2;
    switch (op % 10) {
      case 0: (void)context.ProcessMouseMove(x, y, op >> 4); break;
      case 1: (void)context.ProcessMouseButtonDown(x % 4, 0); break;
      case 2: (void)context.ProcessMouseButtonUp(x % 4, 0); break;
      case 3: (void)context.ProcessMouseWheel(static_cast<float>(y % 7) - 3.0f, 0); break;
      case 4: (void)context.ProcessKeyDown(static_cast<Rml::Input::KeyIdentifier>(x % 140), y % 16); break;
      case 5: (void)context.ProcessKeyUp(static_cast<Rml::Input::KeyIdentifier>(x % 140), 0); break;
      case 6: (void)context.ProcessTextInput(std::string(data.substr(i, 3))); break;
      case 7: (void)context.ProcessTouchStart({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
      case 8: (void)context.ProcessTouchMove({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
      default: (void)context.ProcessTouchEnd({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
    }
    if (op % 17 == 0) context.Update();
  }
  context.ProcessMouseLeave();
}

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
  ReplayInput(context, data);
  context.Update();
  context.Render();
  context.UnloadDocument(loaded);
}

}  // namespace vaar::test

#include "RmlFuzzInput.h"

#include <string>

namespace vaar::test {

namespace {

// An input method that edits compositions the way the SDL back end does,
// with whatever indices the fuzz input gives.
class FuzzIme final : public Rml::TextInputHandler {
 public:
  void OnActivate(Rml::TextInputContext* context) override {
    active = context;
    start = end = 0;
  }
  void OnDeactivate(Rml::TextInputContext* context) override {
    if (active == context) active = nullptr;
  }
  void OnDestroy(Rml::TextInputContext* context) override { OnDeactivate(context); }

  void Edit(std::string_view text, int cursor, int length) {
    if (active == nullptr) return;
    int n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const bool was_composing = start != end;
    if (!was_composing) active->GetSelectionRange(start, end);
    // A "change" listener may end the field during any of these calls, so
    // the active context is read again after each.
    if (n > 0 || was_composing) active->SetText(text, start, end);
    end = start + n;
    if (active == nullptr) return;
    active->SetCompositionRange(start, end);
    if (n > 0 && cursor >= 0 && length >= 0) {
      active->SetSelectionRange(start + cursor, start + cursor + length);
    } else if (was_composing) {
      active->SetCursorPosition(end);
      if (n == 0 && active != nullptr) active->CommitComposition("");
    }
  }

  Rml::TextInputContext* active = nullptr;
  int start = 0;
  int end = 0;
};

}  // namespace

// Drives the input paths with a sequence decoded from the same bytes, so
// listeners and defaults run against whatever tree the mark-up produced:
// mouse, keys (Tab and Return navigation included), text, touch and IME
// composition, with raw composition calls using out-of-range indices.
void ReplayInput(Rml::Context& context, std::string_view data) {
  FuzzIme ime;
  Rml::TextInputHandler* previous = Rml::GetTextInputHandler();
  Rml::SetTextInputHandler(&ime);
  const std::size_t count = data.size() < 96 ? data.size() : 96;
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    const auto op = static_cast<unsigned char>(data[i]);
    const int x = static_cast<unsigned char>(data[i + 1]) * 3;
    const int y = static_cast<unsigned char>(data[i + 2]) * 2;
    switch (op % 14) {
      case 0: (void)context.ProcessMouseMove(x, y, op >> 4); break;
      case 1: (void)context.ProcessMouseButtonDown(x % 4, 0); break;
      case 2: (void)context.ProcessMouseButtonUp(x % 4, 0); break;
      case 3: (void)context.ProcessMouseWheel(static_cast<float>(y % 7) - 3.0f, 0); break;
      case 4: (void)context.ProcessKeyDown(static_cast<Rml::Input::KeyIdentifier>(x % 140), y % 16); break;
      case 5: (void)context.ProcessKeyUp(static_cast<Rml::Input::KeyIdentifier>(x % 140), 0); break;
      case 6: (void)context.ProcessTextInput(std::string(data.substr(i, 3))); break;
      case 7: (void)context.ProcessTouchStart({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
      case 8: (void)context.ProcessTouchMove({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
      case 9: (void)context.ProcessTouchEnd({{static_cast<Rml::TouchId>(y % 3), {float(x), float(y)}}}, 0); break;
      case 10: ime.Edit(x % 4 == 0 ? std::string_view() : data.substr(i + 1, 2), x % 5 - 1, y % 3 - 1); break;
      case 11: (void)context.ProcessKeyDown(Rml::Input::KI_TAB, (op & 16) != 0 ? Rml::Input::KM_SHIFT : 0); break;
      case 12: (void)context.ProcessKeyDown(y % 2 == 0 ? Rml::Input::KI_RETURN : Rml::Input::KI_NUMPADENTER, 0); break;
      default:
        if (ime.active == nullptr) {
          // Give the composition a field to work on.
          const int documents = context.GetNumDocuments();
          Rml::ElementDocument* document = documents > 0 ? context.GetDocument(x % documents) : nullptr;
          Rml::Element* field = document != nullptr ? document->QuerySelector(y % 4 == 0 ? "textarea" : "input") : nullptr;
          if (field != nullptr) (void)field->Focus();
          break;
        }
        if (x % 3 == 0) ime.active->SetCompositionRange(x % 11 - 3, y % 13 - 3);
        else if (x % 3 == 1) ime.active->CommitComposition(data.substr(i + 1, y % 3));
        else ime.active->SetSelectionRange(y % 9 - 2, x % 17 - 2);
        break;
    }
    if (op % 17 == 0) context.Update();
    if (op % 19 == 0) (void)context.Render();
  }
  context.ProcessMouseLeave();
  Rml::SetTextInputHandler(previous);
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

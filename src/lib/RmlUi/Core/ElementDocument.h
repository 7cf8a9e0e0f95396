#pragma once
// The root element of one loaded document, with its style sheet and its place
// in the context's stacking order.

#include <memory>

#include "RmlUi/Core/Element.h"

namespace Rml {

enum class ModalFlag : std::uint8_t { None, Modal, Keep };
enum class FocusFlag : std::uint8_t { None, Document, Keep, Auto };
enum class ScrollFlag : std::uint8_t { None, Auto };

class ElementDocument final : public Element {
 public:
  ElementDocument();
  ~ElementDocument() override;

  // Makes the document visible and brings it to the front of its z-index
  // band. Modal documents take the context's modal state until hidden.
  // FocusFlag::Auto gives the focus back to the element of this document
  // that had it last (see GetFocusLeafNode), else to the document;
  // FocusFlag::Document to the document; the others leave it.
  void Show(ModalFlag modal = ModalFlag::None, FocusFlag focus = FocusFlag::Auto,
            ScrollFlag scroll = ScrollFlag::Auto);
  void Hide();
  // Unloads the document at the context's next update.
  void Close();
  void PullToFront();
  void PushToBack();
  [[nodiscard]] bool IsModal() const { return modal_; }

  // Runs the cascade and layout for this document now when anything is dirty.
  void UpdateDocument();

  [[nodiscard]] const String& GetSourceURL() const { return source_url_; }
  [[nodiscard]] const String& GetTitle() const { return title_; }
  void SetTitle(const String& title) { title_ = title; }
  [[nodiscard]] Context* GetContext() const { return context_; }
  // New detached nodes, to be attached with AppendChild or InsertBefore.
  [[nodiscard]] static ElementPtr CreateElement(const String& tag);
  [[nodiscard]] static ElementPtr CreateTextNode(const String& text);
  [[nodiscard]] const std::shared_ptr<const StyleSheet>& GetStyleSheet() const { return style_sheet_; }
  void SetStyleSheet(std::shared_ptr<const StyleSheet> sheet);

 private:
  friend class Internal::ElementAccess;
  Context* context_ = nullptr;
  String source_url_;
  String title_;
  std::shared_ptr<const StyleSheet> style_sheet_;
  ObserverPtr<Element> focus_leaf_;  // last focused element inside
  bool modal_ = false;
  bool closing_ = false;
  long long stack_order_ = 0;  // within a z-index band; larger is in front
};

}  // namespace Rml

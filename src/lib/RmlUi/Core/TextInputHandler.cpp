#include "RmlUi/Core/TextInputHandler.h"

namespace Rml {
namespace {

TextInputHandler*& InstalledHandler() {
  static TextInputHandler* handler = nullptr;
  return handler;
}

}  // namespace

TextInputContext::~TextInputContext() = default;

TextInputHandler::~TextInputHandler() = default;
void TextInputHandler::OnActivate(TextInputContext* /*context*/) {}
void TextInputHandler::OnDeactivate(TextInputContext* /*context*/) {}
void TextInputHandler::OnDestroy(TextInputContext* /*context*/) {}

void SetTextInputHandler(TextInputHandler* handler) { InstalledHandler() = handler; }

TextInputHandler* GetTextInputHandler() { return InstalledHandler(); }

}  // namespace Rml

#pragma once
// Hooks the library calls into its host for time, logging, the clipboard
// and the keyboard.

#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/Types.h"

namespace Rml {

class SystemInterface {
 public:
  SystemInterface() = default;
  SystemInterface(const SystemInterface&) = delete;
  SystemInterface& operator=(const SystemInterface&) = delete;
  virtual ~SystemInterface();

  // Seconds since an arbitrary start; used for animations.
  virtual double GetElapsedTime();
  // Receives one log line. The default writes it through SDL's log.
  // Returns true to continue (false is reserved for assert breaks).
  virtual bool LogMessage(Log::Type type, const String& message);
  // The system clipboard, as UTF-8 text. The defaults use SDL's clipboard.
  virtual void SetClipboardText(const String& text);
  virtual void GetClipboardText(String& text);
  // A text field became active for typing: show the on-screen keyboard or
  // place the IME's candidate window at the caret (context pixels, top of
  // the caret) for a line of `line_height` pixels. Called again when the
  // caret moves while active. The defaults do nothing.
  virtual void ActivateKeyboard(Vector2f caret_position, float line_height);
  // No text field is active any more.
  virtual void DeactivateKeyboard();
};

}  // namespace Rml

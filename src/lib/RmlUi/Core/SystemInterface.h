#pragma once
// Hooks the library calls into its host for time and logging.

#include "RmlUi/Core/Log.h"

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
};

}  // namespace Rml

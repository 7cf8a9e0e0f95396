#pragma once
// Library log: every problem the library finds in documents, style sheets or
// fonts goes through here to the installed SystemInterface.

#include "RmlUi/Core/Types.h"

namespace Rml {
namespace Log {

enum class Type : std::uint8_t { Always, Error, Assert, Warning, Info, Debug };

// Formats printf-style and hands one line to the system interface. Safe to
// call before Initialise (the default interface is then used).
void Message(Type type, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace Log
}  // namespace Rml

#pragma once
// How the library reads files (style sheets, templates, documents by path).
// The host may substitute its own to map paths or rewrite content.

#include "RmlUi/Core/Types.h"

namespace Rml {

class FileInterface {
 public:
  FileInterface() = default;
  FileInterface(const FileInterface&) = delete;
  FileInterface& operator=(const FileInterface&) = delete;
  virtual ~FileInterface();

  // Reads the whole file at `path` into `out`. Returns false when it cannot
  // be read. The default reads from the local file system.
  [[nodiscard]] virtual bool LoadFile(const String& path, String& out);
};

}  // namespace Rml

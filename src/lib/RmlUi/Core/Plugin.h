#pragma once
// Plugins: objects told of the library's life, its contexts, documents and
// elements. Register with Rml::RegisterPlugin; the library borrows the
// plugin until Shutdown (after OnShutdown it forgets it) or until
// UnregisterPlugin. Calls arrive on the library's thread.

#include "RmlUi/Core/Types.h"

namespace Rml {

class Plugin {
 public:
  // Which notifications the plugin wants (bits; element ones cost a call
  // per element made and destroyed).
  enum EventClasses : int {
    EVT_BASIC = 1 << 0,     // initialise, shutdown, contexts
    EVT_DOCUMENT = 1 << 1,  // documents opened, loaded, unloaded
    EVT_ELEMENT = 1 << 2,   // elements created and destroyed
    EVT_ALL = EVT_BASIC | EVT_DOCUMENT | EVT_ELEMENT,
  };

  Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  virtual ~Plugin();

  [[nodiscard]] virtual int GetEventClasses();
  // At Initialise, or at registration when the library already runs.
  virtual void OnInitialise();
  // At Shutdown, after every context is gone.
  virtual void OnShutdown();
  virtual void OnContextCreate(Context* context);
  // Before the context's documents go.
  virtual void OnContextDestroy(Context* context);
  // Before a document is parsed.
  virtual void OnDocumentOpen(Context* context, const String& document_path);
  // After a document is parsed and placed in its context (still hidden).
  virtual void OnDocumentLoad(ElementDocument* document);
  // Before a document is destroyed.
  virtual void OnDocumentUnload(ElementDocument* document);
  // Elements made by documents and the factory (not the document element
  // itself, nor text nodes).
  virtual void OnElementCreate(Element* element);
  // From the element's destructor: only the Element part is still whole.
  virtual void OnElementDestroy(Element* element);
};

// Registering a plugin twice has no further effect.
void RegisterPlugin(Plugin* plugin);
void UnregisterPlugin(Plugin* plugin);

}  // namespace Rml

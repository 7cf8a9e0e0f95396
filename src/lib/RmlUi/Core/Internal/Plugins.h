#pragma once
// Where the library tells its registered plugins what happened.

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

void NotifyInitialise();
// Calls OnShutdown and forgets every plugin.
void NotifyShutdown();
void NotifyContextCreate(Context* context);
void NotifyContextDestroy(Context* context);
void NotifyDocumentOpen(Context* context, const String& document_path);
void NotifyDocumentLoad(ElementDocument* document);
void NotifyDocumentUnload(ElementDocument* document);
void NotifyElementCreate(Element* element);
void NotifyElementDestroy(Element* element);

// Forgets registered decorator and element instancers (Shutdown).
void ClearFactoryRegistrations();

// Whether GetFontEngineInterface answers (between Initialise and Shutdown).
void SetFontEngineRunning(bool running);

}  // namespace Rml::Internal

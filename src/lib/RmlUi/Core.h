#pragma once
// The mark-up UI library in one include: contexts, documents, elements and
// the interfaces a host installs.

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Input.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/RenderInterface.h"
#include "RmlUi/Core/StyleSheet.h"
#include "RmlUi/Core/SystemInterface.h"
#include "RmlUi/Core/TextInputHandler.h"

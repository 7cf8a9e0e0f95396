#include "Render/Renderer/Overlay2DRecorder.h"

namespace Render::Renderer {
namespace {

IOverlay2DRecorder* g_activeRecorder = nullptr;

}  // namespace

IOverlay2DRecorder* ActiveOverlay2DRecorder()
{
    return g_activeRecorder;
}

Overlay2DRecordScope::Overlay2DRecordScope(IOverlay2DRecorder* recorder) : m_previous(g_activeRecorder)
{
    g_activeRecorder = recorder;
}

Overlay2DRecordScope::~Overlay2DRecordScope()
{
    g_activeRecorder = m_previous;
}

}  // namespace Render::Renderer

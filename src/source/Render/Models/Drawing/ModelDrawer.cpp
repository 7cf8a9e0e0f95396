// The active model drawer and the default drawer, which draws at once.
#include "Render/Models/Drawing/ModelDrawer.h"

#include "Render/Models/ZzzBMD.h"

namespace Render::ModelDrawing {
namespace {

class DefaultModelDrawer final : public ModelDrawer {
public:
    void DrawMesh(const MeshDraw& draw) override
    {
        if (draw.model != nullptr)
            draw.model->DrawMesh(draw);
    }
    void DrawShadow(const ShadowDraw& draw) override
    {
        if (draw.model != nullptr)
            draw.model->DrawShadow(draw);
    }
};

DefaultModelDrawer s_defaultDrawer;
ModelDrawer* s_activeDrawer = &s_defaultDrawer;

}  // namespace

void SetModelDrawer(ModelDrawer* drawer)
{
    s_activeDrawer = drawer != nullptr ? drawer : &s_defaultDrawer;
}

ModelDrawer& ActiveModelDrawer()
{
    return *s_activeDrawer;
}

}  // namespace Render::ModelDrawing

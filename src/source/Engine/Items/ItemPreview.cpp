#include "Engine/Items/ItemPreview.h"

#include "Core/Input/LegacyMouse.h"

namespace Engine::Items {

namespace {

constexpr int kLuckyCoinType = 7268;
constexpr int kLuckyCoinModel = 8474;
constexpr int kLevelVariantModel = 8386;
constexpr int kPlayerSkeletonModel = 1198;
constexpr float kHeldDistance = 0.07f;  // of the 2000-unit ray: 140 units
constexpr float kShownDistance = 0.1f;  // 200 units

float& PreviewScale()
{
    static float scale = 1.0f;
    return scale;
}

ItemPreviewServices LeastForms()
{
    ItemPreviewServices s;
    s.screenToWorldRay = [](int, int, Vec3& eye, Vec3& end) {
        eye = {0.0f, 0.0f, 0.0f};
        end = {0.0f, 2000.0f, 0.0f};
    };
    s.inventoryAnchor = [](int, int) { return std::array<float, 2>{0.5f, 0.5f}; };
    s.findInventoryModel = [](int, int) { return std::optional<PreviewModel>{}; };
    s.display = [](int) { return PreviewDisplay{}; };
    s.smallArchangelWeaponScale = [](int, int) { return std::optional<float>{}; };
    s.isGambleItemModel = [](int) { return false; };
    s.isItemHeld = [] { return false; };
    s.luckyCoinAnimation = [] { return std::optional<int>{}; };
    s.worldTime = [] { return 0.0f; };
    s.beginScreenSpaceSampling = [] {};
    s.endScreenSpaceSampling = [] {};
    s.draw = [](const PreviewDraw&) {};
    return s;
}

// Closes the screen-space sampling on every way out.
class SamplingScope {
public:
    explicit SamplingScope(ItemPreviewServices& services) : m_services(services)
    {
        m_services.beginScreenSpaceSampling();
    }
    ~SamplingScope() { m_services.endScreenSpaceSampling(); }
    SamplingScope(const SamplingScope&) = delete;
    SamplingScope& operator=(const SamplingScope&) = delete;

private:
    ItemPreviewServices& m_services;
};

}  // namespace

ItemPreviewServices& GetItemPreviewServices()
{
    static ItemPreviewServices services = LeastForms();
    return services;
}

void ResetItemPreviewServices()
{
    GetItemPreviewServices() = LeastForms();
    PreviewScale() = 1.0f;
}

float ItemPreviewScale()
{
    return PreviewScale();
}

ScopedItemPreviewScale::ScopedItemPreviewScale(float scale) : m_previous(PreviewScale())
{
    PreviewScale() = scale;
}

ScopedItemPreviewScale::~ScopedItemPreviewScale()
{
    PreviewScale() = m_previous;
}

bool ShouldAnimatePreview(bool hovered, bool somethingHeld, bool thisIsHeld)
{
    return hovered && (!somethingHeld || thisIsHeld);
}

bool IsPreviewHovered(float x, float y, float width, float height, float mouseX, float mouseY)
{
    return mouseX >= x && mouseX < x + width && mouseY >= y && mouseY < y + height;
}

void RenderItem3D(float x, float y, float width, float height, int type, int level, int excellent, int ancient,
                  bool held)
{
    const bool hovered = IsPreviewHovered(x, y, width, height, g_fWindowMouseX, g_fWindowMouseY);
    RenderItem3DAt(x, y, width, height, type, level, excellent, ancient, held, hovered);
}

void RenderItem3DWithHover(float x, float y, float width, float height, int type, int level, int excellent,
                           int ancient, bool hovered)
{
    RenderItem3DAt(x, y, width, height, type, level, excellent, ancient, false, hovered);
}

void RenderItem3DAt(float x, float y, float width, float height, int type, int level, int excellent, int ancient,
                    bool held, bool hovered)
{
    ItemPreviewServices& services = GetItemPreviewServices();
    const SamplingScope sampling(services);
    const bool spin = ShouldAnimatePreview(hovered, services.isItemHeld(), held);
    const std::array<float, 2> anchor = services.inventoryAnchor(type, level);
    Vec3 eye{};
    Vec3 end{};
    services.screenToWorldRay(static_cast<int>(x + anchor[0] * width), static_cast<int>(y + anchor[1] * height), eye,
                              end);
    if (type == kLuckyCoinType) {
        const std::optional<int> coinSpin = services.luckyCoinAnimation();
        RenderObjectScreen(kLuckyCoinModel, level, excellent, ancient, eye, end, coinSpin ? *coinSpin : spin, held);
        return;
    }
    if (const std::optional<PreviewModel> found = services.findInventoryModel(type, level))
        RenderObjectScreen(found->model, found->level, excellent, ancient, eye, end, spin ? 1 : 0, held);
}

void RenderObjectScreen(int model, int level, int excellent, int ancient, const Vec3& eye, const Vec3& rayEnd,
                        int spin, bool held)
{
    ItemPreviewServices& services = GetItemPreviewServices();
    const float distance = held ? kHeldDistance : kShownDistance;
    Vec3 position{};
    for (std::size_t i = 0; i < 3; ++i)
        position[i] = eye[i] + (rayEnd[i] - eye[i]) * distance;

    if (model == kLevelVariantModel) {
        if (level == 0)
            model = 9544;
        else if (level == 2)
            model = 9545;
    }
    const PreviewDisplay display = services.display(model);
    Vec3 angles = display.angles;
    const float time = services.worldTime();
    if (services.isGambleItemModel(model))
        angles[1] = spin == 1 ? 0.45f * time : 0.2f * time;
    else if (spin == 1)
        angles[1] = 0.45f * time;

    PreviewDraw draw;
    draw.itemModel = model;
    draw.model = display.onCharacterSkeleton ? kPlayerSkeletonModel : model;
    draw.level = level;
    draw.scale = display.scale;
    if (const std::optional<float> small = services.smallArchangelWeaponScale(model, level)) {
        draw.scale = *small;
        draw.level = 0;
    }
    const float previewScale = PreviewScale();
    for (std::size_t i = 0; i < 3; ++i)
        position[i] += display.offset[i] * previewScale;
    draw.position = position;
    draw.angles = angles;
    draw.scale *= previewScale;
    draw.excellent = excellent;
    draw.ancient = ancient;
    draw.further = display.further;
    services.draw(draw);
}

}  // namespace Engine::Items

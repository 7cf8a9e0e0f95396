#pragma once
// Item previews: a window shows an item as a small turning 3D model in a
// screen rectangle. The model stands a short way in front of the eye on the
// ray through the rectangle's anchor point (200 units, 140 for the item the
// pointer holds), placed, turned and sized by the model's display record,
// and spins only while the pointer rests on it (and holds nothing else).
// A scope can scale every preview a window draws.
//
// The camera ray, the display records, the model look-up and the drawing
// come through ItemPreviewServices; their least forms know no model, so a
// preview draws nothing until the renderer's item models are assembled.
// Main thread, inside the frame's UI drawing.

#include <array>
#include <functional>
#include <optional>

namespace Engine::Items {

using Vec3 = std::array<float, 3>;

/// How a model is shown in previews.
struct PreviewDisplay {
    Vec3 offset{};
    Vec3 angles{};
    float scale = 1.0f;
    float further = 0.0f;  // handed to the model before its bones are evaluated
    bool onCharacterSkeleton = false;
};

/// The model and the level variant a preview draws for an item.
struct PreviewModel {
    int model = 0;
    int level = 0;
};

/// One model as RenderObjectScreen hands it to the drawing.
struct PreviewDraw {
    int model = 0;      // the model drawn (the player skeleton for worn items)
    int itemModel = 0;  // the item's own model
    int level = 0;
    int excellent = 0;
    int ancient = 0;
    Vec3 position{};
    Vec3 angles{};
    float scale = 1.0f;
    float further = 0.0f;
};

struct ItemPreviewServices {
    /// The eye and the end of the camera ray (2000 units out) under a screen point.
    std::function<void(int x, int y, Vec3& eye, Vec3& end)> screenToWorldRay;
    /// The anchor of the item's rectangle as fractions of its width and height.
    std::function<std::array<float, 2>(int type, int level)> inventoryAnchor;
    std::function<std::optional<PreviewModel>(int type, int level)> findInventoryModel;
    std::function<PreviewDisplay(int model)> display;
    /// The scale that replaces the display scale of the small archangel weapons.
    std::function<std::optional<float>(int model, int level)> smallArchangelWeaponScale;
    std::function<bool(int model)> isGambleItemModel;
    /// Whether the pointer holds an item.
    std::function<bool()> isItemHeld;
    /// The lucky-coin window's animation flag, when that window exists.
    std::function<std::optional<int>()> luckyCoinAnimation;
    /// The world clock the spin follows.
    std::function<float()> worldTime;
    std::function<void()> beginScreenSpaceSampling;
    std::function<void()> endScreenSpaceSampling;
    std::function<void(const PreviewDraw&)> draw;
};

[[nodiscard]] ItemPreviewServices& GetItemPreviewServices();
void ResetItemPreviewServices();

/// The preview scale in force (1 at start).
[[nodiscard]] float ItemPreviewScale();

/// Scales every preview drawn while it lives; scopes nest.
class ScopedItemPreviewScale {
public:
    explicit ScopedItemPreviewScale(float scale);
    ~ScopedItemPreviewScale();
    ScopedItemPreviewScale(const ScopedItemPreviewScale&) = delete;
    ScopedItemPreviewScale& operator=(const ScopedItemPreviewScale&) = delete;

private:
    float m_previous;
};

/// hovered and (nothing is held or this is the held item).
[[nodiscard]] bool ShouldAnimatePreview(bool hovered, bool somethingHeld, bool thisIsHeld);
/// Whether (mouseX, mouseY) lies in [x, x + width) × [y, y + height).
[[nodiscard]] bool IsPreviewHovered(float x, float y, float width, float height, float mouseX, float mouseY);

/// Draws the item's preview in the rectangle (UI units), spinning while the
/// window mouse lies in it; `held` for the item the pointer holds.
void RenderItem3D(float x, float y, float width, float height, int type, int level, int excellent, int ancient,
                  bool held);
/// The same for a caller that knows whether the rectangle is hovered.
void RenderItem3DWithHover(float x, float y, float width, float height, int type, int level, int excellent,
                           int ancient, bool hovered);
/// Draws the item's preview in the rectangle (UI units); `held` for the
/// item the pointer holds.
void RenderItem3DAt(float x, float y, float width, float height, int type, int level, int excellent, int ancient,
                    bool held, bool hovered);
/// Draws one model in front of the eye towards `rayEnd` with spin mode
/// `spin` (1 spins).
void RenderObjectScreen(int model, int level, int excellent, int ancient, const Vec3& eye, const Vec3& rayEnd,
                        int spin, bool held);

}  // namespace Engine::Items

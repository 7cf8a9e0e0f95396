#include "Scenes/Login/LoginSceneOverlay.h"

#include <string>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/Login/LoginOverlaySync.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/TextSizes.h"

namespace Scenes::LoginOverlay {
namespace {

constexpr int kLoginScene = 2;

struct LoginSceneRmlModel {
    bool logo_visible = false;
    float logo_level = 0.0f;
    std::string logo_color;
    float glow_level = 0.0f;
    float text_px = 0.0f;
    float font_scale = 1.0f;
    float line_height_px = 0.0f;
    std::string copyright;
    std::string rights;
    std::string version;
};

void BindModel(Rml::DataModelConstructor& constructor, LoginSceneRmlModel& model)
{
    constructor.Bind("logo_visible", &model.logo_visible);
    constructor.Bind("logo_level", &model.logo_level);
    constructor.Bind("logo_color", &model.logo_color);
    constructor.Bind("glow_level", &model.glow_level);
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("font_scale", &model.font_scale);
    constructor.Bind("line_height_px", &model.line_height_px);
    constructor.Bind("copyright", &model.copyright);
    constructor.Bind("rights", &model.rights);
    constructor.Bind("version", &model.version);
}

struct OverlayState {
    UI::RmlBridge::ThemedView<LoginSceneRmlModel> view{
        "login_scene", &BindModel, {{"Data/Interface/RmlUi/login_scene.rml"}}};
    std::wstring copyrightSource;
    std::wstring rightsSource;
    std::wstring versionSource;
};

OverlayState& State()
{
    static OverlayState state;
    return state;
}

void MarkDirty(RmlModelBinder<LoginSceneRmlModel>& binder, const char* name)
{
    if (binder.handle)
        binder.handle.DirtyVariable(name);
}

void SyncFloat(RmlModelBinder<LoginSceneRmlModel>& binder, float LoginSceneRmlModel::*member, const char* name,
               float value)
{
    if (SyncFloatField(binder.model.*member, value))
        MarkDirty(binder, name);
}

void SyncText(RmlModelBinder<LoginSceneRmlModel>& binder, std::string LoginSceneRmlModel::*member, const char* name,
              std::wstring_view source, std::wstring& cache)
{
    if (SyncTextField(binder.model.*member, cache, source))
        MarkDirty(binder, name);
}

}  // namespace

bool Render(bool logoVisible, float /*logoLevel*/, std::wstring_view copyright, std::wstring_view rights,
            std::wstring_view version)
{
    OverlayState& state = State();
    (void)state.view.Ensure();
    Rml::ElementDocument* document = state.view.Document(0);
    if (document == nullptr)
        return false;
    if (!document->IsVisible()) {
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);
        document->PushToBack();
    }
    const UI::Scaling::Transform transform = UI::Scaling::ScreenOverlayTransform(WindowWidth, WindowHeight);
    RmlModelBinder<LoginSceneRmlModel>& binder = state.view.binder;
    if (binder.model.logo_visible != logoVisible) {
        binder.model.logo_visible = logoVisible;
        MarkDirty(binder, "logo_visible");
    }

    CUIRenderText& text = CUIRenderText::GetInstance();
    text.SetFont(g_hFont);
    const float lineHeight = static_cast<float>(text.MeasureText(L"Q", 1).cy);
    const float pointSize = static_cast<float>(UI::Scaling::CachedFontPointSize(UI::Scaling::FontRole::Regular));
    const float nativeSize = UI::Scaling::NativeTextPixelSize(UI::Scaling::FontRole::Regular, transform);
    // A font not rasterised yet has no point size: the document keeps its
    // own scale rather than dividing by nothing.
    const float fontScale = pointSize > 0.0f && nativeSize > 0.0f ? nativeSize / pointSize : 1.0f;
    SyncFloat(binder, &LoginSceneRmlModel::text_px, "text_px", pointSize);
    SyncFloat(binder, &LoginSceneRmlModel::font_scale, "font_scale", fontScale);
    SyncFloat(binder, &LoginSceneRmlModel::line_height_px, "line_height_px",
              lineHeight * transform.scaleY / fontScale);

    SyncText(binder, &LoginSceneRmlModel::copyright, "copyright", copyright, state.copyrightSource);
    SyncText(binder, &LoginSceneRmlModel::rights, "rights", rights, state.rightsSource);
    SyncText(binder, &LoginSceneRmlModel::version, "version", version, state.versionSource);
    return true;
}

void HideOutsideLoginScene()
{
    if (SceneFlag == kLoginScene)
        return;
    Rml::ElementDocument* document = State().view.Document(0);
    if (document != nullptr && document->IsVisible())
        document->Hide();
}

}  // namespace Scenes::LoginOverlay

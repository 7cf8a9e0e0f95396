#include "Render/RmlUi/Runtime/RmlUiRuntime.h"

#include <array>
#include <utility>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/AdditiveDecorators.h"
#include "Render/RmlUi/Backend/TextInputMethodEditorSdl.h"
#include "Render/RmlUi/Runtime/RmlUiSystemInterface.h"
#include "Render/RmlUi/Runtime/RuntimeSeams.h"
#include "RmlUi/Core.h"

namespace {

struct FontFace {
    const char* path;
    bool fallback;
};

// The bundled faces in load order; the four fallback faces supply glyphs
// in the order Latin, traditional Chinese, Korean, simplified Chinese.
constexpr std::array<FontFace, 17> kFontFaces{{
    {"fonts/LiberationSans-Regular.ttf", true},
    {"fonts/LiberationSans-Bold.ttf", false},
    {"fonts/LiberationSans-Italic.ttf", false},
    {"fonts/LiberationSans-BoldItalic.ttf", false},
    {kNotoSansTcFont.regularPath, true},
    {kNotoSansTcFont.boldPath, false},
    {"fonts/NanumGothic-Regular.ttf", true},
    {kNotoSansScFont.regularPath, true},
    {kNotoSansScFont.boldPath, false},
    {"fonts/DejaVuSans.ttf", false},
    {"fonts/DejaVuSans-Bold.ttf", false},
    {"fonts/DejaVuSans-Oblique.ttf", false},
    {"fonts/DejaVuSans-BoldOblique.ttf", false},
    {"fonts/NotoSansJP-Regular.otf", false},
    {"fonts/Cousine-Regular.ttf", false},
    {"fonts/Marcellus-Regular.ttf", false},
    {"fonts/VaarMapName-Italic.otf", false},
}};

RmlUiFrameRendererFactory& RenderInterfaceFactory()
{
    static RmlUiFrameRendererFactory factory;
    return factory;
}

}  // namespace

RmlUiRuntime& RmlUiRuntime::Instance()
{
    // The renderer is made first, so that at exit it is destroyed after the
    // runtime, whose destructor still calls it when the teardown did not run.
    (void)vaar::GetRenderer();
    static RmlUiRuntime runtime;
    return runtime;
}

RmlUiRuntime::RmlUiRuntime() = default;

RmlUiRuntime::~RmlUiRuntime()
{
    Destroy();
    ReleaseInterfaces();
}

void RmlUiRuntime::SetRenderInterfaceFactory(RmlUiFrameRendererFactory factory)
{
    RenderInterfaceFactory() = std::move(factory);
}

void RmlUiRuntime::ReleaseInterfaces()
{
    m_renderInterface.reset();
    m_systemInterface.reset();
    m_fileInterface.reset();
    m_textInputHandler.reset();
}

void RmlUiRuntime::Create(int width, int height)
{
    if (IsCreated())
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    SDL_GPUDevice* device = renderer.GetDevice();
    SDL_Window* window = renderer.GetWindow();
    if (device == nullptr || window == nullptr)
        return;

    m_renderInterface.reset();
    if (RenderInterfaceFactory())
        m_renderInterface = RenderInterfaceFactory()(device, window);
    if (m_renderInterface) {
        m_renderInterface->resolveImageSource = hooks.resolveImageSource;
        m_renderInterface->resolveTexturePath = hooks.resolveTexturePath;
    }
    m_systemInterface = std::make_unique<RmlUiSystemInterface>(window);
    if (hooks.createFileInterface)
        m_fileInterface = hooks.createFileInterface();

    Rml::SetRenderInterface(m_renderInterface.get());
    Rml::SetSystemInterface(m_systemInterface.get());
    if (m_fileInterface)
        Rml::SetFileInterface(m_fileInterface.get());
    if (!Rml::Initialise()) {
        Rml::SetFileInterface(nullptr);
        Rml::SetRenderInterface(nullptr);
        Rml::SetSystemInterface(nullptr);
        ReleaseInterfaces();
        return;
    }

    m_textInputHandler = std::make_unique<TextInputMethodEditor_SDL>();
    Rml::SetTextInputHandler(m_textInputHandler.get());
    Render::RmlUi::RegisterAdditiveFillDecorator();
    Render::RmlUi::RegisterAdditiveImageDecorator();
    if (hooks.installMotion)
        hooks.installMotion();

    for (const FontFace& face : kFontFaces)
        (void)Rml::LoadFontFace(face.path, face.fallback);

    m_mainContext = Rml::CreateContext("main", {width, height}, m_renderInterface.get());
    m_debugContext = Rml::CreateContext("debug", {width, height}, m_renderInterface.get());
    for (Rml::Context* context : {m_mainContext, m_debugContext}) {
        if (context != nullptr)
            context->SetSkipHiddenDocuments(true);
    }
    RefreshScale();

    renderer.SetPreSubmitCallback([] { RmlUiRuntime::Instance().RenderFrame(); });
    Core::Input::SetUiInputConsumer(this);
    if (hooks.afterCreate)
        hooks.afterCreate();
}

void RmlUiRuntime::Destroy()
{
    if (!IsCreated())
        return;
    if (hooks.beforeDestroy)
        hooks.beforeDestroy();
    if (Core::Input::UiInputConsumer() == this)
        Core::Input::SetUiInputConsumer(nullptr);
    vaar::GetRenderer().SetPreSubmitCallback({});
    Rml::SetTextInputHandler(nullptr);
    Rml::Shutdown();
    Rml::SetFileInterface(nullptr);
    Rml::SetRenderInterface(nullptr);
    Rml::SetSystemInterface(nullptr);
    m_mainContext = nullptr;
    m_debugContext = nullptr;
    ReleaseInterfaces();
}

void RmlUiRuntime::OnResize(int width, int height)
{
    if (!IsCreated())
        return;
    m_mainContext->SetDimensions({width, height});
    if (m_debugContext != nullptr)
        m_debugContext->SetDimensions({width, height});
    RefreshScale();
}

void RmlUiRuntime::RefreshScale()
{
    const std::array<Rml::Context*, 2> contexts{m_mainContext, m_debugContext};
    ApplyScale(contexts, hooks);
}

void RmlUiRuntime::ApplyScale(std::span<Rml::Context* const> contexts, const RmlUiRuntimeHooks& hooks)
{
    for (Rml::Context* context : contexts) {
        if (context == nullptr)
            continue;
        const Rml::Vector2i size = context->GetDimensions();
        const float ratio = hooks.densityRatio ? hooks.densityRatio(size.x, size.y) : 1.0f;
        context->SetDensityIndependentPixelRatio(ratio);
        if (hooks.afterScale)
            hooks.afterScale(context);
    }
}

void RmlUiRuntime::Update()
{
    if (!IsCreated())
        return;
    {
        const FrameProfiler::Scope scope(FrameProfiler::Pass::RmlUpd);
        if (hooks.beforeUpdate)
            hooks.beforeUpdate();
        ReleaseStrandedFieldFocus();
        m_mainContext->Update();
        AfterUpdate(m_mainContext);
    }
    if (m_debugContext != nullptr) {
        const FrameProfiler::Scope scope(FrameProfiler::Pass::Overlay);
        m_debugContext->Update();
        AfterUpdate(m_debugContext);
    }
}

void RmlUiRuntime::Render()
{
    if (!IsCreated() || !m_renderInterface)
        return;
    const vaar::FrameGpuContext frame = vaar::GetRenderer().GetFrameGpuContext();
    if (frame.commandBuffer == nullptr || frame.target == nullptr)
        return;
    {
        const FrameProfiler::Scope scope(FrameProfiler::Pass::RmlRend);
        m_renderInterface->BeginFrame(frame.commandBuffer, frame.target, static_cast<int>(frame.width),
                                      static_cast<int>(frame.height), frame.targetIsMainColor);
        if (!Render::RmlUi::InterfaceHiddenByCamera())
            m_mainContext->Render();
    }
    if (m_debugContext != nullptr) {
        const FrameProfiler::Scope scope(FrameProfiler::Pass::Overlay);
        m_debugContext->Render();
    }
    const FrameProfiler::Scope scope(FrameProfiler::Pass::RmlRend);
    m_renderInterface->EndFrame();
}

void RmlUiRuntime::RenderFrame()
{
    Update();
    Render();
}

void RmlUiRuntime::AfterUpdate(Rml::Context* context)
{
    if (hooks.afterUpdate)
        hooks.afterUpdate(context);
}

bool RmlUiRuntime::IsMouseOverUI() const
{
    return IsCreated() && m_mainContext->IsMouseInteracting();
}

#include "Render/RmlUi/Bridge/Windows/WindowClose.h"

#include <utility>

#include "RmlUi/Core/DataModel.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kCloseEvent = "window_close";

std::function<void(unsigned int)>& Hider()
{
    static std::function<void(unsigned int)> hider;
    return hider;
}

}  // namespace

void BindWindowClose(Rml::DataModelConstructor& model, unsigned int interfaceId)
{
    BindWindowClose(model, [interfaceId] {
        if (const std::function<void(unsigned int)>& hide = Hider())
            hide(interfaceId);
    });
}

void BindWindowClose(Rml::DataModelConstructor& model, std::function<void()> onClose)
{
    (void)model.BindEventCallback(kCloseEvent,
                                  [onClose = std::move(onClose)](Rml::DataModelHandle, Rml::Event&,
                                                                 const Rml::VariantList&) {
                                      if (onClose)
                                          onClose();
                                  });
}

void SetWindowHider(std::function<void(unsigned int)> hide)
{
    Hider() = std::move(hide);
}

}  // namespace UI::RmlBridge

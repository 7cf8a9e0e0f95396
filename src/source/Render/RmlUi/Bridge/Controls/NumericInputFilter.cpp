#include "Render/RmlUi/Bridge/Controls/NumericInputFilter.h"

#include <algorithm>

#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kNumericClass = "text-field--numeric";

[[nodiscard]] bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

class NumericInputFilter final : public Rml::EventListener {
public:
    ~NumericInputFilter() override = default;

    void ProcessEvent(Rml::Event& event) override
    {
        Rml::Element* target = event.GetTargetElement();
        if (target == nullptr || !target->IsClassSet(kNumericClass))
            return;
        const std::string text = event.GetParameter<std::string>("text", std::string());
        if (!std::all_of(text.begin(), text.end(), IsDigit))
            event.StopPropagation();
    }
};

NumericInputFilter& SharedFilter()
{
    static NumericInputFilter filter;
    return filter;
}

}  // namespace

void AttachNumericInputFilter(Rml::ElementDocument* document)
{
    if (document == nullptr)
        return;
    document->AddEventListener("textinput", &SharedFilter(), true);
}

std::string KeepDigitsOnly(const std::string& text)
{
    std::string digits;
    digits.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

}  // namespace UI::RmlBridge

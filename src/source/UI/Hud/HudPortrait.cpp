#include "UI/Hud/HudPortrait.h"

#include <cmath>

#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Mobile/PhoneFace.h"

namespace UI::Hud {
namespace {

constexpr const char* kPortraitElement = "hud_portrait_scene";
constexpr const char* kAwaitingFrame = "awaiting-frame";
// The target is drawn at twice the element's size so it stays sharp when
// the UI scales up.
constexpr float kTargetScale = 2.0f;

int HeroBaseClass()
{
    return Hero != nullptr ? gCharacterManager.GetBaseClass(Hero->Class) : -1;
}

std::uint32_t TargetSide(float drawn)
{
    return static_cast<std::uint32_t>(std::lround(drawn * kTargetScale));
}

}  // namespace

HudPortrait::HudPortrait()
    : m_target(std::make_unique<UI::RmlBridge::RenderTarget>(
          [this](std::uint32_t width, std::uint32_t height) { Draw(width, height); }))
{
}

HudPortrait::~HudPortrait() = default;

void HudPortrait::Sync(Rml::ElementDocument* document, bool frameVisible)
{
    Rml::Element* element = nullptr;
    bool shown = false;
    if (document != nullptr) {
        element = document->GetElementById(kPortraitElement);
        shown = element != nullptr && frameVisible;
        m_baseClass = HeroBaseClass();
    } else {
        if (Hero == nullptr) {
            m_baseClass = -1;
            m_target->active = false;
            return;
        }
        m_baseClass = HeroBaseClass();
    }

    bool awaiting = true;
    if (!shown) {
        m_target->active = false;
        if (element == nullptr)
            return;
    } else {
        Rml::Vector2f topLeft;
        Rml::Vector2f size;
        if (UI::RmlBridge::DrawnContentBox(element, topLeft, size) && size.x >= 1.0f && size.y >= 1.0f &&
            UI::Mobile::PhoneFaceDrawable(m_baseClass)) {
            if (!m_target->active)
                m_target->drawn = false;  // becoming live again draws anew
            m_target->active = true;
            m_target->Resize(TargetSide(size.x), TargetSide(size.y));
            awaiting = m_target->source.empty();
        } else {
            m_target->active = false;
        }
    }

    element->SetClass(kAwaitingFrame, awaiting);
    if (!awaiting) {
        if (!element->HasAttribute("src") || element->GetAttribute<Rml::String>("src", "") != m_target->source)
            element->SetAttribute("src", m_target->source);
    }
}

void HudPortrait::Draw(std::uint32_t width, std::uint32_t height)
{
    UI::Mobile::DrawPhoneFaceInto(m_baseClass, width, height, false);
}

}  // namespace UI::Hud

#include "Gameplay/Talk/AltarTalk.h"

#include <array>
#include <utility>

#include "Engine/Object/Character.h"

namespace Gameplay::Talk {
namespace {

constexpr int kAccepted = 2;
constexpr int kDeclined = 1;
constexpr int kBusyState = 1;
constexpr std::array<int, 3> kRefusingCompanions{7864, 7865, 7899};

void Show(const AltarTalkPorts& ports, vaar::ui::window::GenericDialogConfig config)
{
    if (ports.showDialog)
        ports.showDialog(std::move(config));
}

vaar::ui::window::GenericDialogConfig OneLine(const std::wstring& text)
{
    vaar::ui::window::GenericDialogConfig config;
    config.lines.push_back({text});
    return config;
}

bool CompanionRefuses(int companion)
{
    for (const int refusing : kRefusingCompanions)
        if (companion == refusing)
            return true;
    return false;
}

}  // namespace

void DizovezAltarTalk(int modelType, std::int16_t key, const GameLogic::Npcs::DizovezAltarTexts& texts,
                      const AltarTalkPorts& ports)
{
    const int altar = modelType - kFirstAltarModel;
    const bool elf = ports.heroBaseClass && ports.heroBaseClass() == kElfBaseClass;
    if (!elf) {
        if (ports.sendTalk)
            ports.sendTalk(static_cast<std::uint16_t>(key));
        return;
    }
    const std::uint8_t state = ports.altarState ? ports.altarState(altar) : 0;
    if ((state >> 4) == kBusyState) {
        Show(ports, OneLine(texts.busy));
        return;
    }
    const int count = state & 0x0F;
    if (count == 0) {
        Show(ports, OneLine(texts.exhausted));
        return;
    }
    if (ports.setBackUpKey)
        ports.setBackUpKey(key);
    vaar::ui::window::GenericDialogConfig offer;
    offer.lines.push_back({GameLogic::Npcs::WithNumber(texts.offer, count)});
    offer.lines.push_back({texts.question});
    offer.showCancel = true;
    // Each handler owns its text: the dialog outlives the talk's texts.
    offer.onPrimary = [ports, refusal = texts.companionRefusal] {
        if (CompanionRefuses(ports.companionType ? ports.companionType() : 0)) {
            Show(ports, OneLine(refusal));
            return;
        }
        if (ports.setButtonDown)
            ports.setButtonDown(kAccepted);
        if (ports.sendContract)
            ports.sendContract(ports.backUpKey ? ports.backUpKey() : 0);
    };
    offer.onCancel = [ports, declined = texts.declined] {
        if (ports.setButtonDown)
            ports.setButtonDown(kDeclined);
        Show(ports, OneLine(declined));
    };
    Show(ports, std::move(offer));
}

void DizovezAltarTalk(CHARACTER& npc, const GameLogic::Npcs::DizovezAltarTexts& texts)
{
    DizovezAltarTalk(npc.Object.Type, npc.Key, texts, GameAltarTalkPorts());
}

}  // namespace Gameplay::Talk

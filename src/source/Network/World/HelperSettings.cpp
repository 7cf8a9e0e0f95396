#include "Network/World/HelperSettings.h"

#include "Engine/Object/CharacterMachine.h"
#include "Gameplay/Helper/HelperConfig.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/HeroState.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventEntry/LuckyCoin.h"
#include "UI/Helper/HelperConfigWindow.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr std::size_t kHelperHead = 4;
constexpr std::size_t kStatusBytes = 12;

void Dialog(const std::wstring& text)
{
    UI::Dialogs::ConfirmRequest request;
    request.lines.push_back({text, 0, 0});
    request.showCancel = 0;
    UI::Dialogs::ShowConfirm(std::move(request));
}

/// The stat of the hero's attribute record a fruit changes, with its short
/// name; none above 4.
std::uint16_t* FruitStat(int stat, const wchar_t** name)
{
    if (CharacterAttribute == nullptr)
        return nullptr;
    switch (stat) {
    case 0: *name = I18N::Game::ENG; return &CharacterAttribute->Energy;
    case 1: *name = I18N::Game::STA; return &CharacterAttribute->Vitality;
    case 2: *name = I18N::Game::AGI; return &CharacterAttribute->Dexterity;
    case 3: *name = I18N::Game::STR; return &CharacterAttribute->Strength;
    case 4: *name = I18N::Game::Command; return &CharacterAttribute->Leadership;
    default: return nullptr;
    }
}

const wchar_t* FruitFailureText(int result)
{
    switch (result) {
    case 1: return I18N::Game::StatCreationFailedFromFruitCombination;
    case 2: return I18N::Game::ThisStatCannotBeIncreasedAnyMore;
    case 4:
    case 7: return I18N::Game::FruitDecreaseIsFailed;
    case 5:
    case 8: return I18N::Game::ThisStatCannotBeDecreasedAnyMore;
    case 16: return I18N::Game::ToDecreaseTheFruitWeaponsArmorsAndOthersMustBeRemoved;
    case 33:
    case 37: return I18N::Game::ImpossibleSinceTheUsableFruitPointsAreAtMaximum;
    case 38: return I18N::Game::CannotBeDecreasedUnderTheDefaultStatValue;
    default: return nullptr;
    }
}

}  // namespace

void ShowFruitStatMessage(const wchar_t* format, const wchar_t* stat, int points)
{
    OkBox(Format(300, format, stat, points));
}

void ReceiveRegistedLuckyCoin(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 8, "ReceiveRegistedLuckyCoin"))
        return;
    const auto count = static_cast<std::int32_t>(Fields::Le32(frame, 4));
    if (count >= 0)
        UI::LuckyCoin::SetRegistrationCount(count);
}

void ReceiveRegistLuckyCoin(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 12, "ReceiveRegistLuckyCoin"))
        return;
    UI::LuckyCoin::UnlockRegistration();
    switch (frame[4]) {
    case 1: UI::LuckyCoin::SetRegistrationCount(static_cast<std::int32_t>(Fields::Le32(frame, 8))); break;
    case 100: Dialog(I18N::Game::YouCanOnlyApplyOncePerYourAccount); break;
    case 0: Dialog(Format(100, I18N::Game::YouAreLackOfSItems, I18N::Game::OperationRegistration)); break;
    default: break;
    }
}

void ReceiveRequestExChangeLuckyCoin(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveRequestExChangeLuckyCoin"))
        return;
    UI::LuckyCoin::UnlockExchange();
    switch (frame[4]) {
    case 1: Post(I18N::Game::ExchangeHasBeenMade, kSystemLine); break;
    case 2: Dialog(I18N::Game::MoreThan2X4SpaceInInventoryIsNeeded); break;
    case 0: Dialog(Format(100, I18N::Game::YouAreLackOfSItems, I18N::Game::Exchange1940)); break;
    default: break;
    }
}

void ReceiveUseStateItem(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 7, "ReceiveUseStateItem"))
        return;
    const int result = frame[3];
    const int points = Fields::Le16(frame, 4);
    const wchar_t* name = L"";
    std::uint16_t* stat = FruitStat(frame[6], &name);
    const auto n = static_cast<std::uint16_t>(points);
    switch (result) {
    case 0:
        if (stat != nullptr) {
            *stat = static_cast<std::uint16_t>(*stat + n);
            CharacterAttribute->FruitAddPoint = static_cast<std::uint16_t>(CharacterAttribute->FruitAddPoint + n);
            ShowFruitStatMessage(I18N::Game::FruitStatIncreased, name, points);
        }
        break;
    case 3:
    case 6:
        if (stat != nullptr) {
            *stat = static_cast<std::uint16_t>(*stat - n);
            if (result == 3)
                CharacterAttribute->FruitMinusPoint = static_cast<std::uint16_t>(CharacterAttribute->FruitMinusPoint + n);
            CharacterAttribute->LevelUpPoint += n;
            ShowFruitStatMessage(I18N::Game::FruitStatDecreased, name, points);
        }
        break;
    default:
        if (const wchar_t* text = FruitFailureText(result))
            ShowFruitStatMessage(text, name, points);
        break;
    }
    EnableUse = 0;
}

void ReceiveVaarHelperConfigurationData(std::span<const std::uint8_t> frame)
{
    const std::size_t body = frame.size() >= kHelperHead ? frame.size() - kHelperHead : 0;
    if (body < VAARHelper::kConfigBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_VAARHELPER_DATA", body, VAARHelper::kConfigBytes);
        return;
    }
    if (const auto config = VAARHelper::ConfigDataSerDe::Deserialize(frame.subspan(kHelperHead)))
        UI::VaarHelper::LoadSavedConfig(*config);
    Trace(L"0xAE [ReceiveVaarHelperConfigurationData]");
}

void ReceiveVaarHelperStatusUpdate(std::span<const std::uint8_t> frame)
{
    const std::size_t body = frame.size() >= kHelperHead ? frame.size() - kHelperHead : 0;
    if (body < kStatusBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_VAARHELPER_STATUS", body, kStatusBytes);
        return;
    }
    const std::uint32_t running = Fields::Le32(frame, 4);
    const std::uint32_t spent = Fields::Le32(frame, 8);
    auto& helper = VAARHelper::CVaarHelper::Instance();
    if (Fields::Le32(frame, 12) != 0) {
        helper.Stop();
    } else {
        helper.Start();
        if (spent != 0 && running != 0) {
            const std::uint32_t total = helper.AddZudSpent(spent);
            Post(Format(100, I18N::Game::DZudSHaveBeenSpentInImplementingOfficialVAARHelper, static_cast<int>(total)),
                 kSystemLine);
        }
    }
    Trace(L"0x51 [ReceiveVaarHelperStatusUpdate]");
}

}  // namespace Network::World

#include "Network/World/Mixing.h"

#include <optional>

#include "Audio/DSPlaySound.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/ItemRecord.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Inventory/MixWindow.h"

namespace Network::World {
namespace {

using namespace Feature;

constexpr int kMixSound = 87;    // SOUND_MIX01
constexpr int kJewelSound = 69;  // SOUND_JEWEL01
constexpr std::size_t kMixBytes = 9;

void Play(int sound)
{
    (void)PlayBuffer(static_cast<ESound>(sound), Hero != nullptr ? &Hero->Object : nullptr);
}

std::optional<tagITEM> ProductAt(Frame frame, std::size_t at)
{
    const auto rest = frame.subspan(at);
    const auto measured = static_cast<std::size_t>(CalcItemLength(rest));
    if (measured > rest.size())
        return std::nullopt;
    const auto params = DecodeItemRecord(rest.first(measured));
    if (!params)
        return std::nullopt;
    return ItemFromParameters(*params);
}

void GemExit()
{
    if (const auto& hook = GetFeatureHooks().gemExit)
        hook();
}

void GemGetBack()
{
    if (const auto& hook = GetFeatureHooks().gemGetBack)
        hook();
}

/// A dialog with one line and only an OK button, which leaves the NPC.
void GemSucceeded(const wchar_t* text)
{
    UI::Dialogs::ConfirmRequest request;
    request.lines.push_back({text, 0, 0});
    request.showCancel = 0;
    request.onAccept = [] { GemExit(); };
    UI::Dialogs::ShowConfirm(std::move(request));
}

void GemFailed(const wchar_t* text)
{
    Post(text, kSystemLine);
    GemGetBack();
}

void ProductIntoGrid(const std::optional<tagITEM>& product)
{
    UI::Mix::SetFinished(0);
    UI::Mix::ClearItems();
    if (product)
        UI::Mix::InsertItem(0, *product);
}

}  // namespace

void AddMixResultMessage(bool success)
{
    const auto& hook = GetFeatureHooks().mixInventoryType;
    const int family = hook ? hook() : 0;
    const int kind = success ? kSystemLine : kErrorLine;
    const wchar_t* operation = nullptr;
    const wchar_t* failure = I18N::Game::SHasFailed2112;
    switch (family) {
    case 0:
    case 1:
    case 2:
    case 10:
    case 11:
        Post(success ? I18N::Game::ChaosCombinationHasSucceeded : I18N::Game::ChaosCombinationHasFailed, kind);
        return;
    case 5: operation = I18N::Game::OperationRefining; failure = I18N::Game::SHasFailed; break;
    case 6: operation = I18N::Game::OperationRestoring; failure = I18N::Game::SHasFailed; break;
    case 7: operation = I18N::Game::OperationRefining; break;
    case 8: operation = I18N::Game::OperationChaosCardCombination; break;
    case 9: operation = I18N::Game::OperationCherryBlossomAssembly; break;
    default: return;
    }
    Post(Format(256, success ? I18N::Game::SWasSuccessful : failure, operation), kind);
}

void ReceiveMixExtended(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, kMixBytes, "PHEADER_DEFAULT_ITEM_EXTENDED"))
        return;
    const int result = frame[3];
    const std::optional<tagITEM> product = ProductAt(frame, 4);
    const tagITEM* productItem = product ? &*product : nullptr;
    switch (result) {
    case 0:
        if (UI::Mix::IsLuckyItemAwaiting(true)) {
            UI::Mix::LuckyItemResult(false, 0, nullptr);
        } else {
            UI::Mix::SetFinished(1);
            AddMixResultMessage(false);
            Celebrate(2, I18N::Game::MomentMixFailure, L"");
        }
        break;
    case 1:
        if (UI::Mix::IsLuckyItemAwaiting(true)) {
            UI::Mix::LuckyItemResult(true, 0, productItem);
        } else {
            AddMixResultMessage(true);
            Celebrate(1, I18N::Game::MomentMixSuccess, L"");
            ProductIntoGrid(product);
            Play(kMixSound);
            Play(kJewelSound);
        }
        break;
    case 2:
    case 11:
        UI::Mix::SetReady();
        Post(I18N::Game::NotEnoughZudToCombineItems, kErrorLine);
        break;
    case 4:
        OkBox(I18N::Game::MustBeOverLevel10ToCombineTheInvitationToRaduzIvovud);
        UI::Mix::SetFinished(2);
        break;
    case 9:
        OkBox(I18N::Game::MustBeOverLevel15ToCombineACloakOfInvisibility);
        UI::Mix::SetFinished(2);
        break;
    case 32:
        if (UI::Mix::IsLuckyItemAwaiting(false))
            UI::Mix::LuckyItemResult(false, 32, productItem);
        break;
    case 100: ProductIntoGrid(product); break;
    default: UI::Mix::SetFinished(2); break;
    }
    Trace(L"0x86 [ReceiveMix(%d)]", result);
}

void ReceiveMixExit(std::span<const std::uint8_t> /*frame*/)
{
    Trace(L"0x87 [ReceiveMixExit]");
}

void ReceiveGemMixResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveGemMixResult"))
        return;
    switch (frame[4]) {
    case 1: GemSucceeded(I18N::Game::JewelCombinationSucceeded); break;
    case 0:
    case 2:
    case 3: GemFailed(I18N::Game::JewelCombinationFailed); break;
    case 4: GemFailed(I18N::Game::ItemsForCombinationSystemIsLacking); break;
    case 5: GemFailed(I18N::Game::ZudIsInsufficient); break;
    default: break;
    }
}

void ReceiveGemUnMixResult(std::span<const std::uint8_t> frame)
{
    if (!HoldsOrReport(frame, 5, "ReceiveGemUnMixResult"))
        return;
    switch (frame[4]) {
    case 1: GemSucceeded(I18N::Game::JewelDismantlingSucceeded); break;
    case 0:
    case 5: GemFailed(I18N::Game::JewelDismantlingFailed); break;
    case 2:
    case 3:
    case 4:
    case 6: GemFailed(I18N::Game::CorrespondingItemIsInappropriate); break;
    case 7: GemFailed(I18N::Game::InventorySpaceIsInsufficient); break;
    case 8: GemFailed(I18N::Game::ZudIsInsufficient); break;
    default: break;
    }
}

}  // namespace Network::World

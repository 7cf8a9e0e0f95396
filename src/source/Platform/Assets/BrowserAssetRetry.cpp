#include "Platform/Assets/BrowserAssetRetry.h"

namespace vaar::assets {
namespace {

constexpr std::uint32_t kRetryAfterAttempts = 3;

std::uint32_t WaitAfterAttempt(std::uint32_t attempt)
{
    switch (attempt) {
    case 1:
        return 30;
    case 2:
        return 60;
    default:
        return 120;
    }
}

}  // namespace

BrowserAssetAction BrowserAssetRetry::Poll(BrowserAssetState state)
{
    switch (state) {
    case BrowserAssetState::Present:
        return BrowserAssetAction::Present;
    case BrowserAssetState::Unknown:
        if (attempts > kRetryAfterAttempts)
            return BrowserAssetAction::GiveUp;
        ++attempts;
        wait = 0;
        return BrowserAssetAction::RequestNow;
    case BrowserAssetState::Failed:
        if (wait > 0) {
            --wait;
            if (wait > 0)
                return BrowserAssetAction::Wait;
            ++attempts;
            return BrowserAssetAction::RequestNow;
        }
        if (attempts > kRetryAfterAttempts)
            return BrowserAssetAction::GiveUp;
        wait = WaitAfterAttempt(attempts);
        return BrowserAssetAction::Wait;
    case BrowserAssetState::Pending:
    default:
        return BrowserAssetAction::Wait;
    }
}

}  // namespace vaar::assets

#include "UI/Dialogs/ConfirmRequest.h"

#include <optional>
#include <utility>

namespace UI::Dialogs {
namespace {

std::optional<ConfirmRequest>& Pending()
{
    static std::optional<ConfirmRequest> pending;
    return pending;
}

}  // namespace

void ShowConfirm(ConfirmRequest request)
{
    Pending() = std::move(request);
}

const ConfirmRequest* PendingConfirm()
{
    return Pending() ? &*Pending() : nullptr;
}

void AnswerConfirm(bool primary)
{
    if (!Pending())
        return;
    ConfirmRequest request = std::move(*Pending());
    Pending().reset();
    if (primary && request.primary)
        request.primary();
    else if (!primary && request.secondary)
        request.secondary();
}

}  // namespace UI::Dialogs

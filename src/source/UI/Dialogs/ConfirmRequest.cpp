#include "UI/Dialogs/ConfirmRequest.h"

#include <utility>

namespace UI::Dialogs {
namespace {

std::vector<ConfirmRequest>& Queue()
{
    static std::vector<ConfirmRequest> queue;
    return queue;
}

}  // namespace

void ShowConfirm(ConfirmRequest request)
{
    Queue().push_back(std::move(request));
}

const std::vector<ConfirmRequest>& PendingConfirms()
{
    return Queue();
}

bool Answer(bool accept)
{
    auto& queue = Queue();
    if (queue.empty())
        return false;
    ConfirmRequest open = std::move(queue.front());
    queue.erase(queue.begin());
    const auto& callback = accept ? open.onAccept : open.onCancel;
    if (callback)
        callback();
    return true;
}

void ClearConfirms()
{
    Queue().clear();
}

}  // namespace UI::Dialogs

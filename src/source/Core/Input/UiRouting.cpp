#include "Core/Input/UiRouting.h"

namespace Core::Input {
namespace {

IUiInputConsumer* s_consumer = nullptr;

}  // namespace

void SetUiInputConsumer(IUiInputConsumer* consumer)
{
    s_consumer = consumer;
}

IUiInputConsumer* UiInputConsumer()
{
    return s_consumer;
}

bool RouteToUi(SDL_Event& event, SDL_Window* window)
{
    return s_consumer == nullptr || s_consumer->ProcessSdlEvent(event, window);
}

bool IsMouseOverUI()
{
    return s_consumer != nullptr && s_consumer->IsMouseOverUI();
}

}  // namespace Core::Input

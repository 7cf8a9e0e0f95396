#include "World/ObjectDescriptions/ObjectDescriptions.h"

#include <cwchar>
#include <deque>

#include "Core/LegacyFonts/LegacyFonts.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Text/LegacyText/UIRenderText.h"

namespace {

constexpr std::size_t kTextLimit = 63;
constexpr float kLift = 370.0f;
constexpr int kAlignCentre = 8;

std::deque<ObjectDescript>& Queue()
{
    static std::deque<ObjectDescript> queue;
    return queue;
}

}  // namespace

void AddObjectDescription(const wchar_t* text, const float* position)
{
    if (text == nullptr || position == nullptr)
        return;
    ObjectDescript caption;
    std::wcsncpy(caption.text, text, kTextLimit);
    caption.text[kTextLimit] = L'\0';
    for (int i = 0; i < 3; ++i)
        caption.position[i] = position[i];
    Queue().push_back(caption);
}

void DrawObjectDescriptions(const std::function<void(const float point[3], int& x, int& y)>& project,
                            const std::function<void(int x, int y, const wchar_t* text)>& draw)
{
    auto& queue = Queue();
    while (!queue.empty()) {
        const ObjectDescript& caption = queue.front();
        const float point[3] = {caption.position[0], caption.position[1], caption.position[2] + kLift};
        int x = -1;
        int y = -1;
        project(point, x, y);
        if (x >= 0 && y >= 0)
            draw(x, y, caption.text);
        queue.pop_front();
    }
}

void RenderObjectDescription()
{
    DrawObjectDescriptions(
        [](const float point[3], int& x, int& y) { CameraProjection::WorldToScreen(g_Camera, point, x, y); },
        [](int x, int y, const wchar_t* text) {
            CUIRenderText& renderText = CUIRenderText::GetInstance();
            renderText.SetFont(g_hFontBold);
            renderText.SetTextColor(255, 230, 200, 255);
            renderText.SetBgColor(100, 0, 0, 255);
            renderText.RenderText(x, y, text, 0, 0, kAlignCentre);
        });
}

std::size_t QueuedObjectDescriptions()
{
    return Queue().size();
}

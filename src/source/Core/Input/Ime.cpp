#include "Core/Input/Ime.h"

int g_bIMEBlock = 0;
int g_dwBKConv = 0;
int g_dwBKSent = 0;

namespace Input::IME {
namespace {

CompositionWindowHook s_compositionWindowHook = nullptr;

}  // namespace

void CheckStatus(bool /*flag*/, int /*mode*/)
{
}

void SetCompositionWindow(float x, float y)
{
    if (s_compositionWindowHook)
        s_compositionWindowHook(x, y);
}

void SetCompositionWindowHook(CompositionWindowHook hook)
{
    s_compositionWindowHook = hook;
}

}  // namespace Input::IME

void SaveIMEStatus()
{
    g_dwBKConv = 0;
    g_dwBKSent = 0;
}

void RestoreIMEStatus()
{
}

#include "UI/Social/Social.h"

int g_dwMouseUseUIID = 0;

namespace UI::Social {
namespace {

int g_resets = 0;

}  // namespace

void Reset()
{
    ++g_resets;
}

int ResetCount()
{
    return g_resets;
}

}  // namespace UI::Social

#include "UI/Inventory/CursorItemLayer.h"

namespace UI::Items {
namespace {

int g_releases = 0;

}  // namespace

void ReleaseCursorItemLayer()
{
    ++g_releases;
}

int CursorItemLayerReleases()
{
    return g_releases;
}

}  // namespace UI::Items

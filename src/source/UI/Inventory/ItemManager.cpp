#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {
namespace {

CItemMng* g_live = nullptr;

}  // namespace

CItemMng::CItemMng()
{
    g_live = this;
}

CItemMng::~CItemMng()
{
    if (g_live == this)
        g_live = nullptr;
}

CItemMng* CItemMng::Live()
{
    return g_live;
}

}  // namespace vaar::ui::window

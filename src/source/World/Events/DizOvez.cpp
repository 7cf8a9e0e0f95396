#include "World/Events/DizOvez.h"

namespace M34DizOvez1st {
namespace {

int g_resets = 0;

}  // namespace

void DizOvezMVPInit()
{
    ++g_resets;
}

int MVPInitCount()
{
    return g_resets;
}

}  // namespace M34DizOvez1st

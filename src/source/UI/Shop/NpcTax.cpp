#include "UI/Shop/NpcTax.h"

namespace UI::Shop {
namespace {

int s_taxRate = 0;

}  // namespace

void SetNpcTaxRate(int rate)
{
    s_taxRate = rate;
}

int NpcTaxRate()
{
    return s_taxRate;
}

}  // namespace UI::Shop

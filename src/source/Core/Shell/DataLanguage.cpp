#include "Core/Shell/DataLanguage.h"

std::wstring g_strSelectedML{Core::kDefaultDataLanguage};

namespace Core {

std::wstring ChooseDataLanguage(std::wstring_view configured)
{
    if (configured.empty() || configured.size() > 3)
        return std::wstring(kDefaultDataLanguage);
    for (wchar_t c : configured) {
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')))
            return std::wstring(kDefaultDataLanguage);
    }
    return std::wstring(configured);
}

}  // namespace Core

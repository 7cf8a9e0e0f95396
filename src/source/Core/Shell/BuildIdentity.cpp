#include "Core/Shell/BuildIdentity.h"

namespace vaar::version::detail {
extern const char kBuildId[];
}

std::wstring m_ExeVersion = [] {
    std::wstring wide;
    for (char c : std::string_view(VAAR_VERSION_NAME))
        wide.push_back(static_cast<wchar_t>(c));
    return wide;
}();

namespace vaar::version {

std::string_view CompiledBuildId()
{
    return detail::kBuildId;
}

std::string_view VersionName()
{
    return VAAR_VERSION_NAME;
}

int VersionCode()
{
    return VAAR_VERSION_CODE;
}

}  // namespace vaar::version

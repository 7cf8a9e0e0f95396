#include "Client/ProtectedLogins.h"

#include "Core/Platform/Protected/SettingsStore.h"

namespace vaar::client {

bool ProtectedLogins::Available() const
{
    return Core::Platform::Protected::SharedSettingsStore().Available();
}

std::string ProtectedLogins::Protect(std::string_view plain)
{
    return Core::Platform::Protected::SharedSettingsStore().Protect(plain).value_or(std::string());
}

std::optional<std::string> ProtectedLogins::Unprotect(std::string_view stored)
{
    return Core::Platform::Protected::SharedSettingsStore().Unprotect(stored);
}

}  // namespace vaar::client

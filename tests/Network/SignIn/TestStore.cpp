#include "TestStore.h"

#include "Support/TempFolder.h"

namespace vaar::test {

const Core::Platform::Protected::SettingsStore& SignInTestStore()
{
    static TempFolder folder("vaar-signin-store");
    static const auto store = Core::Platform::Protected::SettingsStore::Open(folder.Path(), folder.Path() / "none");
    return store;
}

}  // namespace vaar::test

#pragma once
// One protected settings store over a temporary folder for the sign-in tests
// (opening a store derives its key, which takes a noticeable moment).

#include "Core/Platform/Protected/SettingsStore.h"

namespace vaar::test {

[[nodiscard]] const Core::Platform::Protected::SettingsStore& SignInTestStore();

}  // namespace vaar::test

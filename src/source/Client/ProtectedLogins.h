#pragma once
// The remembered login's protection: the platform's protected settings
// store, opened only when a login is first read or written (deriving its key
// takes a noticeable moment).

#include "Data/Config/ProtectedSettings.h"

namespace vaar::client {

class ProtectedLogins final : public IProtectedSettings {
public:
    [[nodiscard]] bool Available() const override;
    [[nodiscard]] std::string Protect(std::string_view plain) override;
    [[nodiscard]] std::optional<std::string> Unprotect(std::string_view stored) override;
};

}  // namespace vaar::client

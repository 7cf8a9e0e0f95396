#pragma once
// What the configuration needs of the protected settings store: turning a
// secret into a text that may sit in config.ini, and back.
//
// The platform layer implements it (AES-GCM with a machine-bound key); tests
// pass a double. Implementations never log the secrets they handle.

#include <optional>
#include <string>
#include <string_view>

class IProtectedSettings {
public:
    virtual ~IProtectedSettings() = default;

    /// False when this machine cannot protect secrets; saved logins are then
    /// not offered.
    [[nodiscard]] virtual bool Available() const = 0;

    /// The protected, printable form of `plain`; empty when protection
    /// failed.
    [[nodiscard]] virtual std::string Protect(std::string_view plain) = 0;

    /// The secret back; none when `stored` does not decrypt (tampered, from
    /// another machine, or garbage).
    [[nodiscard]] virtual std::optional<std::string> Unprotect(std::string_view stored) = 0;
};

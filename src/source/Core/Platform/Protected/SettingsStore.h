#pragma once
// The protected settings store: keeps small secrets (a remembered account
// name and password) in a form that only this installation on this machine
// can read back.
//
// Workflow: open a store over the user folder once (or use
// SharedSettingsStore()), ask Available(), turn a secret into storable text
// with Protect() and write that text wherever settings live (config.ini);
// later give the text to Unprotect(). A value that does not read back (made
// on another machine or installation, altered, truncated, not base64) is
// treated as absent: Unprotect() returns none and logs one warning on the
// `platform` channel without the value.
//
// Values are sealed with AES-256-GCM under a key derived with
// PBKDF2-HMAC-SHA256 from the machine identity (see MachineIdentity.h) and a
// random salt kept in the user folder. A stored value is the base64 text of salt, nonce, ciphertext and
// tag, in that order.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Platform/Protected/MachineIdentity.h"

namespace Core::Platform::Protected {

inline constexpr std::string_view kSaltFileName = "protected-settings.salt";
inline constexpr std::uint32_t kKeyIterations = 210000;
inline constexpr std::size_t kSaltBytes = 16;
inline constexpr std::size_t kNonceBytes = 12;
inline constexpr std::size_t kTagBytes = 16;
/// Longer secrets are refused; settings secrets are a few dozen bytes.
inline constexpr std::size_t kMaxSecretBytes = 64 * 1024;

class SettingsStore {
public:
    /// A store that is not available: protects and reads back nothing.
    SettingsStore();
    ~SettingsStore();  // wipes the key
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens the store of `userFolder`, making its salt (and, without a
    /// usable `systemMachineIdFile`, its machine identity) on first use, and
    /// derives the key (a noticeable fraction of a second). Unavailable, with
    /// one line on `platform`, when the folder is empty or its files cannot
    /// be read or written, or the key cannot be derived.
    [[nodiscard]] static SettingsStore Open(const std::filesystem::path& userFolder,
                                            const std::filesystem::path& systemMachineIdFile = kSystemMachineIdPath);

    /// True when Protect and Unprotect can work.
    [[nodiscard]] bool Available() const { return m_key != nullptr; }

    /// The storable text (base64, never empty) of a UTF-8 `secret`; an empty
    /// secret gives a value that reads back as empty. None when the store is
    /// unavailable, the secret is longer than kMaxSecretBytes or encryption
    /// fails. Each call uses a fresh nonce, so equal secrets give different
    /// texts. Safe from any thread.
    [[nodiscard]] std::optional<std::string> Protect(std::string_view secret) const;

    /// The secret held in `stored`; none when the store is unavailable, the
    /// text is empty (nothing stored) or the value does not read back (one
    /// warning on `platform`, without the value). Safe from any thread.
    [[nodiscard]] std::optional<std::string> Unprotect(std::string_view stored) const;

private:
    struct Key;
    explicit SettingsStore(std::unique_ptr<Key> key);

    std::unique_ptr<Key> m_key;
};

/// The store over Core::Platform::UserFolder() and the system machine id,
/// opened on the first call (from any thread); the same store afterwards.
[[nodiscard]] const SettingsStore& SharedSettingsStore();

}  // namespace Core::Platform::Protected

#include "Core/Platform/Protected/SettingsStore.h"

#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/Folders.h"
#include "Core/Platform/Protected/Crypto.h"
#include "Core/Platform/Protected/Internal/Base64.h"
#include "Core/Platform/Protected/Internal/KeyFile.h"
#include "Core/Utilities/Log/Log.h"

namespace Core::Platform::Protected {

struct SettingsStore::Key {
    std::array<std::uint8_t, 32> bytes{};
    std::array<std::uint8_t, kSaltBytes> salt{};

    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

namespace {

// Binds both the derived key and every value to this use, so that neither
// the machine id nor a value can be replayed from another context.
constexpr std::string_view kKeyLabel = "VaarCindral protected settings key\n";
constexpr std::string_view kValueLabel = "VaarCindral protected setting v1";

constexpr std::size_t kOverheadBytes = kSaltBytes + kNonceBytes + kTagBytes;
constexpr std::size_t kMaxStoredTextBytes = 4 * ((kMaxSecretBytes + kOverheadBytes + 2) / 3);

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool DeriveKey(const MachineIdentity& identity, std::array<std::uint8_t, 32>& out,
               const std::array<std::uint8_t, kSaltBytes>& salt)
{
    std::string password;
    password.reserve(kKeyLabel.size() + identity.value.size());
    password.append(kKeyLabel).append(identity.value);
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                     static_cast<int>(salt.size()), static_cast<int>(kKeyIterations), EVP_sha256(),
                                     static_cast<int>(out.size()), out.data());
    OPENSSL_cleanse(password.data(), password.size());
    return ok == 1;
}

void WarnUnreadable(std::string_view why)
{
    SPDLOG_LOGGER_WARN(vaar::log::Get("platform"), "Protected setting {}; treated as absent", why);
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::SettingsStore(std::unique_ptr<Key> key) : m_key(std::move(key)) {}
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

SettingsStore SettingsStore::Open(const std::filesystem::path& userFolder,
                                  const std::filesystem::path& systemMachineIdFile)
{
    auto log = vaar::log::Get("platform");
    if (userFolder.empty()) {
        SPDLOG_LOGGER_WARN(log, "Protected settings are not available: there is no user folder");
        return {};
    }
    const auto identity = FindMachineIdentity(systemMachineIdFile, userFolder);
    if (!identity) {
        SPDLOG_LOGGER_WARN(log, "Protected settings are not available: no machine identity in {} or {}",
                           systemMachineIdFile.string(), userFolder.string());
        return {};
    }
    const auto salt = Internal::ReadOrCreateKeyFile(userFolder / kSaltFileName, kSaltBytes, "protected settings salt");
    if (!salt) {
        SPDLOG_LOGGER_WARN(log, "Protected settings are not available: no salt in {}", userFolder.string());
        return {};
    }
    auto key = std::make_unique<Key>();
    std::memcpy(key->salt.data(), salt->data(), key->salt.size());
    if (!DeriveKey(*identity, key->bytes, key->salt)) {
        SPDLOG_LOGGER_WARN(log, "Protected settings are not available: the key could not be derived");
        return {};
    }
    SPDLOG_LOGGER_INFO(log, "Protected settings ready in {} (machine identity from {})", userFolder.string(),
                       identity->source == IdentitySource::System ? systemMachineIdFile.string()
                                                                  : std::string(kIdentityFileName));
    return SettingsStore(std::move(key));
}

std::optional<std::string> SettingsStore::Protect(std::string_view secret) const
{
    if (!m_key || secret.size() > kMaxSecretBytes)
        return std::nullopt;
    std::vector<std::uint8_t> value(kOverheadBytes + secret.size());
    std::uint8_t* const salt = value.data();
    std::uint8_t* const nonce = salt + kSaltBytes;
    std::uint8_t* const cipherText = nonce + kNonceBytes;
    std::uint8_t* const tag = cipherText + secret.size();
    std::memcpy(salt, m_key->salt.data(), kSaltBytes);
    if (!vaar::crypto::FillRandom(nonce, kNonceBytes))
        return std::nullopt;

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, m_key->bytes.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(kValueLabel), static_cast<int>(kValueLabel.size())) != 1)
        return std::nullopt;
    if (!secret.empty() &&
        (EVP_EncryptUpdate(context.get(), cipherText, &length, Bytes(secret), static_cast<int>(secret.size())) != 1 ||
         static_cast<std::size_t>(length) != secret.size()))
        return std::nullopt;
    if (EVP_EncryptFinal_ex(context.get(), cipherText + secret.size(), &length) != 1 || length != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) != 1)
        return std::nullopt;
    std::string text = Internal::EncodeBase64(value);
    if (text.empty())
        return std::nullopt;
    return text;
}

std::optional<std::string> SettingsStore::Unprotect(std::string_view stored) const
{
    if (!m_key || stored.empty())
        return std::nullopt;
    if (stored.size() > kMaxStoredTextBytes) {
        WarnUnreadable("is longer than any protected value");
        return std::nullopt;
    }
    const auto value = Internal::DecodeBase64(stored);
    if (!value) {
        WarnUnreadable("is not in protected form");
        return std::nullopt;
    }
    if (value->size() < kOverheadBytes) {
        WarnUnreadable("is too short to be a protected value");
        return std::nullopt;
    }
    const std::uint8_t* const salt = value->data();
    const std::uint8_t* const nonce = salt + kSaltBytes;
    const std::uint8_t* const cipherText = nonce + kNonceBytes;
    const std::size_t secretSize = value->size() - kOverheadBytes;
    const std::uint8_t* const tag = cipherText + secretSize;
    if (CRYPTO_memcmp(salt, m_key->salt.data(), kSaltBytes) != 0) {
        WarnUnreadable("was protected by another installation");
        return std::nullopt;
    }

    std::string secret(secretSize, '\0');
    CipherContext context(EVP_CIPHER_CTX_new());
    std::array<std::uint8_t, kTagBytes> expectedTag{};
    std::memcpy(expectedTag.data(), tag, kTagBytes);
    int length = 0;
    bool ok = context &&
              EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) == 1 &&
              EVP_DecryptInit_ex(context.get(), nullptr, nullptr, m_key->bytes.data(), nonce) == 1 &&
              EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(kValueLabel),
                                static_cast<int>(kValueLabel.size())) == 1;
    if (ok && secretSize != 0) {
        ok = EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(secret.data()), &length, cipherText,
                               static_cast<int>(secretSize)) == 1 &&
             static_cast<std::size_t>(length) == secretSize;
    }
    ok = ok &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), expectedTag.data()) == 1;
    // The tag check happens here: until it passes, the plaintext is not trusted.
    unsigned char tail[16];
    ok = ok && EVP_DecryptFinal_ex(context.get(), tail, &length) == 1;
    if (!ok) {
        OPENSSL_cleanse(secret.data(), secret.size());
        WarnUnreadable("does not read back on this machine (another machine's key, or altered)");
        return std::nullopt;
    }
    return secret;
}

const SettingsStore& SharedSettingsStore()
{
    static const SettingsStore store = SettingsStore::Open(Core::Platform::UserFolder());
    return store;
}

}  // namespace Core::Platform::Protected

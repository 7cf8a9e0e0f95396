#include "Network/SignIn/WebApi.h"

#include <cstring>
#include <mutex>

#include <string.h>

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Network/SignIn/SecretText.h"

namespace vaar::net::loginticket {
namespace {

std::once_flag g_curlStarted;

size_t Append(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<std::string*>(target);
    const size_t bytes = size * count;
    if (bytes > kMaxAnswerBytes - body->size() || body->size() > kMaxAnswerBytes)
        return 0;  // libcurl ends the transfer with a write error
    body->append(data, bytes);
    return bytes;
}

std::string JoinBase(std::string_view apiBase, std::string_view family, std::string_view path)
{
    while (!apiBase.empty() && apiBase.back() == '/')
        apiBase.remove_suffix(1);
    std::string url;
    url.reserve(apiBase.size() + family.size() + path.size());
    url.append(apiBase).append(family).append(path);
    return url;
}

}  // namespace

PostResult PostJson(const std::string& url, const std::string& body, std::string_view bearerToken)
{
    std::call_once(g_curlStarted, [] { curl_global_init(CURL_GLOBAL_ALL); });

    PostResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return result;

    std::string authorization;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: application/json");
    if (!bearerToken.empty()) {
        authorization.reserve(22 + bearerToken.size());
        authorization.append("Authorization: Bearer ").append(bearerToken);
        headers = curl_slist_append(headers, authorization.c_str());
    }

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.responseBody);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Peer and host verification stay at libcurl's defaults (on), with the
    // CA bundle that the system's libcurl was built with.

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "auth request failed: curl {} ({})", static_cast<int>(code),
                           curl_easy_strerror(code));
        result.httpStatus = 0;
        Wipe(result.responseBody);
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.httpStatus = status;
    }

    curl_easy_cleanup(curl);
    // The header list holds its own copy of the bearer line.
    for (curl_slist* node = headers; node != nullptr; node = node->next) {
        if (node->data != nullptr)
            explicit_bzero(node->data, std::strlen(node->data));
    }
    curl_slist_free_all(headers);
    Wipe(authorization);
    return result;
}

bool ShouldRetryAuthRequest(long httpStatus, int attempt)
{
    return httpStatus == 0 && attempt < kMaxAuthAttempts;
}

std::string BuildAuthApiUrl(std::string_view apiBase, std::string_view path)
{
    return JoinBase(apiBase, "/api/auth/google", path);
}

std::string BuildClassicApiUrl(std::string_view apiBase, std::string_view path)
{
    return JoinBase(apiBase, "/api/auth/classic", path);
}

}  // namespace vaar::net::loginticket

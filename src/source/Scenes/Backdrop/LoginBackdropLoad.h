#pragma once
// Brings one set of backdrop images into the bitmap table without blocking a
// frame: asks whether the set's files are there, retries a missing set with
// growing waits (BrowserAssetRetry), decodes it once it is there, reloads it
// when a slot is taken by another image, and gives up after a fixed number
// of failures. A set that was given up is not drawn; the screen keeps its
// clear colour. Every decision is told in one log line through `say`.
//
// The class knows nothing about images: the hooks do the work. Every hook
// must be set. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Assets/BrowserAssetRetry.h"

namespace vaar::scenes {

class LoginBackdropLoad {
public:
    /// What the load asks of its owner.
    struct Ports {
        std::function<bool()> paused;                           ///< true: Poll does nothing
        std::function<assets::BrowserAssetState()> request;   ///< asks for the files; their state
        std::function<void()> forget;                           ///< before a repeated request
        std::function<bool()> decode;                           ///< loads the images; all loaded
        std::function<void(const std::string&)> say;            ///< one log line
        std::string_view name;   ///< the set's name in log lines; empty: "login backdrop"
        std::string_view files;  ///< the set's file pattern in log lines; empty: the login pictures
    };

    /// 0 loading, 1 up (images in their slots), 2 given up (final).
    enum Phase : int { kLoading = 0, kUp = 1, kGivenUp = 2 };

    explicit LoginBackdropLoad(Ports ports);
    ~LoginBackdropLoad();
    LoginBackdropLoad(const LoginBackdropLoad&) = delete;
    LoginBackdropLoad& operator=(const LoginBackdropLoad&) = delete;

    /// The set's file pattern for log lines.
    [[nodiscard]] std::string Files() const;
    /// The set's name followed by " -- ".
    [[nodiscard]] std::string Prefix() const;

    /// Advances the load by one step; the phase after it.
    int Poll();
    /// A drawer found one of the set's slots holding another image: reload
    /// (at most three times), then give up.
    void TextureLost();

    [[nodiscard]] int phase() const { return m_phase; }
    [[nodiscard]] int reloads() const { return m_reloads; }
    [[nodiscard]] const assets::BrowserAssetRetry& retry() const { return m_retry; }

private:
    std::function<bool()> m_paused;
    std::function<assets::BrowserAssetState()> m_request;
    std::function<void()> m_forget;
    std::function<bool()> m_decode;
    std::function<void(const std::string&)> m_say;
    std::string_view m_name;
    std::string_view m_files;
    assets::BrowserAssetRetry m_retry;
    int m_phase = kLoading;
    bool m_requested = false;
    int m_reloads = 0;
};

}  // namespace vaar::scenes

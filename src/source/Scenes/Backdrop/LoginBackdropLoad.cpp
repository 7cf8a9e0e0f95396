#include "Scenes/Backdrop/LoginBackdropLoad.h"

#include <utility>

namespace vaar::scenes {
namespace {

constexpr std::string_view kDefaultName = "login backdrop";
constexpr std::string_view kDefaultFiles = "browser/LoginBackground{0,1}.OZJ";
constexpr int kMaxReloads = 3;

}  // namespace

LoginBackdropLoad::LoginBackdropLoad(Ports ports)
    : m_paused(std::move(ports.paused)),
      m_request(std::move(ports.request)),
      m_forget(std::move(ports.forget)),
      m_decode(std::move(ports.decode)),
      m_say(std::move(ports.say)),
      m_name(ports.name),
      m_files(ports.files)
{
}

LoginBackdropLoad::~LoginBackdropLoad() = default;

std::string LoginBackdropLoad::Files() const
{
    return std::string(m_files.empty() ? kDefaultFiles : m_files);
}

std::string LoginBackdropLoad::Prefix() const
{
    return std::string(m_name.empty() ? kDefaultName : m_name) + " -- ";
}

int LoginBackdropLoad::Poll()
{
    if (m_phase != kLoading)
        return m_phase;
    if (m_paused())
        return m_phase;
    const assets::BrowserAssetState state = m_requested ? m_request() : assets::BrowserAssetState::Unknown;
    switch (m_retry.Poll(state)) {
    case assets::BrowserAssetAction::Wait:
        return m_phase;
    case assets::BrowserAssetAction::GiveUp:
        m_say(Prefix() + Files() + " did not arrive after " + std::to_string(m_retry.attempts) +
              " attempts; the title and the login go on over the clear colour");
        m_phase = kGivenUp;
        return m_phase;
    case assets::BrowserAssetAction::RequestNow:
        if (m_requested) {
            m_say(Prefix() + Files() + " did not arrive; attempt " + std::to_string(m_retry.attempts) + " of " +
                  std::to_string(assets::kBrowserAssetMaxAttempts));
            m_forget();
        }
        m_requested = true;
        (void)m_request();
        return m_phase;
    case assets::BrowserAssetAction::Present:
        break;
    }
    if (m_decode()) {
        m_phase = kUp;
        return m_phase;
    }
    m_say(Prefix() + Files() + " arrived and did not decode; going on over the clear colour");
    m_phase = kGivenUp;
    return m_phase;
}

void LoginBackdropLoad::TextureLost()
{
    if (m_phase != kUp)
        return;
    if (m_reloads < kMaxReloads) {
        ++m_reloads;
        m_say(Prefix() + "its bitmap slot no longer holds it; loading it again");
        m_phase = kLoading;
        return;
    }
    m_say(Prefix() + "its bitmap slot was taken again after " + std::to_string(m_reloads) +
          " reloads; going on over the clear colour");
    m_phase = kGivenUp;
}

}  // namespace vaar::scenes

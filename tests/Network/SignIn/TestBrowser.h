#pragma once
// A test browser: follows the hand-off page address the sign-in opened to
// the client's loopback listener, as the web site would send it there.

#include <string>

namespace vaar::test {

struct HandoffPage {
    int port = 0;
    std::string state;
    std::string challenge;
};

/// The query values of a hand-off page address.
[[nodiscard]] HandoffPage ReadHandoffPage(const std::string& url);

/// Sends `request` to 127.0.0.1:`port` and returns the whole answer (empty
/// when the connection failed).
[[nodiscard]] std::string BrowserRequest(int port, const std::string& request);

}  // namespace vaar::test

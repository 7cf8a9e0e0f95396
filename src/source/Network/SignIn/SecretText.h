#pragma once
// Wiping secrets held in strings: passwords, session and device tokens,
// login tickets, the PKCE verifier, the callback code and the request and
// answer bodies that carry one. Safe from any thread on its own string.

#include <string>

namespace vaar::net::loginticket {

/// Overwrites the string's whole storage (its capacity, the inline buffer of
/// a short string included) with zero bytes, then empties it.
void Wipe(std::string& secret);

}  // namespace vaar::net::loginticket

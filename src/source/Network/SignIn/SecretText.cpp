#include "Network/SignIn/SecretText.h"

#include <string.h>

namespace vaar::net::loginticket {

void Wipe(std::string& secret)
{
    // capacity() excludes the terminator's byte; the storage holds one more.
    explicit_bzero(secret.data(), secret.capacity() + 1);
    secret.clear();
}

}  // namespace vaar::net::loginticket

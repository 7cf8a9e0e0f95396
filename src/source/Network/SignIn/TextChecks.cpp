#include "Network/SignIn/TextChecks.h"

namespace vaar::net::loginticket {
namespace {

bool IsBase64UrlChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsVisibleAscii(unsigned char c)
{
    return c >= 33 && c <= 126;
}

}  // namespace

bool IsBase64UrlText(std::string_view text, std::size_t minLength, std::size_t maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (const char c : text) {
        if (!IsBase64UrlChar(c))
            return false;
    }
    return true;
}

bool IsValidTicketLoginName(std::string_view name)
{
    if (name.empty() || name.size() > kTicketLoginNameMax)
        return false;
    for (const char c : name) {
        if (!IsVisibleAscii(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool IsValidDeviceToken(std::string_view token)
{
    return IsBase64UrlText(token, kDeviceTokenLength, kDeviceTokenLength);
}

bool IsLoginTicketText(std::string_view ticket)
{
    return IsBase64UrlText(ticket, kLoginTicketLength, kLoginTicketLength);
}

}  // namespace vaar::net::loginticket

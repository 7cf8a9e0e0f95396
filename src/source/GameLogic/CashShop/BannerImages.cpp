#include "GameLogic/CashShop/BannerImages.h"

#include <array>
#include <utility>

namespace GameShop::Banner {

namespace {

constexpr std::size_t kExtension = 4;

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::string ShippedImageName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPacked{
        {{".jpg", ".OZJ"}, {".tga", ".OZT"}, {".bmp", ".OZB"}}};
    if (name.size() > kExtension) {
        const std::string_view extension = name.substr(name.size() - kExtension);
        for (const auto& [plain, packed] : kPacked) {
            if (SameIgnoringAsciiCase(extension, plain))
                return std::string(name.substr(0, name.size() - kExtension)) + std::string(packed);
        }
    }
    return std::string(name);
}

}  // namespace GameShop::Banner

#pragma once
// Names of the cash shop's banner pictures as they are stored: the shipped
// files keep the packed picture extensions.

#include <string>
#include <string_view>

namespace GameShop::Banner {

/// A name longer than four characters ending in ".jpg", ".tga" or ".bmp"
/// (any ASCII case) gets ".OZJ", ".OZT" or ".OZB" instead; others unchanged.
[[nodiscard]] std::string ShippedImageName(std::string_view name);

}  // namespace GameShop::Banner

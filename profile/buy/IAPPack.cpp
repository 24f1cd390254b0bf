#include "profile/buy/IAPPack.h"

#include <charconv>

std::string IAPPack::DefaultPrice() const {
    // The shortest text that reads back as the same float, as the invariant number form gives it.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, defaul_USD);
    return std::string(text, result.ptr) + "$";
}

/*
 * Looks a product up by its catalogue id: coin packs in a fixed table, offers and buckets by text
 * inside the id. An offer's price is read out of its id, and its coins follow from that price.
 */
#include "services/purchase/Products.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/StringExtension.h"

namespace Products {
namespace {

constexpr double kCentsPerDollar = 100;
constexpr double kOfferCoinsPerDollar = 25'000;

/// Takes the text up to the next underscore off the front of `rest`.
std::string_view TakeField(std::string_view& rest) {
    const std::string_view field = rest.substr(0, rest.find('_'));
    // The last field has no underscore after it, so its size plus one would run past the end;
    // `min` then just empties `rest`.
    rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    return field;
}

}  // namespace

const CoinPack* FindCoinPack(std::string_view productID) {
    const auto pack = std::ranges::find(kCoinPacks, productID, &CoinPack::id);
    return pack == kCoinPacks.end() ? nullptr : &*pack;
}

bool IsOffer(std::string_view productID) {
    return productID.find("liveops_") != std::string_view::npos;
}

bool IsBucket(std::string_view productID) {
    return productID.find("bucket") != std::string_view::npos;
}

std::optional<double> OfferPrice(std::string_view productID) {
    TakeField(productID);
    const std::string_view dollars = TakeField(productID);
    const std::string_view cents = TakeField(productID);
    // The digits are joined and read as cents: "liveops_4_99" gives "499", and so 4.99. An id
    // without a third field leaves `cents` empty and has no price.
    const std::optional<int> total = StringExtension::TryInt(std::string(dollars).append(cents));
    if (cents.empty() || !total || *total < 0) return std::nullopt;
    return *total / kCentsPerDollar;
}

double OfferBaseCoins(double price) {
    // A price of 4.99 rounds to 5 and gives 125,000 coins.
    return std::nearbyint(price) * kOfferCoinsPerDollar;
}

}  // namespace Products

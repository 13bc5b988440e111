#pragma once

#include <array>
#include <optional>
#include <string_view>

/// What a catalogue id stands for.
namespace Products {

struct CoinPack {
    std::string_view id;
    double coins;
    /// The pack's name and its price in dollars, as analytics know them.
    std::string_view trackingName;
    double revenue;
};

inline constexpr std::array<CoinPack, 6> kCoinPacks{{
    {"pack1", 62'500, "62500 Coin Pack", 1.99},
    {"pack2", 250'000, "250000Coin Pack", 4.99},
    {"pack3", 625'000, "625000 Coin Pack", 9.99},
    {"pack4", 1'500'000, "1500000 Coin Pack", 19.99},
    {"pack5", 5'000'000, "5000000 Coin Pack", 49.99},
    {"pack6", 18'750'000, "18750000 Coin Pack", 99.99},
}};

/// Null for any other product.
const CoinPack* FindCoinPack(std::string_view productID);
bool IsOffer(std::string_view productID);
bool IsBucket(std::string_view productID);

/// The dollars in an offer's id: "liveops_4_99" costs 4.99. Nothing for an id that names no price.
std::optional<double> OfferPrice(std::string_view productID);
/// An offer's coins before its bonus: 25,000 for each dollar, a half dollar rounding to the even neighbour.
double OfferBaseCoins(double price);

}  // namespace Products

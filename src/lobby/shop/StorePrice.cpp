/*
 * Asks the store for prices and turns an unready store, an empty id or an unknown product into an
 * empty result, so that callers can keep the text they have.
 */
#include "lobby/shop/StorePrice.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "services/ORV.h"

std::optional<std::string> StorePrice(const std::string& productID) {
    if (!ORV::purchase().isReady || productID.empty()) return std::nullopt;
    // Only `std::invalid_argument` is handled; other exceptions pass on to the caller.
    try {
        return ORV::purchase().GetPurchaseProduct(productID).priceWithCurrency;
    } catch (const std::invalid_argument& notFound) {
        engine::Log::Error("{}", notFound.what());
        return std::nullopt;
    }
}

void ShowStorePrice(const std::string& productID, const std::vector<engine::Text*>& texts) {
    const auto price = StorePrice(productID);
    if (!price) return;
    for (engine::Text* text : texts) text->text = *price;
}

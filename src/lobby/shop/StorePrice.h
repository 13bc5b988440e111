#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Text.h"

/// A product's price as the store words it. Nothing until the store is ready, nor for a product that it does not sell,
/// which is logged.
std::optional<std::string> StorePrice(const std::string& productID);

/// Leaves the texts as they are while there is no such price.
void ShowStorePrice(const std::string& productID, const std::vector<engine::Text*>& texts);

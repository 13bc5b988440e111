#include "lobby/bucket/GoldenBucketSettings.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace {

template <class Number>
bool Read(const nlohmann::json& record, const char* name, Number& field, double least = 0) {
    const nlohmann::json value = record.value(name, nlohmann::json(0));
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    if (number < least || number > std::numeric_limits<Number>::max()) return false;
    field = static_cast<Number>(number);
    return true;
}

}  // namespace

std::optional<GoldenBucketSettings> GoldenBucketSettings::FromJson(std::string_view text) {
    const auto record = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    GoldenBucketSettings settings;
    const bool sound =
        record.is_object() && Read(record, "shopPosition", settings.shopPosition, std::numeric_limits<int>::min()) &&
        Read(record, "smallBucketMaxValue", settings.smallBucketMaxValue) &&
        Read(record, "mediumBucketMaxValue", settings.mediumBucketMaxValue) &&
        Read(record, "bigBucketMaxValue", settings.bigBucketMaxValue) && Read(record, "minValue", settings.minValue) &&
        Read(record, "fillRateMax", settings.fillRateMax) && Read(record, "fillRateMin", settings.fillRateMin);
    return sound ? std::optional(settings) : std::nullopt;
}

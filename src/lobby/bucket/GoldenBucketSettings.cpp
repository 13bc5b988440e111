/*
 * Builds the bucket's settings from a JSON text, all or nothing. Each member is checked by `Read`
 * before it is stored, and a single bad one gives an empty result, on which
 * `BucketHandler::ApplySettings` keeps the settings it had.
 */
#include "lobby/bucket/GoldenBucketSettings.h"

#include <limits>

#include "online/JsonMembers.h"

namespace {

/// A missing member reads as 0.
template <class Number>
bool Read(const json_members::Json& record, const char* name, Number& field, double least = 0) {
    // An absent member overwrites the field's initial value with 0 and does not keep it.
    const std::optional<double> number = record.contains(name) ? json_members::Number(record, name) : 0.0;
    // Checked before the cast, as converting a double that the target type cannot hold is
    // undefined. A fraction is dropped for an integer field: 1.9 becomes 1.
    if (!number || *number < least || *number > std::numeric_limits<Number>::max()) return false;
    field = static_cast<Number>(*number);
    return true;
}

}  // namespace

std::optional<GoldenBucketSettings> GoldenBucketSettings::FromJson(std::string_view text) {
    const json_members::Json record = json_members::Parse(text);
    GoldenBucketSettings settings;
    // Only `shopPosition` may be negative, as `BucketHandler::ShopPosition` clamps it on reading.
    const bool sound =
        record.is_object() && Read(record, "shopPosition", settings.shopPosition, std::numeric_limits<int>::min()) &&
        Read(record, "smallBucketMaxValue", settings.smallBucketMaxValue) &&
        Read(record, "mediumBucketMaxValue", settings.mediumBucketMaxValue) &&
        Read(record, "bigBucketMaxValue", settings.bigBucketMaxValue) && Read(record, "minValue", settings.minValue) &&
        Read(record, "fillRateMax", settings.fillRateMax) && Read(record, "fillRateMin", settings.fillRateMin);
    return sound ? std::optional(settings) : std::nullopt;
}

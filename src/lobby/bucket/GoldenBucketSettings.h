#pragma once

#include <optional>
#include <string_view>

/// The golden bucket's tuning, which the backend's title data can replace.
struct GoldenBucketSettings {
    int shopPosition = 0;
    double smallBucketMaxValue = 150'000;
    double mediumBucketMaxValue = 1'000'000;
    double bigBucketMaxValue = 10'000'000;
    /// What an empty bucket holds.
    double minValue = 1000;
    /// The bounds of the share of a spend that goes into the bucket, in percent.
    float fillRateMax = 50;
    float fillRateMin = 4;

    /// A name that the text leaves out is 0. Nothing for a text that is no JSON object, or that gives an amount or a
    /// rate that is negative or no number.
    static std::optional<GoldenBucketSettings> FromJson(std::string_view text);
};

#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/// Picks one of the eight coin pictures for an amount.
class CoinIconIdSelector {
public:
    /// That of the nearest reference amount, the smaller one on a tie; the last is for more than any of them.
    static int GetId(float rewardCoins) {
        if (rewardCoins > kReferences.back()) return kReferences.size();
        const auto distance = [rewardCoins](float reference) { return std::abs(rewardCoins - reference); };
        return static_cast<int>(std::ranges::min_element(kReferences, {}, distance) - kReferences.begin());
    }

private:
    static constexpr std::array<float, 7> kReferences{62'500,    100'000,   250'000,   625'000,
                                                      1'500'000, 5'000'000, 18'750'000};
};

#pragma once

#include <concepts>
#include <span>
#include <utility>

/// Called as `random(min, maxExclusive)`, it answers a random integer of that range.
template <class T>
concept RandomSource = requires(T& random, int bound) {
    { random(bound, bound) } -> std::same_as<int>;
};

/// Swaps each position, from the bottom card up, with a strictly lower one, so that every card leaves its place.
void ShuffleDeck(std::span<int> deck, RandomSource auto&& random) {
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) std::swap(deck[i], deck[random(0, i)]);
}

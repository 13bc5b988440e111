/*
 * Reads every stored setting through a range check, so that callers get a usable number without
 * testing it themselves. A small constant pairs a key with its bounds and its default, and most
 * getters are one read of such a constant; the credit value is kept as text and has a check of its
 * own. Setters write what they are given, and the bounds are applied at the next read.
 */
#include "tables/TableSettings.h"

#include <array>

#include "engine/storage/Settings.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

namespace {

using engine::Settings;

struct RangedSetting {
    const char* key;
    int min;
    int max;
    // A constant that leaves this out falls back to its lowest value, so an unusable bet reads as
    // 1, while the spin speed names 2.
    int fallback = min;

    int Read() const {
        const int value = Settings::GetInt(key, fallback);
        // An outlying value is replaced, not clamped: a stored bet of 9 reads as 1, not as 5.
        return value >= min && value <= max ? value : fallback;
    }
};

constexpr RangedSetting kSpinSpeed{SavedPrefKeys::SELECTED_GAME_SPEED, 1, TableSettings::kMaxSpeed, 2};
constexpr RangedSetting kMultiSpeed{SavedPrefKeys::SELECTED_GAME_SPEED_MULTI, 1, TableSettings::kMaxSpeed};
constexpr RangedSetting kBet{SavedPrefKeys::SELECTED_BET, 1, TableSettings::kMaxBet};
constexpr RangedSetting kLines{SavedPrefKeys::SELECTED_LINES, 1, TableSettings::kMaxLines};
constexpr RangedSetting kTheme{SavedPrefKeys::OPTIONS_COLOR_THEME, 0, TableSettings::kThemeCount - 1};
constexpr RangedSetting kCreditId{SavedPrefKeys::CREDIT_ID, 0, TableSettings::kCreditIdCount - 1};
constexpr RangedSetting kBetIndex{SavedPrefKeys::BET_INDEX, 0, TableSettings::kCreditIdCount - 1};

constexpr std::array kDebugCardKeys{SavedPrefKeys::DEBUG_DEAL_CARD_1, SavedPrefKeys::DEBUG_DEAL_CARD_2,
                                    SavedPrefKeys::DEBUG_DEAL_CARD_3, SavedPrefKeys::DEBUG_DEAL_CARD_4,
                                    SavedPrefKeys::DEBUG_DEAL_CARD_5};

constexpr double kDefaultCreditValue = 5;
constexpr double kMaxCreditValue = 1'000'000;

const RangedSetting& SpeedOf(GameMode table) {
    return table == GameMode::SpinPoker ? kSpinSpeed : kMultiSpeed;
}

void StoreDefault(const RangedSetting& setting) {
    Settings::SetInt(setting.key, setting.Read());
}

}  // namespace

int TableSettings::Speed(GameMode table) {
    return SpeedOf(table).Read();
}

void TableSettings::SetSpeed(GameMode table, int speed) {
    Settings::SetInt(SpeedOf(table).key, speed);
}

int TableSettings::BetPerHand() {
    return kBet.Read();
}

int TableSettings::Lines() {
    return kLines.Read();
}

int TableSettings::Theme() {
    return kTheme.Read();
}

double TableSettings::CreditValue() {
    // Text that does not parse counts as 0, which fails the lower bound below and so yields the
    // default of 5.
    const double coins = StringExtension::TryDouble(Settings::GetString(SavedPrefKeys::CREDIT_VALUE)).value_or(0);
    return coins >= 1 && coins <= kMaxCreditValue ? coins : kDefaultCreditValue;
}

void TableSettings::SetCreditValue(double coins) {
    Settings::SetString(SavedPrefKeys::CREDIT_VALUE, Format::General(coins));
}

int TableSettings::CreditId() {
    return kCreditId.Read();
}

int TableSettings::BetIndex() {
    return kBetIndex.Read();
}

Hand TableSettings::DebugCards() {
    Hand hand;
    // Each card is checked on its own, so the same code can come back twice.
    for (int i = 0; i < cards::kHandSize; ++i) hand[i] = RangedSetting{kDebugCardKeys[i], 0, cards::kJoker}.Read();
    return hand;
}

void TableSettings::SetDebugCards(const Hand& hand) {
    for (int i = 0; i < cards::kHandSize; ++i) Settings::SetInt(kDebugCardKeys[i], hand[i]);
}

void TableSettings::StoreDefaults(GameMode table) {
    StoreDefault(SpeedOf(table));
    // Reading and writing back replaces an unusable value and keeps a good one.
    SetCreditValue(CreditValue());
    StoreDefault(kBet);
    if (table == GameMode::SpinPoker) StoreDefault(kLines);
}

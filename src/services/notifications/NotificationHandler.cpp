/*
 * Holds the texts and delays of the local notifications and turns them into calls on the
 * notification service. A full plan first cancels every id, then schedules the comebacks from the
 * table, then the gift reminder if its bonus is still pending. Each text exists with and without
 * emojis, and the choice is made anew for every notification when it is scheduled.
 */
#include "services/notifications/NotificationHandler.h"

#include "engine/core/Log.h"
#include "services/ORV.h"
#include "services/ServiceHooks.h"
#include "toolkit/EmojiHandler.h"

namespace {

constexpr const char* titleBase = "#1 Redur-Ered + Erid Edevi";
constexpr const char* titleStars = "⭐ #1 Redur-Ered + Erid Edevi ⭐";
constexpr const char* titleTrophys = "🏆 #1 Redur-Ered + Erid Edevi 🏆";

constexpr int kSecondsPerDay = 86'400;

/// Where a text ends in two symbols, a zero-width joiner (U+200D) stands between them.
struct Message {
    // Must differ between all messages, the gift reminder's 0 included, since cancelling goes by
    // id.
    int id;
    const char* emojiTitle;
    const char* plainText;
    const char* emojiText;
    // Counted in whole days from the moment of scheduling. The gift reminder leaves it at 0,
    // because its delay comes from the remaining time of the gift.
    int afterDays = 0;
};

constexpr Message kGiftReminder{0, titleBase, "Claim your FREE Coin Bonus!", "Claim your FREE Coin Bonus! ⏳\u200D🎁"};

constexpr Message kComebacks[] = {
    {1, titleStars, "Come back and play the best Redur-Ered + Erid Edevi game on mobile!",
     "Come back and play the best Redur-Ered + Erid Edevi game on mobile! 🃏\u200D➡", 1},
    {2, titleBase, "Don’t miss out on your free coin Bonus!", "Don’t miss out on your free coin Bonus! ⏳\u200D🎁", 2},
    {3, titleTrophys, "Redur-Ered + Erid Edevi machines - check 'em out!",
     "Redur-Ered + Erid Edevi machines - check 'em out! 📲", 3},
    {4, titleBase, "Your FREE GIFT is ready! Get it before it expires!",
     "Your FREE GIFT is ready! Get it before it expires! 💰", 7},
    {5, titleTrophys, "Jacks or Better, Double Double Bonus Poker, and other favorites. Come join!",
     "Jacks or Better, Double Double Bonus, and other favorites. Come join! 🃏\u200D⭐", 14},
    {6, titleBase, "Haven't seen you in a while at Velmora Cardhall. Get back in the game!",
     "Haven't seen you in a while at Velmora Cardhall. Get back in the game! 😥\u200D➡", 21},
    {7, titleStars, "Last chance: come back now and redeem your free bonus!",
     "Last chance: come back now and redeem your free Bonus! 🤑\u200D💵", 28},
};

// The title and text switch together: where emojis cannot be shown, each message falls back to
// `titleBase` and its plain text, whatever title its table row names.
void Schedule(const Message& message, int delayInSeconds) {
    const bool emoji = EmojiHandler::EmojisShowable();
    ORV::notifications().ScheduleNotification(emoji ? message.emojiTitle : titleBase,
                                              emoji ? message.emojiText : message.plainText, message.id,
                                              delayInSeconds);
}

}  // namespace

void NotificationHandler::ScheduleNotifications() {
    engine::Log::Info("Notification: ScheduleNotifications");
    // Has to finish before the first message is scheduled, because on Android a single cancel
    // drops everything, including what was just planned.
    CancelNotifications();
    // The row with `afterDays` 7, for example, is scheduled 7 * 86,400 = 604,800 seconds from now.
    for (const Message& message : kComebacks) Schedule(message, message.afterDays * kSecondsPerDay);
    ScheduleCoinGiftNotification();
}

void NotificationHandler::CancelNotifications() {
    engine::Log::Info("Notification: CancelNotifications");
    ORV::notifications().CancelNotification(kGiftReminder.id);
    for (const Message& message : kComebacks) ORV::notifications().CancelNotification(message.id);
}

void NotificationHandler::ScheduleCoinGiftNotification() {
    const int remainingSeconds = ServiceHooks::instance->giftRemainingSeconds();
    // Zero or less means the gift can be claimed already, so there is nothing left to remind of.
    if (remainingSeconds > 0) Schedule(kGiftReminder, remainingSeconds);
}

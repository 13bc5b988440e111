/*
 * Fills one box of the merge dialog and switches its parts between a stored save and the offer of
 * a new game.
 */
#include "online/save/SaveGameBox.h"

#include "toolkit/Format.h"

namespace {

// Indexed by the value of FileType, so the order must match that enum.
constexpr const char* kHeadings[] = {"NEW", "LOCAL", "CLOUD"};
constexpr const char* kCoinSprite = "<sprite=0>";
// A balance of 10,000 coins is thus shown as 100.
constexpr double kCoinsPerDollar = 100;

}  // namespace

void SaveGameBox::Setup(FileType fileType, double money, engine::DateTime saveTime, bool recent) {
    const bool isNew = fileType == FileType::NEW;
    headLineText->text = kHeadings[static_cast<int>(fileType)];
    cashLineText->text = kCoinSprite;
    startNewGame->SetActive(isNew);
    if (newGameButton) newGameButton->SetActive(isNew);
    timeStamp->SetActive(!isNew);
    useButton->SetActive(!isNew);
    if (isNew) return;

    cashLineText->text += Format::N2(money / kCoinsPerDollar);
    timeLineText->text = Format::Date(saveTime);
    mostRecent->SetActive(recent);
}

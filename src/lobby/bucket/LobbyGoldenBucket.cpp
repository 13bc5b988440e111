/*
 * Keeps the lobby's bucket in step with `BucketHandler`. `OnEnable` registers `Init` as the
 * watcher for as long as the component is enabled, and also runs it directly for the first
 * drawing.
 */
#include "lobby/bucket/LobbyGoldenBucket.h"

#include "lobby/CoinText.h"
#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"

void LobbyGoldenBucket::OnEnable() {
    BucketHandler::Watch({WhileEnabled(), [this] { Init(); }});
    Init();
}

void LobbyGoldenBucket::Init() {
    bucket->Init();
    goldenBucketButtonText->SetActive(BucketHandler::BucketMaxedOut());
    goldenBucketValueText->text = CoinText(BucketHandler::BucketCoinValue());
}

void LobbyGoldenBucket::OnBucketPressed() {
    PlayClick();
    GoldenBucketMaxedOutPopup::Show();
}

/*
 * Turns offerwall credits into coins while the component is enabled. The closing of the wall leads
 * to `CheckForCredits`, which asks the network for them; credit reports come in through a separate
 * event, whose handler grants the coins through the popup.
 */
#include "lobby/ads/OfferwallHandler.h"

#include "engine/core/Log.h"
#include "lobby/GotCoinsPopup.h"
#include "platform/Services.h"
#include "toolkit/StringExtension.h"

using engine::Log;
using platform::AdNetwork;

void OfferwallHandler::OnEnable() {
    auto& network = platform::Get<AdNetwork>();
    ListenWhileEnabled(network.onOfferwallClosed, &OfferwallHandler::CheckForCredits);
    ListenWhileEnabled(network.onOfferwallAdCredited, &OfferwallHandler::OfferwallAdCreditedEvent);
}

void OfferwallHandler::ShowOfferwall() {
    platform::Get<AdNetwork>().showOfferwall("DefaultOfferWall");
}

void OfferwallHandler::CheckForCredits() {
    Log::Info("OFFERWALL: CheckForCredits...");
    platform::Get<AdNetwork>().getOfferwallCredits();
}

void OfferwallHandler::OfferwallAdCreditedEvent(const AdNetwork::CreditReport& report) {
    const auto earned = report.find("credits");
    const auto total = report.find("totalCredits");
    // A report must hold both keys, although the total is only logged.
    if (earned == report.end() || total == report.end()) return;
    Log::Info("I got OfferwallAdCreditedEvent, current credits = {} totalCredits = {}", earned->second, total->second);

    // Unreadable text counts as 0, and only a positive amount opens the popup: "25" grants 25
    // coins, "abc" grants none.
    const std::int64_t credits = StringExtension::TryInt64(earned->second).value_or(0);
    if (credits > 0) gotCoinsPopup->Grant(static_cast<double>(credits), ChipsEarnedType::WatchedAd);
}

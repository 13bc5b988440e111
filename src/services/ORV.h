/*
 * Forwards to the managers' static instances and keeps no state. Getting a reference starts
 * nothing: ORVConfiguration runs the managers' Init, so a service asked for earlier is not set up
 * yet.
 */
#pragma once

#include "services/PlatformStringManager.h"
#include "services/ads/AdManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/purchase/PurchaseManager.h"

/// The access point to the phone services: `ORV::ads().ShowInterstitialAd()`.
class ORV {
public:
    static Orvalis::Ads::AdManager& ads() { return Orvalis::Ads::AdManager::instance; }
    static Orvalis::Notifications::NotificationManager& notifications() {
        return Orvalis::Notifications::NotificationManager::instance;
    }
    static PlatformStringManager& platformString() { return PlatformStringManager::instance; }
    static Orvalis::Purchase::PurchaseManager& purchase() { return Orvalis::Purchase::PurchaseManager::instance; }
};

#pragma once

#include "app/LaunchOptions.h"
#include "platform/OnlineConfig.h"
#include "platform/backend/PlayFabClientAPI.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/local/DeviceDatabase.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAppleSignIn.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalFacebook.h"
#include "platform/local/LocalGeolocation.h"
#include "platform/local/LocalHaptics.h"
#include "platform/local/LocalInternet.h"
#include "platform/local/LocalKeyStore.h"
#include "platform/local/LocalMessaging.h"
#include "platform/local/LocalNotificationCenter.h"
#include "platform/local/LocalStore.h"
#include "platform/local/backend/BackendConnection.h"

/// The phone that the game sees on a desktop: every stand-in, each provided under its interface.
struct Phone {
    explicit Phone(const LaunchOptions& options);

    /// Throws a clear error when the options name a backend that cannot be used. Creates nothing.
    static void CheckBackend(const LaunchOptions& options);

    platform::local::DeviceDatabase database;
    platform::local::LocalDevice device;

    // Loaded before geolocation and appleRevocation, which take their keys and client id from it.
    platform::OnlineConfig onlineConfig = platform::OnlineConfig::Load();
    platform::local::LocalKeyStore keyStore;
    // Shared by backend and internet, so the pacing chosen in the constructor governs both.
    platform::CurlHttpClient network;
    platform::local::BackendConnection backend;
    // Asks the backend for its address, so the backend must already be built.
    platform::PlayFabClientAPI backendClient{backend, backend.Address()};
    platform::local::LocalInternet internet{network};
    platform::local::LocalGeolocation geolocation;
    platform::local::LocalFacebook facebook{database};
    platform::local::LocalAppleSignIn apple{database};
    platform::local::LocalAppleRevocation appleRevocation{apple, onlineConfig.appleClientId};

    platform::local::LocalStore store{database};
    platform::local::LocalAdNetwork ads{database};
    platform::local::LocalAnalytics analytics{database};
    platform::local::LocalMessaging messaging{database};
    platform::local::LocalNotificationCenter notifications{database};
    platform::local::LocalHaptics haptics{device};
};

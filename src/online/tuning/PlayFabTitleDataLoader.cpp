/*
 * Requests the title data once per call and passes on two of its values, the Apple token and the
 * bucket settings, before reporting the end.
 */
#include "online/tuning/PlayFabTitleDataLoader.h"

#include "engine/core/Log.h"
#include "online/Backend.h"
#include "online/apple/AppleSignInHandler.h"

using engine::Log;

void PlayFabTitleDataLoader::GetTitleData(engine::Callback<> OnFinished) {
    const auto onResult = [OnFinished](const platform::TitleDataResult& title) {
        Log::Info("PlayFab GetTitleData success");
        if (const auto secret = title.Data.find("AppleJWT"); secret != title.Data.end()) {
            AppleSignInHandler::JWT = secret->second;
        }
        if (const auto bucket = title.Data.find("Bucket_Settings"); bucket != title.Data.end()) {
            (*applyBucketSettings)(bucket->second);
        }
        OnFinished();
    };
    // A failure ends like a success, so a caller that waits for `OnFinished` is not held up.
    const auto onError = [OnFinished] {
        Log::Info("PlayFab GetTitleData error");
        OnFinished();
    };
    Log::Info("PlayFab GetTitleData");
    Backend().GetTitleData({}, {engine::wholeRun, onResult}, {engine::wholeRun, onError});
}

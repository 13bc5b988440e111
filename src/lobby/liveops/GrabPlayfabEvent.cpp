/*
 * Reads and deletes single keys of the player's backend data. A deletion reads the key first and
 * sends an update only if it is there. The answers are owned by `wholeRun`, not by a scene's
 * object.
 */
#include "lobby/liveops/GrabPlayfabEvent.h"

using engine::wholeRun;
using platform::UserDataResult;

void GrabPlayfabEvent::GrabEvent(const std::string& key, OnResult onResult, BackendErrorAction onError) {
    const auto onRead = [key, onResult](const UserDataResult& result) {
        const auto record = result.Data.find(key);
        onResult(record == result.Data.end() ? std::string() : record->second.Value);
    };
    Backend().GetUserData({key}, {wholeRun, onRead}, std::move(onError));
}

void GrabPlayfabEvent::DeleteGrabEvent(const std::string& key, engine::Callback<> onSuccess,
                                       BackendErrorAction onError) {
    const auto onRead = [key, onSuccess, onError](const UserDataResult& result) {
        if (!result.Data.contains(key)) return onSuccess();
        // `onError` goes to both the read and this update, so a failure of either step reaches the
        // caller.
        Backend().UpdateUserData({{key, std::nullopt}}, {wholeRun, onSuccess}, onError);
    };
    Backend().GetUserData({key}, {wholeRun, onRead}, onError);
}

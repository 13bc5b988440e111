#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "online/Backend.h"
#include "online/save/SaveDictionary.h"

namespace ZDPlayfab {

/// Carries the local save to the cloud. One upload travels at a time, so that an older save never lands on a newer
/// one, and all requests that come meanwhile share the next. It starts closed.
class UploadQueue : public engine::Owner {
public:
    /// One of the two is called when the upload that serves this request has ended.
    struct Request {
        engine::Callback<> onSuccess;
        BackendErrorAction onFailure;
    };

    void Add(Request request = {});
    /// Whether a request is waiting for its upload to be sent.
    bool IsDue() const { return !waiting_.empty(); }

    bool IsOpen() const { return open_; }
    void Open();
    /// Nothing more is sent until `Open`, not even a save that is being collected.
    void Close();

private:
    void StartNext();
    void Send(const SaveDictionary& save, const std::string& savedTime, std::size_t requests);
    void OnSuccess(const std::string& account, const std::string& savedTime, std::uint32_t version);
    void OnFailure(const platform::BackendError& error);

    bool open_ = false;
    std::vector<Request> waiting_;
    std::vector<Request> travelling_;
    engine::RoutineHandle collecting_;
    engine::RoutineHandle retry_;
};

}  // namespace ZDPlayfab

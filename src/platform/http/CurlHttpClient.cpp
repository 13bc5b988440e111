/*
 * Sends web requests through one libcurl multi handle. Send checks the address and queues a
 * Transfer. Poll, run by the dispatcher, moves the transfers along, notes an outcome on those that
 * have ended, and removes them. Answers leave through Deliver, which posts them to the dispatcher
 * instead of calling back on the spot. Transfers hang on the multi handle that Library owns, so it
 * has to exist before them and outlive them.
 */
#include "platform/http/CurlHttpClient.h"

#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"
#include "platform/http/Url.h"

namespace platform {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB, counted over the whole body and not per chunk.
constexpr std::size_t kMaxAnswerBytes = 4 << 20;
constexpr int kFrameMilliseconds = 16;
constexpr std::chrono::seconds kPatience{2};

// The callback and the response are moved into the posted task, because the transfer they came
// from is usually destroyed before that task runs.
void Deliver(engine::Callback<const HttpResponse&> onDone, HttpResponse response, const engine::Owner& client) {
    engine::Dispatcher::Post(
        {client, [onDone = std::move(onDone), response = std::move(response)] { onDone(response); }});
}

}  // namespace

// Declared ahead of the transfers in the client, so it is destroyed after them: they must leave
// the multi handle before it is cleaned up.
struct CurlHttpClient::Library {
    Library() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Library() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

/// One request under way. Destroying it abandons the request.
struct CurlHttpClient::Transfer {
    // The easy handle already exists when the body runs, since its member initialiser creates it.
    // A failure to join the multi handle becomes an outcome, which the next Poll reports like an
    // ordinary network error.
    Transfer(CURLM* multi, HttpRequest request, bool loopback, engine::Callback<const HttpResponse&> onDone)
        : multi(multi), request(std::move(request)), onDone(std::move(onDone)) {
        Configure();
        // A proxy would carry plain http off this machine.
        if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
    }
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Configure() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // The folder of trusted certificates is read as needed; reading the bundle of them all takes several frames.
        if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this raw pointer, so a Transfer must not move. The client holds each one
        // by unique_ptr, and growth of the vector leaves it in place.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

        for (const auto& [name, value] : request.headers) {
            // curl_slist_append copies the text, so the temporary string may go. The list itself
            // must last as long as the transfer, and is freed in the destructor.
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl does not copy this body; it reads it from the request member while sending.
            // The size is given separately, so a body may contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
    // TakeResponse turns into its own message. With 4,194,000 bytes held, a chunk of 304 still
    // fits and one of 305 ends the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        if (body.size() + size > kMaxAnswerBytes) return 0;
        body.append(data, size);
        return size;
    }

    // Real time, unlike IsOverdue, which counts game time: a headless run can pass many game
    // seconds while the server has had only milliseconds.
    bool IsYoung() const { return std::chrono::steady_clock::now() - sentAt < kPatience; }
    bool IsOverdue() const {
        return request.timeoutSeconds > 0 && engine::Time::UnscaledElapsed() - sentAtGameTime >= request.timeoutSeconds;
    }

    // Call it once, and only after the outcome is set: it dereferences the outcome and moves the
    // body out. A status such as 404 is not a network error here; it comes back with its body.
    HttpResponse TakeResponse() {
        if (outcome == CURLE_WRITE_ERROR) return HttpResponse::NetworkError("The answer is too long");
        // The fixed texts only: the detailed ones can quote the address, and with it an access key.
        if (outcome != CURLE_OK) return HttpResponse::NetworkError(curl_easy_strerror(*outcome));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    CURLM* multi;
    HttpRequest request;
    engine::Callback<const HttpResponse&> onDone;
    std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
    double sentAtGameTime = engine::Time::UnscaledElapsed();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    std::optional<CURLcode> outcome;
};

CurlHttpClient::CurlHttpClient(Pacing pacing) : pacing_(pacing) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) {
    const auto url = Url::Parse(request.url);
    if (!url || !url->IsSecure()) {
        return Deliver(std::move(onDone), HttpResponse::NetworkError("The address is not https"), *this);
    }
    if (!library_) {
        library_ = std::make_unique<Library>();
        engine::Dispatcher::OnPoll->AddListener(this, &CurlHttpClient::Poll);
    }
    transfers_.push_back(
        std::make_unique<Transfer>(library_->multi, std::move(request), url->IsLoopback(), std::move(onDone)));
}

void CurlHttpClient::Poll() {
    if (transfers_.empty()) return;
    // Transfers are appended in order of sending and erasing keeps that order, so the last is the
    // youngest. If it is past its two seconds, so are the others.
    if (pacing_ == Pacing::WaitForAnswers && transfers_.back()->IsYoung()) {
        // Returns sooner than 16 ms when there is activity on a connection.
        curl_multi_poll(library_->multi, nullptr, 0, kFrameMilliseconds, nullptr);
    }

    int count = 0;
    curl_multi_perform(library_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(library_->multi, &count)) {
        for (const auto& transfer : transfers_) {
            // Only the result is noted here. The handle stays attached until the erase below,
            // after the message queue has been read.
            if (transfer->easy == message->easy_handle) transfer->outcome = message->data.result;
        }
    }

    for (const auto& transfer : transfers_) {
        // A result from libcurl takes precedence: a transfer that finished in the same poll in
        // which its time ran out still delivers its answer.
        if (!transfer->outcome && transfer->IsOverdue()) transfer->outcome = CURLE_OPERATION_TIMEDOUT;
        if (transfer->outcome) Deliver(transfer->onDone, transfer->TakeResponse(), *this);
    }
    // Erasing waits until the loop above is done with the vector. It destroys the transfers, which
    // detaches and frees their handles.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->outcome.has_value(); });
}

}  // namespace platform

/*
 * Runs HTTPS requests through curl's multi interface. Send starts a Transfer; Poll lets curl work,
 * moves ended transfers to the finished queue and calls the completions in it. Deliver puts a
 * ready-made reply in that same queue. Progress depends on regular calls of Poll, since Wait only
 * sleeps until curl has something to do or the time is up.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Guard.h"

std::string HttpRequest::Path() const {
    const std::string_view address = std::string_view(Url).substr(0, Url.find('?'));
    const size_t scheme = address.find("://");
    const size_t path = address.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return path == std::string_view::npos ? "/" : std::string(address.substr(path));
}

// One request on the wire, for as long as this object lives.
class Http::Transfer {
public:
    // curl is handed pointers to this object and its error buffer, so a Transfer must stay at one
    // address, which is why it cannot be copied. The request may go after the constructor, as curl
    // copies its strings.
    Transfer(CURLM* multi, const HttpRequest& request, Completion completion)
        : _multi(multi), _completion(std::move(completion)) {
        if (!_easy) throw std::runtime_error("cannot start an HTTPS request");
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        // A status of 400 or above becomes an error code, so Finish reports it as a failure.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_ERRORBUFFER, _error.data());
        Set(CURLOPT_HEADERFUNCTION, &CountHead);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.Connect.count()));
        // Less than one byte a second over the whole Stall time ends the transfer.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(_limits.Stall.count()));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.Total.count()));
        // A proxy from the environment could not reach this machine's loopback.
        if (request.Url.starts_with("https://127.0.0.1:")) Set(CURLOPT_PROXY, "");
        RequireVerifiedPeer(request.CaFile);
        SetContent(request);
        // Joins last, when all options are set.
        curl_multi_add_handle(_multi, _easy);
    }

    // The handle leaves the multi handle before it is freed, and the headers go after the handle
    // that refers to them.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* easy) const { return easy == _easy; }

    // Moves the completion and the text out, so it can be called only once.
    std::pair<Completion, HttpReply> Finish(CURLcode result) {
        if (result == CURLE_OK) return {std::move(_completion), {true, std::move(_text)}};
        return {std::move(_completion), {false, Reason(result)}};
    }

private:
    // A count other than the one given makes curl abort the transfer.
    static size_t CountHead(char*, size_t, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->Admit(count) ? count : 0;
    }

    static size_t Append(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.Admit(count)) return 0;
        self._text.append(bytes, count);
        return count;
    }

    // Head and body share one count. With a limit of 100 bytes, a head of 40 and a body of 60 just
    // pass, and one byte more stops the transfer.
    bool Admit(size_t count) {
        _received += count;
        return _received <= _limits.ReplyBytes;
    }

    // curl keeps the first message of a transfer. When it finds a kept-alive connection closed, it may say so while
    // it lets go of that connection and then try a fresh one: the message then tells of the old connection, and only
    // the code tells why the transfer failed.
    std::string Reason(CURLcode result) const {
        // Tested first because curl itself would only report a failed write.
        if (_received > _limits.ReplyBytes) return fmt::format("the reply is longer than {} bytes", _limits.ReplyBytes);
        if (_error[0] == '\0') return curl_easy_strerror(result);
        return fmt::format("{}: {}", curl_easy_strerror(result), _error.data());
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy, option, value);
    }

    void RequireVerifiedPeer(const std::string& caFile) {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (caFile.empty()) return;
        Set(CURLOPT_CAINFO, caFile.c_str());
        // Without the default folder, the given file alone decides which authorities count.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void SetContent(const HttpRequest& request) {
        for (const auto& [name, value] : request.Headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        if (request.Method != HttpRequest::Verb::Post) return;
        // The size must be set before the copy: curl then takes that many bytes and does not stop
        // at a zero byte in the body.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    // A copy, so a later change of Limits leaves running transfers alone.
    const HttpLimits _limits = Limits;
    size_t _received = 0;
    std::string _text;
    std::array<char, CURL_ERROR_SIZE> _error{};
    Completion _completion;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

Http::~Http() {
    // The transfers go first, since their destructors still use the multi handle.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void Http::Send(const HttpRequest& request, Completion completion) {
    // True means that the interceptor has taken the request over, and curl does not see it.
    if (Intercept && Intercept(request, completion)) return;
    _transfers.push_back(std::make_unique<Transfer>(_multi, request, std::move(completion)));
}

void Http::Deliver(Completion completion, HttpReply reply) {
    _finished.emplace_back(std::move(completion), std::move(reply));
}

void Http::Poll() {
    if (!_transfers.empty()) CollectFinished();
    // The queue is emptied before the calls, so a completion may call Send or Deliver without
    // disturbing the loop; what it adds waits for the next Poll.
    for (const auto& finished : std::exchange(_finished, {})) {
        Guard("an HTTPS reply", [&] { finished.first(finished.second); });
    }
}

bool Http::IsBusy() const { return !_transfers.empty() || !_finished.empty(); }

void Http::Wait(int milliseconds) {
    // Replies that are already waiting must not be held up by a sleep.
    if (_finished.empty() && !_transfers.empty()) curl_multi_poll(_multi, nullptr, 0, milliseconds, nullptr);
}

void Http::CollectFinished() {
    int left = 0;
    curl_multi_perform(_multi, &left);
    while (const CURLMsg* done = curl_multi_info_read(_multi, &left)) {
        const auto transfer = std::ranges::find_if(_transfers, [&](auto& one) { return one->Is(done->easy_handle); });
        // The result is read before the erase, because removing the handle from curl invalidates
        // the message.
        _finished.push_back((*transfer)->Finish(done->data.result));
        _transfers.erase(transfer);
    }
}

std::string Http::Escape(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, which a view without a
    // closing zero would not survive.
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::runtime_error("cannot encode a query");
    return escaped.get();
}

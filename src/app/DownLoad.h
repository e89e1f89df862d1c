// DownLoad: fetches a URL with an HTTP GET into memory or into a file, and
// hands the finished request to a completion callback a few frames later.
// Each download is a routine on the downloader's own scene object, which
// polls the transfer once per frame without blocking the main thread; when
// that object goes (it is not kept across scene changes) a waiting download
// stops and its callback is never called.
//
// The request: no expect-continue handshake, no chunked upload, no redirect
// followed, a 60 second time-out, HTTP and HTTPS only, and TLS with the
// peer's certificate and host name checked. The file form writes the body to
// the path its caller gives (never a name from the response) through a
// temporary file that replaces the old file only after a successful answer
// (status 200 to 299); nothing downloaded is ever run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace quillfen {

// The outcome of one download, as the callback reads it.
struct DownloadRequest {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    std::string url;
    // Set for the file form.
    std::optional<std::filesystem::path> path;
    Result result = Result::InProgress;
    // The HTTP status (0 when no answer came).
    long responseCode = 0;
    // The transfer's error text (empty when the transfer itself went through).
    std::string error;
    // The body, for the memory form.
    std::vector<std::uint8_t> data;
    bool timedOut = false;

    bool IsDone() const { return result != Result::InProgress; }
    std::string Text() const { return std::string(data.begin(), data.end()); }
};

class DownLoad : public engine::Component {
public:
    static constexpr std::string_view ClassName = "DownLoad";
    static constexpr long kTimeoutSeconds = 60;

    using Callback = std::function<void(const std::shared_ptr<DownloadRequest>&)>;

    // The downloader of the active scene, made on first use (a node "DownLoad").
    static DownLoad& Instance();

    std::string_view TypeName() const override { return ClassName; }

    void DownloadFile(const std::string& url, Callback onDone);
    void DownloadFile(const std::string& url, const std::filesystem::path& path, Callback onDone);

    // The time-out of later downloads (a setting; the game keeps 60 s).
    void SetTimeoutSeconds(long seconds) { timeoutSeconds_ = seconds; }

private:
    engine::Routine Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds);

    long timeoutSeconds_ = kTimeoutSeconds;
    static inline engine::ComponentRef<DownLoad> instance_;
};

}  // namespace quillfen

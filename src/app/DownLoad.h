// DownLoad: fetches a URL with an HTTP GET into memory or into a file, and
// hands the finished request to a completion callback a few frames later.
// Each download is a routine on the downloader's own scene object, which
// polls the transfer once per frame without blocking the main thread; when
// that object goes (it is not kept across scene changes) a waiting download
// stops and its callback is never called.
//
// The request: no expect-continue handshake, no chunked upload, no redirect
// followed, a 60 second time-out, HTTP and HTTPS only, and TLS with the
// peer's certificate and host name checked. Nothing downloaded is ever run.
//
// The file form writes the body to the path its caller gives, never to a name
// from the URL or the answer. The path is checked before anything is sent: it
// must name a file (not a folder or a device) in a folder that exists, with no
// ".." on the way, so a name built from outside text cannot climb out of the
// folder its caller meant. The body goes to a temporary file made afresh
// beside the target (never one that was already there, a link included), and
// replaces the old file only after a successful answer (status 200 to 299).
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
    // Why the download failed (empty on success).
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
    static constexpr std::string_view kChannel = "DownLoad";
    static constexpr long kTimeoutSeconds = 60;

    // The finished request; may be empty, and then the result is dropped.
    using Callback = std::function<void(const std::shared_ptr<DownloadRequest>&)>;

    // The downloader of the active scene, made on first use (a node "DownLoad").
    static DownLoad& Instance();

    std::string_view TypeName() const override { return ClassName; }

    void DownloadFile(const std::string& url, Callback onDone);
    void DownloadFile(const std::string& url, const std::filesystem::path& path, Callback onDone);

    // The time-out of later downloads (a setting; the game keeps 60 s).
    void SetTimeoutSeconds(long seconds) { timeoutSeconds_ = seconds; }

    // Why the file form refuses to write `path`, or empty when it may.
    static std::string WhyNotATarget(const std::filesystem::path& path);

private:
    engine::Routine Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds);

    long timeoutSeconds_ = kTimeoutSeconds;
    static inline engine::ComponentRef<DownLoad> instance_;
};

}  // namespace quillfen

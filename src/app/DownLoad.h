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
// Every download has a size bound (kDefaultMaxBytes unless the caller sets
// another): an answer that passes it is stopped there and fails with a clear
// error, into memory and into a file alike, so a server that never ends its
// body cannot take the game's memory. Nothing thrown inside the transfer (an
// allocation that fails) leaves the write callback: the transfer fails with
// why, and the completion callback still comes.
//
// The file form writes the body to the path its caller gives, never to a name
// from the URL or the answer. The path is checked before anything is sent: it
// must name a file (not a folder or a device) in a folder that exists, with no
// ".." on the way, so a name built from outside text cannot climb out of the
// folder its caller meant. The body is held (within the bound) until a
// successful answer (status 200 to 299) and then written the way the saves
// are (engine::AtomicFile::Write): through a temporary made afresh beside the
// target and renamed over it, with the mode the user's umask gives, and
// through a symbolic link at the path to the file it leads to. A failed answer
// leaves the file as it was. Leftovers of earlier downloads to the same path
// (temporaries of writers that are gone) are removed when a download starts.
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
    // The body, for the memory form (empty when the answer passed the bound).
    std::vector<std::uint8_t> data;
    bool timedOut = false;
    // The most bytes the body may have, and whether the answer passed it.
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;

    bool IsDone() const { return result != Result::InProgress; }
    std::string Text() const { return std::string(data.begin(), data.end()); }
};

class DownLoad : public engine::Component {
public:
    static constexpr std::string_view ClassName = "DownLoad";
    static constexpr std::string_view kChannel = "DownLoad";
    static constexpr long kTimeoutSeconds = 60;
    // The size bound of a download unless its caller sets another: far above any file the game fetches.
    static constexpr std::uint64_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    // The finished request; may be empty, and then the result is dropped.
    using Callback = std::function<void(const std::shared_ptr<DownloadRequest>&)>;

    // The downloader of the active scene, made on first use (a node "DownLoad").
    static DownLoad& Instance();

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void OnDestroy() override;

    void DownloadFile(const std::string& url, Callback onDone);
    void DownloadFile(const std::string& url, const std::filesystem::path& path, Callback onDone);

    // The time-out of later downloads (a setting; the game keeps 60 s).
    void SetTimeoutSeconds(long seconds) { timeoutSeconds_ = seconds; }
    // The size bound of later downloads (at least 1 byte).
    void SetMaxBytes(std::uint64_t bytes) { maxBytes_ = bytes > 0 ? bytes : 1; }

    // Why the file form refuses to write `path`, or empty when it may.
    static std::string WhyNotATarget(const std::filesystem::path& path);

private:
    engine::Routine Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds);
    std::shared_ptr<DownloadRequest> MakeRequest(const std::string& url) const;

    long timeoutSeconds_ = kTimeoutSeconds;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
};

}  // namespace quillfen

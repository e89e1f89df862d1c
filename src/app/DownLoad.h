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
// ".." on the way. A caller whose file name comes from outside text gives the
// folder and the name apart: a rooted or absolute name, which joined to the
// folder would replace it, is refused too, so such a name cannot leave the
// folder its caller meant. Before anything is sent the temporary is made beside
// the target and removed again, so a file the game cannot write is refused at
// once, not after the whole body came. The body is held (within the bound)
// until a successful answer (status 200 to 299) and then written the way the
// saves are (engine::AtomicFile::Write): through a temporary made afresh beside
// the target and renamed over it, a new file with the mode the user's umask
// gives and a replaced one with the mode it had, and through a symbolic link at
// the path to the file it leads to. A failed answer leaves the file as it was.
// Leftovers of earlier downloads to the same path (temporaries of that name of
// writers that are gone, in the path's own folder) are removed when a download
// starts.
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
    // The file form for a name from outside text: written to `folder / name` only when the name stays in
    // `folder` (see WhyNotATarget).
    void DownloadFile(const std::string& url, const std::filesystem::path& folder, const std::filesystem::path& name,
                      Callback onDone);

    // The time-out of later downloads (a setting; the game keeps 60 s).
    void SetTimeoutSeconds(long seconds) { timeoutSeconds_ = seconds; }
    // The size bound of later downloads (at least 1 byte).
    void SetMaxBytes(std::uint64_t bytes) { maxBytes_ = bytes > 0 ? bytes : 1; }

    // Why the file form refuses to write `path`, or empty when it may.
    static std::string WhyNotATarget(const std::filesystem::path& path);
    // Why the file form refuses to write `name` in `folder`, or empty when it may: a rooted or absolute
    // name, then whatever the path form refuses of `folder / name`.
    static std::string WhyNotATarget(const std::filesystem::path& folder, const std::filesystem::path& name);

private:
    // `refused`: why the file form's target was refused when the call was made, or empty.
    engine::Routine Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds,
                        std::string refused);
    std::shared_ptr<DownloadRequest> MakeRequest(const std::string& url) const;

    long timeoutSeconds_ = kTimeoutSeconds;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
};

}  // namespace quillfen

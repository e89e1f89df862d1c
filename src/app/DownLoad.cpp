#include "app/DownLoad.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace quillfen {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void EnsureCurl() {
    static CurlGlobal global;
    (void)global;
}

// One transfer's handles, released in the order the library asks for, also
// when the routine is dropped with its object in the middle of a transfer.
struct Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    bool added = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (added) curl_multi_remove_handle(multi, easy);
        if (multi) curl_multi_cleanup(multi);
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// The temporary file a file download writes into, made afresh beside the
// target; removed unless it became the target.
struct PartialFile {
    std::filesystem::path path;
    std::FILE* file = nullptr;

    PartialFile() = default;
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    ~PartialFile() {
        Close();
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove(path, ec);
    }
    // A new file of a name nobody held before (never one already there, so
    // never through a link someone put in its place).
    bool Open(const std::filesystem::path& target) {
        std::string name = target.string() + ".part-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) return false;
        path = name;
        file = ::fdopen(fd, "wb");
        if (!file) {
            ::close(fd);
            return false;
        }
        return true;
    }
    // Flushed to the disk and closed; false when any of it failed.
    bool Finish() {
        const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        return flushed && closed;
    }
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
};

// What the transfer writes into: memory, or the temporary file beside the target.
struct Sink {
    std::vector<std::uint8_t>* memory = nullptr;
    std::FILE* file = nullptr;
    bool failed = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->memory) {
        sink->memory->insert(sink->memory->end(), data, data + bytes);
    } else if (sink->file) {
        if (std::fwrite(data, 1, bytes, sink->file) != bytes) {
            sink->failed = true;
            return 0;  // stops the transfer
        }
    }
    return bytes;
}

// The outcome is the callback's to judge; nothing is logged here (a URL may carry a token).
void Fail(DownloadRequest& request, DownloadRequest::Result result, std::string error) {
    request.result = result;
    request.error = std::move(error);
}

}  // namespace

DownLoad& DownLoad::Instance() {
    if (DownLoad* current = instance_.Get()) return *current;
    engine::Scene* scene = engine::Engine::Current().Scenes().ActiveScene();
    engine::Node* node = scene ? scene->CreateRoot("DownLoad") : nullptr;
    if (!node) throw std::logic_error("DownLoad needs a loaded scene to live in");
    DownLoad* made = node->AddComponent<DownLoad>();
    instance_ = made;
    return *made;
}

std::string DownLoad::WhyNotATarget(const std::filesystem::path& path) {
    if (path.empty()) return "no file path was given";
    for (const std::filesystem::path& part : path) {
        if (part == "..") return "the path " + path.string() + " climbs out of its folder";
    }
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == ".") return "the path " + path.string() + " names no file";
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return "there is no folder " + folder.string();
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_symlink(status)) {
        return "the path " + path.string() + " is not a file";
    }
    return {};
}

void DownLoad::DownloadFile(const std::string& url, Callback onDone) {
    auto request = std::make_shared<DownloadRequest>();
    request->url = url;
    engine::StartRoutine(*this, Run(std::move(request), std::move(onDone), timeoutSeconds_));
}

void DownLoad::DownloadFile(const std::string& url, const std::filesystem::path& path, Callback onDone) {
    auto request = std::make_shared<DownloadRequest>();
    request->url = url;
    request->path = path;
    engine::StartRoutine(*this, Run(std::move(request), std::move(onDone), timeoutSeconds_));
}

engine::Routine DownLoad::Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds) {
    EnsureCurl();
    Transfer transfer;
    if (!transfer.easy || !transfer.multi) {
        Fail(*request, DownloadRequest::Result::ConnectionError, "the HTTP client could not be made");
        if (onDone) onDone(request);
        co_return;
    }
    Sink sink;
    PartialFile partial;
    if (request->path) {
        if (const std::string why = WhyNotATarget(*request->path); !why.empty()) {
            engine::Log::Warning(kChannel, "a download was refused: " + why);
            Fail(*request, DownloadRequest::Result::DataProcessingError, why);
            if (onDone) onDone(request);
            co_return;
        }
        if (!partial.Open(*request->path)) {
            Fail(*request, DownloadRequest::Result::DataProcessingError,
                 "cannot write beside " + request->path->string());
            if (onDone) onDone(request);
            co_return;
        }
        sink.file = partial.file;
    } else {
        sink.memory = &request->data;
    }

    // An empty "Expect:" header keeps the client from asking for a 100-continue.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    CURL* c = transfer.easy;
    curl_easy_setopt(c, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 0L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    // A URL from outside text reaches the web only: no local files, no other protocols.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_multi_add_handle(transfer.multi, c);
    transfer.added = true;

    CURLcode code = CURLE_OK;
    bool finished = false;
    while (!finished) {
        int running = 0;
        curl_multi_perform(transfer.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(transfer.multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                finished = true;
            }
        }
        if (!finished) co_await engine::NextFrame{};
    }

    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &request->responseCode);
    if (code != CURLE_OK) {
        request->timedOut = code == CURLE_OPERATION_TIMEDOUT;
        Fail(*request,
             sink.failed ? DownloadRequest::Result::DataProcessingError : DownloadRequest::Result::ConnectionError,
             errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    } else if (request->responseCode < 200 || request->responseCode > 299) {
        Fail(*request, DownloadRequest::Result::ProtocolError, "HTTP " + std::to_string(request->responseCode));
    } else {
        request->result = DownloadRequest::Result::Success;
    }
    if (request->path && request->result == DownloadRequest::Result::Success) {
        // A failed answer leaves the file as it was: the partial file goes with its guard.
        std::error_code ec;
        if (!partial.Finish()) {
            Fail(*request, DownloadRequest::Result::DataProcessingError,
                 "cannot write beside " + request->path->string());
        } else {
            std::filesystem::rename(partial.path, *request->path, ec);
            if (ec) {
                Fail(*request, DownloadRequest::Result::DataProcessingError,
                     "cannot replace " + request->path->string() + ": " + ec.message());
            } else {
                partial.path.clear();
            }
        }
    }
    if (onDone) onDone(request);
}

}  // namespace quillfen

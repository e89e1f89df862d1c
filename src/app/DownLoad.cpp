#include "app/DownLoad.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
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

// What the transfer writes into: the request's memory, or the body held for
// the file, within the request's bound.
struct Sink {
    std::vector<std::uint8_t>* body = nullptr;
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    // Why the body could not be kept (an allocation that failed), or none. A fixed text: the callback
    // allocates nothing to say it.
    const char* failure = nullptr;
};

// Called by libcurl: nothing may be thrown through it, so every failure is an
// error value that stops the transfer.
size_t Write(char* data, size_t size, size_t count, void* user) noexcept {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (bytes > sink->maxBytes - sink->body->size()) {
        sink->tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        sink->body->insert(sink->body->end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
        sink->failure = "the answer could not be kept: out of memory";
        return CURL_WRITEFUNC_ERROR;
    } catch (...) {
        sink->failure = "the answer could not be kept";
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

// "<name>.part-XXXXXX": the temporary an earlier downloader made beside the target with mkstemp.
bool IsEarlierPartialFile(const std::string& entry, const std::string& name) {
    const std::string stem = name + ".part-";
    if (entry.size() != stem.size() + 6 || !entry.starts_with(stem)) return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(stem.size()), entry.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Removes what killed downloads to `path` left in its folder, the one its
// caller named: the temporaries of writers that are gone (as the saves' start
// does) of that very name, and of the file a link there leads to when that file
// lies in the same folder; and the partial files the earlier downloader made.
// A folder a link leads out to is never swept. Returns how many went.
int RemoveLeftovers(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    int removed = engine::AtomicFile::RemoveStaleTemporaries(folder, name);
    // The temporary of a write lies beside the file it replaces: the link's target, for a link.
    if (const std::optional<engine::AtomicFile::Identity> target = engine::AtomicFile::IdentityOf(path)) {
        const std::filesystem::path targetFolder =
            target->target.has_parent_path() ? target->target.parent_path() : std::filesystem::path(".");
        const std::string targetName = target->target.filename().string();
        if (targetName != name && std::filesystem::equivalent(targetFolder, folder, ec) && !ec) {
            removed += engine::AtomicFile::RemoveStaleTemporaries(folder, targetName);
        }
    }
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code fileEc;
        if (!IsEarlierPartialFile(it->path().filename().string(), name)) continue;
        if (!std::filesystem::is_regular_file(it->symlink_status(fileEc)) || fileEc) continue;
        if (std::filesystem::remove(it->path(), fileEc)) ++removed;
    }
    return removed;
}

// The outcome is the callback's to judge; nothing is logged here (a URL may carry a token).
void Fail(DownloadRequest& request, DownloadRequest::Result result, std::string error) {
    request.result = result;
    request.error = std::move(error);
}

engine::ComponentRef<DownLoad>& Current() {
    // Never destroyed: at exit statics reach one another in no fixed order.
    static auto* current = new engine::ComponentRef<DownLoad>();
    return *current;
}

}  // namespace

void DownLoad::Awake() {
    Current() = engine::ComponentRef<DownLoad>(this);
}

void DownLoad::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

DownLoad& DownLoad::Instance() {
    if (DownLoad* current = Current().Get()) return *current;
    engine::Scene* scene = engine::Engine::Current().Scenes().ActiveScene();
    engine::Node* node = scene ? scene->CreateRoot("DownLoad") : nullptr;
    if (!node) throw std::logic_error("DownLoad needs a loaded scene to live in");
    return *node->AddComponent<DownLoad>();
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
    if (std::filesystem::is_symlink(status)) {
        // A link is written through, as the saves are: only to a file, or to a name where none is yet.
        const std::filesystem::file_status leadsTo = std::filesystem::status(path, ec);
        if (std::filesystem::exists(leadsTo) && !std::filesystem::is_regular_file(leadsTo)) {
            return "the path " + path.string() + " is a link to something that is not a file";
        }
    }
    return {};
}

std::string DownLoad::WhyNotATarget(const std::filesystem::path& folder, const std::filesystem::path& name) {
    if (name.empty()) return "no file name was given";
    // Joined to the folder, a rooted name ("/etc/x", or a drive's root elsewhere) replaces the folder.
    if (name.has_root_path() || name.is_absolute()) {
        return "the name " + name.string() + " is rooted, so it would leave the folder " + folder.string();
    }
    return WhyNotATarget(folder / name);
}

std::shared_ptr<DownloadRequest> DownLoad::MakeRequest(const std::string& url) const {
    auto request = std::make_shared<DownloadRequest>();
    request->url = url;
    request->maxBytes = maxBytes_;
    return request;
}

void DownLoad::DownloadFile(const std::string& url, Callback onDone) {
    engine::StartRoutine(*this, Run(MakeRequest(url), std::move(onDone), timeoutSeconds_, {}));
}

void DownLoad::DownloadFile(const std::string& url, const std::filesystem::path& path, Callback onDone) {
    auto request = MakeRequest(url);
    request->path = path;
    std::string refused = WhyNotATarget(path);
    engine::StartRoutine(*this, Run(std::move(request), std::move(onDone), timeoutSeconds_, std::move(refused)));
}

void DownLoad::DownloadFile(const std::string& url, const std::filesystem::path& folder,
                            const std::filesystem::path& name, Callback onDone) {
    auto request = MakeRequest(url);
    request->path = folder / name;
    std::string refused = WhyNotATarget(folder, name);
    engine::StartRoutine(*this, Run(std::move(request), std::move(onDone), timeoutSeconds_, std::move(refused)));
}

engine::Routine DownLoad::Run(std::shared_ptr<DownloadRequest> request, Callback onDone, long timeoutSeconds,
                              std::string refused) {
    EnsureCurl();
    Transfer transfer;
    if (!transfer.easy || !transfer.multi) {
        Fail(*request, DownloadRequest::Result::ConnectionError, "the HTTP client could not be made");
        if (onDone) onDone(request);
        co_return;
    }
    // The file's body is held here until the answer is known to be good.
    std::vector<std::uint8_t> fileBody;
    Sink sink;
    sink.maxBytes = request->maxBytes;
    if (request->path) {
        if (refused.empty()) {
            if (const int removed = RemoveLeftovers(*request->path); removed > 0) {
                engine::Log::Info(kChannel, "removed " + std::to_string(removed) +
                                                " leftover(s) of earlier downloads to " + request->path->string());
            }
            // Whether the file can be written is known now, not only once the whole body came.
            if (std::string why; !engine::AtomicFile::CanWrite(*request->path, &why)) refused = std::move(why);
        }
        if (!refused.empty()) {
            engine::Log::Warning(kChannel, "a download was refused: " + refused);
            Fail(*request, DownloadRequest::Result::DataProcessingError, std::move(refused));
            if (onDone) onDone(request);
            co_return;
        }
        sink.body = &fileBody;
    } else {
        sink.body = &request->data;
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
    // An announced length past the bound is refused before the body comes; the write callback holds the rest.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBytes));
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
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        request->tooLarge = true;
        Fail(*request, DownloadRequest::Result::DataProcessingError,
             "the answer is larger than " + std::to_string(request->maxBytes) +
                 " bytes, the most this download takes; it was stopped there");
    } else if (sink.failure) {
        Fail(*request, DownloadRequest::Result::DataProcessingError, sink.failure);
    } else if (code != CURLE_OK) {
        request->timedOut = code == CURLE_OPERATION_TIMEDOUT;
        Fail(*request, DownloadRequest::Result::ConnectionError,
             errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    } else if (request->responseCode < 200 || request->responseCode > 299) {
        Fail(*request, DownloadRequest::Result::ProtocolError, "HTTP " + std::to_string(request->responseCode));
    } else {
        request->result = DownloadRequest::Result::Success;
    }
    if (request->tooLarge || sink.failure) {
        // What came before the stop is no answer: its memory goes at once.
        std::vector<std::uint8_t>().swap(request->data);
    }
    if (request->path && request->result == DownloadRequest::Result::Success) {
        // Written as the saves are; a failed answer never reaches here and leaves the file as it was.
        std::string error;
        const std::string_view body(reinterpret_cast<const char*>(fileBody.data()), fileBody.size());
        if (!engine::AtomicFile::Write(*request->path, body, &error)) {
            Fail(*request, DownloadRequest::Result::DataProcessingError, error);
        }
    }
    std::vector<std::uint8_t>().swap(fileBody);
    if (onDone) onDone(request);
}

}  // namespace quillfen

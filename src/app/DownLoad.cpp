#include "app/DownLoad.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>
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

// What the transfer writes into: memory, or the temporary file beside the target.
struct Sink {
    std::vector<std::uint8_t>* memory = nullptr;
    std::ofstream* file = nullptr;
    bool failed = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->memory) {
        sink->memory->insert(sink->memory->end(), data, data + bytes);
    } else if (sink->file) {
        sink->file->write(data, static_cast<std::streamsize>(bytes));
        if (!*sink->file) {
            sink->failed = true;
            return 0;  // stops the transfer
        }
    }
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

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
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) {
        request->result = DownloadRequest::Result::ConnectionError;
        request->error = "the HTTP client could not be made";
        if (onDone) onDone(request);
        co_return;
    }
    Sink sink;
    std::ofstream file;
    std::filesystem::path partial;
    // A download dropped with its object leaves no partial file behind.
    struct PartialFile {
        std::filesystem::path* path;
        ~PartialFile() {
            std::error_code ec;
            if (!path->empty()) std::filesystem::remove(*path, ec);
        }
    } partialGuard{&partial};
    if (request->path) {
        partial = *request->path;
        partial += ".part";
        file.open(partial, std::ios::binary | std::ios::trunc);
        if (!file) {
            request->result = DownloadRequest::Result::DataProcessingError;
            request->error = "cannot write " + partial.string();
            if (onDone) onDone(request);
            co_return;
        }
        sink.file = &file;
    } else {
        sink.memory = &request->data;
    }

    // An empty "Expect:" header keeps the client from asking for a 100-continue.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Expect:"));
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 0L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_multi_add_handle(multi.get(), c);

    CURLcode code = CURLE_OK;
    bool finished = false;
    while (!finished) {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                finished = true;
            }
        }
        if (!finished) co_await engine::NextFrame{};
    }
    curl_multi_remove_handle(multi.get(), c);

    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &request->responseCode);
    if (code != CURLE_OK) {
        request->error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        request->timedOut = code == CURLE_OPERATION_TIMEDOUT;
        request->result =
            sink.failed ? DownloadRequest::Result::DataProcessingError : DownloadRequest::Result::ConnectionError;
    } else if (request->responseCode < 200 || request->responseCode > 299) {
        request->error = "HTTP/1.1 " + std::to_string(request->responseCode);
        request->result = DownloadRequest::Result::ProtocolError;
    } else {
        request->result = DownloadRequest::Result::Success;
    }
    if (request->path) {
        file.close();
        std::error_code ec;
        if (request->result == DownloadRequest::Result::Success) {
            std::filesystem::rename(partial, *request->path, ec);
            if (!ec) partial.clear();
            if (ec) {
                request->result = DownloadRequest::Result::DataProcessingError;
                request->error = "cannot replace " + request->path->string() + ": " + ec.message();
                std::filesystem::remove(partial, ec);
            }
        } else {
            // A failed answer leaves the file as it was.
            std::filesystem::remove(partial, ec);
        }
    }
    if (onDone) onDone(request);
}

}  // namespace quillfen

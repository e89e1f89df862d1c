// The downloader against small servers of the test's own on 127.0.0.1 (they
// take no other address and stop by themselves after a bounded time): a body
// into memory and into a file, a redirect not followed, an error status that
// leaves the file as it was, a time-out, two downloads at once, a download
// still waiting when its object goes never calling back; and what outside text
// cannot make it do: fetch anything but the web, write anywhere but a file in
// an existing folder, or talk to an HTTPS peer whose certificate does not hold;
// an answer without end stopped at the size bound; the file written as the
// saves write theirs (the umask's mode, a replaced file's own mode, a link
// written through), no leftover of a killed download kept and nothing else
// swept, a rooted name refused, and a target that cannot be written refused
// before the transfer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/DownLoad.h"
#include "engine/core/AtomicFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

// Listens on 127.0.0.1 at a free port and hands each connection to `serve` on
// its own thread. It stops when it goes out of scope, and by itself after
// kLifetime whatever happens, so no test can leave it running; a connection's
// reads give up after a few seconds.
class LoopbackServer {
public:
    static constexpr std::chrono::seconds kLifetime{30};

    explicit LoopbackServer(std::function<void(int client)> serve) : serve_(std::move(serve)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Accept(); });
    }
    ~LoopbackServer() {
        Stop();
        ::close(listener_);
    }
    // No connection is served after this returns.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Connections() const { return connections_; }

private:
    void Accept() {
        const auto until = std::chrono::steady_clock::now() + kLifetime;
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++connections_;
            timeval patience{3, 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            serve_(client);
        }
    }

    std::function<void(int)> serve_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// The request line's path, or empty when no whole request head came.
std::string ReadRequestPath(const std::function<long(char*, int)>& receive) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const long n = receive(buffer, sizeof buffer);
        if (n <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

// Answers by path: "/hello" 200 "hello world", "/moved" 302 to "/hello",
// "/missing" 404, "/endless" 200 with a body that goes on until the client
// stops reading (or kEndlessFor passed), "/announced-large" 200 announcing a
// megabyte, "/slow" nothing until the server stops.
class TinyHttpServer {
public:
    TinyHttpServer() : server_([this](int client) { Answer(client); }) {}
    ~TinyHttpServer() {
        server_.Stop();
        for (int held : held_) ::close(held);
    }
    static constexpr std::chrono::seconds kEndlessFor{10};

    std::string Url(const std::string& path) const { return server_.Url("http", path); }
    int Connections() const { return server_.Connections(); }
    // Bytes the endless answers sent so far.
    long long EndlessSent() const { return endlessSent_; }

private:
    void SendEndless(int client) {
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        timeval patience{3, 0};
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const std::string chunk(16 * 1024, 'x');
        const auto until = std::chrono::steady_clock::now() + kEndlessFor;
        while (std::chrono::steady_clock::now() < until) {
            const long sent = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;  // the client stopped reading and closed
            endlessSent_ += sent;
        }
        ::close(client);
    }

    void Answer(int client) {
        const std::string path =
            ReadRequestPath([client](char* buffer, int size) { return ::recv(client, buffer, size, 0); });
        std::string answer;
        if (path == "/hello") {
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nhello world";
        } else if (path == "/moved") {
            answer = "HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else if (path == "/missing") {
            answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
        } else if (path == "/endless") {
            SendEndless(client);
            return;
        } else if (path == "/announced-large") {
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\nConnection: close\r\n\r\n" + std::string(4096, 'y');
        } else {
            held_.push_back(client);  // never answered
            return;
        }
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    std::vector<int> held_;  // only the server's thread adds; read after it stopped
    std::atomic<long long> endlessSent_{0};
    LoopbackServer server_;
};

// An HTTPS server whose certificate is its own (self-signed for 127.0.0.1):
// no client that checks its peer may finish the handshake with it.
class SelfSignedHttpsServer {
public:
    SelfSignedHttpsServer() : context_(MakeContext()), server_([this](int client) { Answer(client); }) {}
    ~SelfSignedHttpsServer() = default;
    std::string Url(const std::string& path) const { return server_.Url("https", path); }
    bool AnyRequestRead() const { return requestsRead_ > 0; }
    bool ContextReady() const { return context_ != nullptr; }

private:
    struct ContextFree {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };

    static std::unique_ptr<SSL_CTX, ContextFree> MakeContext() {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
        if (!key || !certificate) return nullptr;
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        if (X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0) return nullptr;
        std::unique_ptr<SSL_CTX, ContextFree> context(SSL_CTX_new(TLS_server_method()));
        if (!context || SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
            return nullptr;
        }
        return context;
    }

    void Answer(int client) {
        if (context_) {
            std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context_.get()), &SSL_free);
            SSL_set_fd(tls.get(), client);
            if (SSL_accept(tls.get()) == 1) {
                SSL* session = tls.get();
                const std::string path =
                    ReadRequestPath([session](char* buffer, int size) { return SSL_read(session, buffer, size); });
                if (!path.empty()) {
                    ++requestsRead_;
                    const std::string answer =
                        "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret";
                    SSL_write(session, answer.data(), static_cast<int>(answer.size()));
                }
                SSL_shutdown(session);
            }
        }
        ::close(client);
    }

    std::unique_ptr<SSL_CTX, ContextFree> context_;
    std::atomic<int> requestsRead_{0};
    LoopbackServer server_;
};

class DownLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<HeadlessEngine>();
        engine_->Scenes().Register("Here", 0, [](engine::Scene& s) { s.CreateRoot("Here"); });
        engine_->Scenes().Register("There", 1, [](engine::Scene& s) { s.CreateRoot("There"); });
        ASSERT_TRUE(engine_->Scenes().LoadScene("Here"));
        std::filesystem::create_directories(Folder());
    }
    void TearDown() override { engine_.reset(); }

    using Done = std::vector<std::shared_ptr<DownloadRequest>>;
    // Frames (with a little real time for the server) until `count` requests are done or 10 s passed.
    void AwaitAll(const Done& done, std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done.size() < count && std::chrono::steady_clock::now() < until) {
            engine_->AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The one finished request of a memory download of `url`.
    std::shared_ptr<DownloadRequest> Fetch(const std::string& url) {
        Done done;
        DownLoad::Instance().DownloadFile(url, [&](const auto& r) { done.push_back(r); });
        AwaitAll(done, 1);
        return done.size() == 1 ? done[0] : nullptr;
    }
    std::filesystem::path Folder() const { return engine_->TempDir() / "downloads"; }
    std::filesystem::path File(const std::string& name) const { return Folder() / name; }
    // The names of the entries in the downloads folder.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LogCapture logs_;
    TinyHttpServer server_;
    std::unique_ptr<HeadlessEngine> engine_;
};

TEST_F(DownLoadTest, AnswersReachTheCallbackAsTheServerGaveThem) {
    struct Case {
        const char* path;
        DownloadRequest::Result result;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {"/hello", DownloadRequest::Result::Success, 200, "hello world"},
        // The redirect is handed over as it came, not followed.
        {"/moved", DownloadRequest::Result::ProtocolError, 302, ""},
        {"/missing", DownloadRequest::Result::ProtocolError, 404, "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = Fetch(server_.Url(c.path));
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->result, c.result);
        EXPECT_EQ(request->responseCode, c.status);
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_EQ(request->error.empty(), c.result == DownloadRequest::Result::Success);
    }
    EXPECT_EQ(server_.Connections(), 3) << "the redirect's target was never asked for";
}

TEST_F(DownLoadTest, TheFileFormWritesTheGivenPathAndAFailedAnswerLeavesTheFileAlone) {
    const std::filesystem::path target = File("content.bin");
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), target, [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::Success);
    EXPECT_EQ(done[0]->path, target);
    EXPECT_TRUE(done[0]->data.empty()) << "the body went to the file";
    EXPECT_EQ(Read(target), "hello world");

    DownLoad::Instance().DownloadFile(server_.Url("/missing"), target, [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 2);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1]->responseCode, 404);
    EXPECT_EQ(Read(target), "hello world");
    // Nothing but the file itself is left in its folder.
    EXPECT_EQ(Entries(), std::vector<std::string>{"content.bin"});
}

TEST_F(DownLoadTest, TwoDownloadsRunTogetherAndEachCallbackGetsItsOwnRequest) {
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), [&](const auto& r) { done.push_back(r); });
    DownLoad::Instance().DownloadFile(server_.Url("/missing"), [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 2);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NE(done[0], done[1]);
    std::vector<long> codes = {done[0]->responseCode, done[1]->responseCode};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<long>{200, 404}));
}

TEST_F(DownLoadTest, AServerThatDoesNotAnswerEndsInATimeOut) {
    Done done;
    DownLoad& downloader = DownLoad::Instance();
    downloader.SetTimeoutSeconds(1);
    downloader.DownloadFile(server_.Url("/slow"), [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0]->timedOut);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::ConnectionError);
    EXPECT_FALSE(done[0]->error.empty());
}

TEST_F(DownLoadTest, ADownloadWaitingWhenTheSceneChangesNeverCallsBack) {
    bool called = false;
    DownLoad* first = &DownLoad::Instance();
    first->DownloadFile(server_.Url("/slow"), File("late.bin"), [&](const auto&) { called = true; });
    engine_->AdvanceFrames(2);
    ASSERT_TRUE(engine_->Scenes().LoadScene("There"));
    engine_->AdvanceFrames(5);
    EXPECT_FALSE(called);
    // Nor does it leave a partial file.
    EXPECT_TRUE(Entries().empty());
    // The next use makes a downloader of the new scene.
    EXPECT_EQ(engine_->Scenes().ActiveScene()->Find("DownLoad"), nullptr);
    DownLoad::Instance();
    EXPECT_NE(engine_->Scenes().ActiveScene()->Find("DownLoad"), nullptr);
}

TEST_F(DownLoadTest, OnlyWebAddressesAreFetched) {
    const std::filesystem::path local = File("secret.txt");
    std::ofstream(local) << "local";
    const std::vector<std::string> urls = {"file://" + local.string(), "ftp://127.0.0.1/secret.txt",
                                           // A line break cannot add a header of its own.
                                           server_.Url("/hello") + "\r\nX-Injected: 1"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const auto request = Fetch(url);
        ASSERT_NE(request, nullptr);
        EXPECT_NE(request->result, DownloadRequest::Result::Success);
        EXPECT_TRUE(request->data.empty());
        EXPECT_FALSE(request->error.empty());
    }
    EXPECT_EQ(server_.Connections(), 0);
}

TEST_F(DownLoadTest, APathThatIsNoFileInAnExistingFolderIsRefusedBeforeAnythingIsSent) {
    std::filesystem::create_directories(File("folder"));
    const std::filesystem::path outside = engine_->TempDir() / "outside.bin";
    const std::filesystem::path cases[] = {
        {},
        Folder() / ".." / "outside.bin",  // climbs out of the folder its caller meant
        File("folder"),                   // a folder
        Folder() / "",                    // no file name
        File("missing") / "content.bin",  // a folder that is not there
        "/dev/null",                      // a device
    };
    for (const std::filesystem::path& path : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(DownLoad::WhyNotATarget(path).empty());
        Done done;
        DownLoad::Instance().DownloadFile(server_.Url("/hello"), path, [&](const auto& r) { done.push_back(r); });
        // Told at once, inside the call.
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->result, DownloadRequest::Result::DataProcessingError);
        EXPECT_FALSE(done[0]->error.empty());
    }
    EXPECT_EQ(server_.Connections(), 0);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "a download was refused"));
    EXPECT_EQ(DownLoad::WhyNotATarget(File("content.bin")), "");
}

TEST_F(DownLoadTest, ALinkLeftWhereThePartialFileWouldGoIsNeverWrittenThrough) {
    // Whatever names lie beside the target, the body goes to a file made afresh.
    const std::filesystem::path victim = engine_->TempDir() / "victim.txt";
    std::ofstream(victim) << "untouched";
    std::filesystem::create_symlink(victim, File("content.bin.part"));
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), File("content.bin"),
                                      [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::Success);
    EXPECT_EQ(Read(File("content.bin")), "hello world");
    EXPECT_EQ(Read(victim), "untouched");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"content.bin", "content.bin.part"}));
}

TEST_F(DownLoadTest, AnHttpsPeerWhoseCertificateDoesNotHoldIsNeverSentTheRequest) {
    SelfSignedHttpsServer https;
    ASSERT_TRUE(https.ContextReady());
    const auto request = Fetch(https.Url("/hello"));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->result, DownloadRequest::Result::ConnectionError);
    EXPECT_NE(request->error.find("certificate"), std::string::npos) << request->error;
    EXPECT_TRUE(request->data.empty());
    EXPECT_FALSE(https.AnyRequestRead());
}

TEST_F(DownLoadTest, AnAnswerPastTheSizeBoundStopsThereWithAClearErrorIntoMemoryAndFileAlike) {
    struct Case {
        const char* path;
        bool toFile;
    };
    const Case cases[] = {
        {"/endless", false}, {"/endless", true}, {"/announced-large", false}, {"/announced-large", true}};
    constexpr std::uint64_t kBound = 64 * 1024;
    const std::filesystem::path target = File("content.bin");
    std::ofstream(target) << "kept";
    DownLoad& downloader = DownLoad::Instance();
    EXPECT_EQ(Fetch(server_.Url("/hello"))->maxBytes, DownLoad::kDefaultMaxBytes);
    downloader.SetMaxBytes(kBound);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " into a file" : " into memory"));
        const auto started = std::chrono::steady_clock::now();
        Done done;
        auto keep = [&](const auto& r) { done.push_back(r); };
        if (c.toFile) {
            downloader.DownloadFile(server_.Url(c.path), target, keep);
        } else {
            downloader.DownloadFile(server_.Url(c.path), keep);
        }
        AwaitAll(done, 1);
        // The callback comes, well before the server would have given up.
        ASSERT_EQ(done.size(), 1u);
        EXPECT_LT(std::chrono::steady_clock::now() - started, TinyHttpServer::kEndlessFor / 2);
        EXPECT_EQ(done[0]->result, DownloadRequest::Result::DataProcessingError);
        EXPECT_TRUE(done[0]->tooLarge);
        EXPECT_EQ(done[0]->maxBytes, kBound);
        EXPECT_NE(done[0]->error.find("larger than 65536 bytes"), std::string::npos) << done[0]->error;
        EXPECT_TRUE(done[0]->data.empty());
        EXPECT_EQ(done[0]->data.capacity(), 0u) << "what came before the stop is let go";
        EXPECT_EQ(Read(target), "kept");
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"content.bin"});
    // The endless answers were stopped near the bound (a socket's buffers more), not run to the server's end.
    EXPECT_LT(server_.EndlessSent(), 2 * 16 * 1024 * 1024);
    // An answer within the bound still comes whole.
    EXPECT_EQ(Fetch(server_.Url("/hello"))->Text(), "hello world");
}

// A new file takes the umask's mode; a file the download replaces keeps the mode it had (one the player made
// private stays private), whatever the umask.
TEST_F(DownLoadTest, TheFileTakesTheModeTheUmaskGivesAsASaveDoesAndAReplacedOneKeepsItsOwn) {
    const ::mode_t before = ::umask(0);
    auto download = [&] {
        Done done;
        DownLoad::Instance().DownloadFile(server_.Url("/hello"), File("content.bin"),
                                          [&](const auto& r) { done.push_back(r); });
        AwaitAll(done, 1);
        ASSERT_EQ(done.size(), 1u);
        ASSERT_EQ(done[0]->result, DownloadRequest::Result::Success) << done[0]->error;
    };
    auto modeOf = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 0777;
    };
    for (const ::mode_t mask : {::mode_t{022}, ::mode_t{077}, ::mode_t{002}}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        std::filesystem::remove(File("content.bin"));
        download();
        EXPECT_EQ(modeOf(File("content.bin")), 0644 & ~mask) << std::oct << modeOf(File("content.bin"));
    }
    ::umask(022);
    for (const ::mode_t mode : {::mode_t{0640}, ::mode_t{0600}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(File("content.bin").c_str(), mode), 0);
        download();
        EXPECT_EQ(modeOf(File("content.bin")), mode) << std::oct << modeOf(File("content.bin"));
    }
    ::umask(before);
}

TEST_F(DownLoadTest, ALinkAtThePathIsWrittenThroughAsTheSavesDo) {
    const std::filesystem::path real = File("real.bin");
    std::ofstream(real) << "old";
    std::filesystem::create_symlink("real.bin", File("content.bin"));
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), File("content.bin"),
                                      [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::Success) << done[0]->error;
    EXPECT_TRUE(std::filesystem::is_symlink(File("content.bin"))) << "the link stays";
    EXPECT_EQ(Read(real), "hello world");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"content.bin", "real.bin"}));

    // A link to something that is no file is refused before anything is sent.
    std::filesystem::create_directories(File("folder"));
    std::filesystem::create_symlink("folder", File("to-folder"));
    EXPECT_FALSE(DownLoad::WhyNotATarget(File("to-folder")).empty());
}

TEST_F(DownLoadTest, NothingOfAKilledDownloadStaysForGood) {
    // While a file download waits, nothing of it is on the disk: a kill then leaves nothing behind.
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/slow"), File("late.bin"),
                                      [&](const auto& r) { done.push_back(r); });
    engine_->AdvanceFrames(3);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(done.empty());

    // What killed downloads to a path left there goes at the next download to it: the earlier
    // downloader's partial files and the temporaries of writers that are gone. Others' files stay.
    const std::vector<std::string> leftovers = {"content.bin.part-Ab12Cd", "content.bin.part-000000",
                                                "content.bin.999999999.tmp"};
    // Other programs' files whose names only start alike.
    const std::vector<std::string> others = {
        "content.bin.part-toolong1",    "other.bin.part-Ab12Cd",        "notes.txt",
        "content.binary.88888.tmp",     "content.bin-backup.77777.tmp", "content.bin.12ab.tmp",
        "content.bin.bak.999999999.tmp"};
    for (const std::string& name : leftovers) std::ofstream(File(name)) << "partial";
    for (const std::string& name : others) std::ofstream(File(name)) << "someone's";
    DownLoad::Instance().DownloadFile(server_.Url("/missing"), File("content.bin"),
                                      [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->responseCode, 404);
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info, "removed 3 leftover(s) of earlier downloads"));
}

// The sweep stays in the folder the caller named: a link at the path to a file elsewhere never leads it there
// (that folder's look-alike temporaries are another program's), while the temporaries of a link's target in
// the caller's own folder are the game's writes of that very file.
TEST_F(DownLoadTest, ALinkAtThePathNeverLeadsTheSweepOutOfItsFolder) {
    const std::filesystem::path elsewhere = engine_->TempDir() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere / "content.bin") << "another program's";
    std::ofstream(elsewhere / "content.bin.999999999.tmp") << "another program's";
    std::filesystem::create_symlink(elsewhere / "content.bin", File("content.bin"));
    std::ofstream(File("real.bin")) << "old";
    std::ofstream(File("real.bin.999999999.tmp")) << "half a download";
    std::filesystem::create_symlink("real.bin", File("same-folder.bin"));
    for (const char* name : {"content.bin", "same-folder.bin"}) {
        SCOPED_TRACE(name);
        Done done;
        DownLoad::Instance().DownloadFile(server_.Url("/missing"), File(name),
                                          [&](const auto& r) { done.push_back(r); });
        AwaitAll(done, 1);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->responseCode, 404);
    }
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "content.bin.999999999.tmp"));
    EXPECT_FALSE(std::filesystem::exists(File("real.bin.999999999.tmp")));
}

// A file name from outside text, given apart from its folder, cannot leave that folder by being rooted:
// joined, "/x" would replace the folder. Refused at once, before anything is sent; a plain name is written.
TEST_F(DownLoadTest, ARootedOrAbsoluteNameIsRefusedAsAClimbOutIs) {
    const std::filesystem::path outside = engine_->TempDir() / "outside.bin";
    const std::filesystem::path names[] = {
        outside,                                 // absolute
        "/" + outside.relative_path().string(),  // rooted
        "//" + outside.relative_path().string(),
        "../outside.bin",
        "sub/../../outside.bin",
        {},
    };
    for (const std::filesystem::path& name : names) {
        SCOPED_TRACE(name.string());
        EXPECT_FALSE(DownLoad::WhyNotATarget(Folder(), name).empty());
        Done done;
        DownLoad::Instance().DownloadFile(server_.Url("/hello"), Folder(), name,
                                          [&](const auto& r) { done.push_back(r); });
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->result, DownloadRequest::Result::DataProcessingError);
        EXPECT_FALSE(done[0]->error.empty());
    }
    EXPECT_NE(DownLoad::WhyNotATarget(Folder(), outside).find("is rooted"), std::string::npos);
    EXPECT_EQ(server_.Connections(), 0);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(Entries().empty());

    EXPECT_EQ(DownLoad::WhyNotATarget(Folder(), "content.bin"), "");
    Done done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), Folder(), "content.bin",
                                      [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::Success) << done[0]->error;
    EXPECT_EQ(done[0]->path, File("content.bin"));
    EXPECT_EQ(Read(File("content.bin")), "hello world");
}

// Whether the file can be written is known before the transfer: its temporary is made beside the target (and
// removed) first, so a target the game cannot write is refused at once, with why, and nothing is fetched. Root
// writes any folder, so the cases are ones no permission lifts: a folder that is not empty where the
// temporary goes, a link at the path into a folder that is not there.
TEST_F(DownLoadTest, ATargetThatCannotBeWrittenIsRefusedBeforeTheTransfer) {
    struct Case {
        const char* name;
        const char* why;
        std::function<void(const std::filesystem::path& target)> lay;
    };
    const Case cases[] = {
        {"the temporary's name taken by a folder", "cannot remove the leftover",
         [](const std::filesystem::path& target) {
             const std::filesystem::path temp = engine::AtomicFile::TempPathFor(target);
             std::filesystem::create_directories(temp);
             std::ofstream(temp / "someone's") << "kept";
         }},
        {"a link into a folder that is not there", "whose folder is not there",
         [this](const std::filesystem::path& target) {
             std::filesystem::create_symlink(engine_->TempDir() / "not-mounted" / "content.bin", target);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path target = File(std::string("target-") + std::to_string(&c - cases));
        c.lay(target);
        Done done;
        DownLoad::Instance().DownloadFile(server_.Url("/endless"), target, [&](const auto& r) { done.push_back(r); });
        // Told at once, inside the call, not once the bound's worth of body came.
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->result, DownloadRequest::Result::DataProcessingError);
        EXPECT_NE(done[0]->error.find(c.why), std::string::npos) << done[0]->error;
    }
    EXPECT_EQ(server_.Connections(), 0);
    EXPECT_EQ(server_.EndlessSent(), 0);
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "a download was refused"));
}

}  // namespace
}  // namespace quillfen::test

// The downloader against a small HTTP server of the test's own on 127.0.0.1:
// a body into memory and into a file, a redirect not followed, an error status
// that leaves the file as it was, a time-out, two downloads at once, and a
// download still waiting when its object goes never calling back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/DownLoad.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

// Answers by path: "/hello" 200 "hello world", "/moved" 302 to "/hello",
// "/missing" 404, "/slow" nothing until the server stops.
class TinyHttpServer {
public:
    TinyHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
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
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyHttpServer() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (int held : held_) ::close(held);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            ++requests_;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string answer;
            if (path == "/hello") {
                answer = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nhello world";
            } else if (path == "/moved") {
                answer = "HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            } else if (path == "/missing") {
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
            } else {
                held_.push_back(client);  // never answered
                continue;
            }
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    std::thread thread_;
};

class DownLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<HeadlessEngine>();
        engine_->Scenes().Register("Here", 0, [](engine::Scene& s) { s.CreateRoot("Here"); });
        engine_->Scenes().Register("There", 1, [](engine::Scene& s) { s.CreateRoot("There"); });
        ASSERT_TRUE(engine_->Scenes().LoadScene("Here"));
    }
    void TearDown() override { engine_.reset(); }

    // Frames (with a little real time for the server) until every request is done or 10 s passed.
    void AwaitAll(const std::vector<std::shared_ptr<DownloadRequest>>& done, std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done.size() < count && std::chrono::steady_clock::now() < until) {
            engine_->AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::filesystem::path File(const std::string& name) const { return engine_->TempDir() / name; }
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
        std::vector<std::shared_ptr<DownloadRequest>> done;
        DownLoad::Instance().DownloadFile(server_.Url(c.path), [&](const auto& r) { done.push_back(r); });
        AwaitAll(done, 1);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]->result, c.result);
        EXPECT_EQ(done[0]->responseCode, c.status);
        EXPECT_EQ(done[0]->Text(), c.body);
    }
}

TEST_F(DownLoadTest, TheFileFormWritesTheGivenPathAndAFailedAnswerLeavesTheFileAlone) {
    const std::filesystem::path target = File("content.bin");
    std::vector<std::shared_ptr<DownloadRequest>> done;
    DownLoad::Instance().DownloadFile(server_.Url("/hello"), target, [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->result, DownloadRequest::Result::Success);
    EXPECT_EQ(Read(target), "hello world");

    DownLoad::Instance().DownloadFile(server_.Url("/missing"), target, [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 2);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1]->responseCode, 404);
    EXPECT_EQ(Read(target), "hello world");
    // Nothing but the file itself is left in its folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(engine_->TempDir())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(DownLoadTest, TwoDownloadsRunTogetherAndEachCallbackGetsItsOwnRequest) {
    std::vector<std::shared_ptr<DownloadRequest>> done;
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
    std::vector<std::shared_ptr<DownloadRequest>> done;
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
    EXPECT_FALSE(std::filesystem::exists(File("late.bin.part")));
    EXPECT_FALSE(std::filesystem::exists(File("late.bin")));
    // The next use makes a downloader of the new scene.
    EXPECT_EQ(engine_->Scenes().ActiveScene()->Find("DownLoad"), nullptr);
    DownLoad::Instance();
    EXPECT_NE(engine_->Scenes().ActiveScene()->Find("DownLoad"), nullptr);
}

TEST_F(DownLoadTest, OnlyWebAddressesAreFetched) {
    std::vector<std::shared_ptr<DownloadRequest>> done;
    const std::filesystem::path local = File("secret.txt");
    std::ofstream(local) << "local";
    DownLoad::Instance().DownloadFile("file://" + local.string(), [&](const auto& r) { done.push_back(r); });
    AwaitAll(done, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NE(done[0]->result, DownloadRequest::Result::Success);
    EXPECT_TRUE(done[0]->data.empty());
}

}  // namespace
}  // namespace quillfen::test

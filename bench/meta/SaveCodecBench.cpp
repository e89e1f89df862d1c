// The save codec against the least any save of this format must cost: the same
// profile text through raw OpenSSL EVP AES-256-ECB and OpenSSL's Base64, in the
// same run. Two profiles: a young one (about 2 KB of save text) and a full
// collection (about 50 KB). Each pair reports the codec's time over the raw
// time as "ratio"; the outputs are checked to be the same bytes before timing.
// The two sides take turns going first, iteration by iteration, so neither is
// always the one that runs on caches the other warmed.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SaveFileKey.h"

namespace {

using quillfen::PlayerData;
using quillfen::SaveFileCodec;

// A profile whose save text is close to `bytes` long: roles, decks and packs as a player gathers them.
std::string ProfileText(const SaveFileCodec& codec, std::size_t bytes) {
    PlayerData data;
    data.gem = 4210;
    data.level = 23;
    data.exp = 870;
    data.chapterStates = std::vector<std::int32_t>{2, 2, 1, 0};
    data.roleLevelData.emplace();
    data.deckData.emplace();
    data.cardPackData.emplace();
    for (int i = 0; codec.Serialize(data).size() < bytes; ++i) {
        data.roleLevelData->push_back({"Role" + std::to_string(1000 + i), 1 + i % 9, i % 40});
        if (i % 8 == 0) {
            quillfen::DeckData deck;
            deck.name = "Deck " + std::to_string(i / 8);
            deck.deckId = i / 8;
            deck.ids = std::vector<std::string>{"Role1001", "Role1002", "Role1003", "Role1004", "Role1005"};
            data.deckData->push_back(deck);
        }
    }
    return codec.Serialize(data);
}

// The least work: one EVP context, one update and final, one Base64 pass.
std::string RawEncode(const std::string& key, const std::string& text) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       nullptr);
    std::string cipher(text.size() + 16, '\0');
    int n = 0;
    int f = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    EVP_EncryptUpdate(ctx.get(), out, &n, reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(ctx.get(), out + n, &f);
    const std::size_t cipherSize = static_cast<std::size_t>(n + f);
    std::string base64(4 * ((cipherSize + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out,
                                        static_cast<int>(cipherSize));
    base64.resize(static_cast<std::size_t>(written));
    return base64;
}

std::string RawDecode(const std::string& key, const std::string& base64) {
    std::string cipher(base64.size() / 4 * 3, '\0');
    int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                               reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    // EVP_DecodeBlock counts the padding's zero bytes; the cipher text is whole blocks.
    size -= size % 16;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       nullptr);
    std::string text(static_cast<std::size_t>(size) + 16, '\0');
    int n = 0;
    int f = 0;
    auto* out = reinterpret_cast<unsigned char*>(text.data());
    EVP_DecryptUpdate(ctx.get(), out, &n, reinterpret_cast<const unsigned char*>(cipher.data()), size);
    EVP_DecryptFinal_ex(ctx.get(), out + n, &f);
    text.resize(static_cast<std::size_t>(n + f));
    return text;
}

struct Case {
    std::string key = quillfen::SaveFileKey::Value();
    SaveFileCodec codec{key};
    std::string text;
    std::string base64;
    explicit Case(std::size_t bytes) : text(ProfileText(codec, bytes)), base64(codec.Encipher(text)) {
        if (RawEncode(key, text) != base64 || RawDecode(key, base64) != text || codec.Decipher(base64) != text) {
            std::fprintf(stderr, "the codec and raw OpenSSL disagree on the same bytes\n");
            std::abort();
        }
    }
};

const Case& CaseOf(std::size_t bytes) {
    static const Case small(2 * 1024);
    static const Case large(50 * 1024);
    return bytes <= 2 * 1024 ? small : large;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall seconds a call; the thread's CPU seconds a call are added to `cpu` (on a shared core the other
// processes' time slices land in whichever side is being timed: the CPU time leaves them out).
template <class F>
double SecondsPer(F&& f, int reps, double& cpu) {
    const double cpuStart = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) benchmark::DoNotOptimize(f());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / reps;
    cpu += (ThreadCpuSeconds() - cpuStart) / reps;
    return wall;
}

// Codec vs raw in one iteration, so the ratio is measured under the same machine load.
void BM_EncodeVsRaw(benchmark::State& state) {
    const Case& c = CaseOf(static_cast<std::size_t>(state.range(0)));
    const int reps = c.text.size() > 8192 ? 20 : 200;
    double codec = 0;
    double raw = 0;
    double codecCpu = 0;
    double rawCpu = 0;
    bool codecFirst = true;
    for (auto _ : state) {
        if (codecFirst) codec += SecondsPer([&] { return c.codec.Encipher(c.text); }, reps, codecCpu);
        raw += SecondsPer([&] { return RawEncode(c.key, c.text); }, reps, rawCpu);
        if (!codecFirst) codec += SecondsPer([&] { return c.codec.Encipher(c.text); }, reps, codecCpu);
        codecFirst = !codecFirst;
    }
    state.counters["bytes"] = static_cast<double>(c.text.size());
    state.counters["codec_us"] = codec / static_cast<double>(state.iterations()) * 1e6;
    state.counters["raw_us"] = raw / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = codec / raw;
    state.counters["cpu_ratio"] = rawCpu > 0 ? codecCpu / rawCpu : 0.0;
}

void BM_DecodeVsRaw(benchmark::State& state) {
    const Case& c = CaseOf(static_cast<std::size_t>(state.range(0)));
    const int reps = c.text.size() > 8192 ? 20 : 200;
    double codec = 0;
    double raw = 0;
    double codecCpu = 0;
    double rawCpu = 0;
    bool codecFirst = true;
    for (auto _ : state) {
        if (codecFirst) codec += SecondsPer([&] { return c.codec.Decipher(c.base64); }, reps, codecCpu);
        raw += SecondsPer([&] { return RawDecode(c.key, c.base64); }, reps, rawCpu);
        if (!codecFirst) codec += SecondsPer([&] { return c.codec.Decipher(c.base64); }, reps, codecCpu);
        codecFirst = !codecFirst;
    }
    state.counters["bytes"] = static_cast<double>(c.text.size());
    state.counters["codec_us"] = codec / static_cast<double>(state.iterations()) * 1e6;
    state.counters["raw_us"] = raw / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = codec / raw;
    state.counters["cpu_ratio"] = rawCpu > 0 ? codecCpu / rawCpu : 0.0;
}

BENCHMARK(BM_EncodeVsRaw)->Arg(2 * 1024)->Arg(50 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeVsRaw)->Arg(2 * 1024)->Arg(50 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "meta/save/Base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "meta/save/SaveFileError.h"

namespace quillfen {
namespace {

std::string Bytes(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return s;
}

std::string OpenSslEncode(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Every tail length (0, 1 or 2 bytes past whole triples) over several sizes, against OpenSSL's own Base64.
TEST(Base64Test, AgreesWithOpenSslAndRoundTripsEveryTailLength) {
    for (std::size_t n = 0; n <= 70; ++n) {
        const std::string bytes = Bytes(n);
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text, OpenSslEncode(bytes)) << n;
        EXPECT_EQ(Base64::Decode(text), bytes) << n;
    }
}

TEST(Base64Test, SkipsWhiteSpaceAnywhere) {
    const std::string bytes = Bytes(31);
    std::string text = Base64::Encode(bytes);
    text.insert(5, "\r\n");
    text.insert(0, " ");
    text += "\n";
    EXPECT_EQ(Base64::Decode(text), bytes);
}

// A bad character is found wherever it stands: in a whole quad, in the last quad, or as misplaced padding.
TEST(Base64Test, RefusesABadCharacterAtEveryPosition) {
    const std::string good = Base64::Encode(Bytes(20));  // 28 characters, one "=" of padding
    for (std::size_t at = 0; at + 1 < good.size(); ++at) {
        for (char bad : {'*', '=', '-', '\x80'}) {
            if (bad == '=' && at + 2 == good.size()) continue;  // that makes two padding characters: still Base64
            std::string text = good;
            text[at] = bad;
            EXPECT_THROW(Base64::Decode(text), SaveFileError) << at << " " << bad;
        }
    }
    EXPECT_THROW(Base64::Decode("QUJD="), SaveFileError);  // not a multiple of four
    EXPECT_THROW(Base64::Decode("Q==="), SaveFileError);   // three padding characters
}

// What OpenSSL's block decoder alone would let through: an "=" read as a zero digit, a trailing character it
// takes for a line's end, a NUL; each is refused, with where it stands.
TEST(Base64Test, RefusesWhatTheBlockDecoderAloneWouldPass) {
    const struct {
        const char* text;
        std::size_t at;
    } cases[] = {
        {"QUJDQQ=A", 6}, {"QU=DQUJD", 2}, {"QUJD====", 4}, {"QUJDQUJ-", 7},
        {"QUJDQU--", 6}, {"QUJD\x80UJD", 4}, {"QUJDQUJ\x7f", 7},
    };
    for (const auto& c : cases) {
        try {
            Base64::Decode(c.text);
            ADD_FAILURE() << c.text << " decoded";
        } catch (const SaveFileError& error) {
            EXPECT_EQ(error.GetKind(), SaveFileError::Kind::Cipher) << c.text;
            EXPECT_NE(std::string(error.what()).find("at " + std::to_string(c.at)), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
    EXPECT_THROW(Base64::Decode(std::string("QUJD\0UJD", 8)), SaveFileError);
    EXPECT_EQ(Base64::Decode(""), "");
    EXPECT_EQ(Base64::Decode(" \r\n"), "");
    EXPECT_EQ(Base64::Decode("Q U\tJ\nD"), "ABC");  // white space inside a quad too, as the reader always took
}

}  // namespace
}  // namespace quillfen

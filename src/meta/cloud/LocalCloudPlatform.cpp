/*
 * Backs saved games and leaderboard scores with files in one folder, and remembers per path what
 * the game last knew to be there. Sign-in, open, read and commit requests become closures in the
 * queue, so their checks run against the state at delivery, not at the call; deletes and scores
 * act at once. Commits and scores meet in WriteChecked, which asks WhyNotTheGames before writing
 * and updates known_ after a success. Opening a saved game also merges its conflicting versions,
 * so it belongs before the read.
 */
#include "meta/cloud/LocalCloudPlatform.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <charconv>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace quillfen {

// A folder that is absent or cannot be listed leaves known_ empty instead of throwing. An entry
// not reached because the listing stopped early counts later as a file the game did not make.
LocalCloudPlatform::LocalCloudPlatform(std::filesystem::path folder, std::string userName)
    : folder_(std::move(folder)), userName_(std::move(userName)) {
    // What is there at start, links included, is the game's: later writes go there and nowhere else.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        Remember(it->path());
    }
}

// Empty input still has a digest of its own, so an empty file stays distinct from "no digest".
LocalCloudPlatform::Digest LocalCloudPlatform::DigestOf(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

std::optional<LocalCloudPlatform::Digest> LocalCloudPlatform::DigestOfFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = engine::AtomicFile::Read(path, nullptr, MaxSavedGameBytes);
    if (!bytes) return std::nullopt;
    return DigestOf(*bytes);
}

// Replaces any earlier entry, so the identity and the digest describe the same moment.
void LocalCloudPlatform::Remember(const std::filesystem::path& path) {
    known_[path] = Known{engine::AtomicFile::KnownAt(path), DigestOfFile(path)};
}

// The checks go from what stands at the name to what it holds, and `confirmed` waives only the
// comparison of contents. If the game last wrote "A" and the file now holds "B", a plain commit
// gets a reason back and a confirmed one gets an empty text; a second hard link is refused for
// both.
std::string LocalCloudPlatform::WhyNotTheGames(const std::filesystem::path& path, const Known& known, bool confirmed) {
    // lstat looks at the name itself; stat would follow a link and hide it from the branch below.
    struct stat info {};
    // Nothing there covers nothing; a name that cannot be looked at is refused by the write itself, with why.
    if (::lstat(path.c_str(), &info) != 0) return {};
    if (S_ISLNK(info.st_mode)) {
        // Only a link found at start, still leading to the place and file it did.
        if (std::string why = engine::AtomicFile::WhyChanged(path, known.identity); !why.empty()) return why;
        std::error_code ec;
        // exists follows the link, so one whose target is gone passes: there is no data to lose.
        if (confirmed || !std::filesystem::exists(path, ec)) return {};
        if (known.digest && DigestOfFile(path) == known.digest) return {};
        return path.string() + " leads to a file that holds other data than the game last wrote there";
    }
    // A folder is never replaced by the rename: the write fails on it and says so.
    if (S_ISDIR(info.st_mode)) return {};
    if (!S_ISREG(info.st_mode)) return path.string() + " is not a regular file";
    if (info.st_nlink > 1) {
        return path.string() + " has another name besides (" + std::to_string(info.st_nlink) +
               " links), so it is not the game's own";
    }
    // Must stay below the type and link-count checks, or a confirmation would waive those too.
    if (confirmed) return {};
    // Without a remembered digest nothing matches, so a file that could not be read at start is
    // not taken for the game's.
    if (known.digest && DigestOfFile(path) == known.digest) return {};
    return known.digest ? path.string() + " holds other data than the game last wrote there"
                        : path.string() + " is a file the game did not make";
}

// Looks at the name afresh after a failed write. An ordinary file with foreign contents gives
// none, because a confirmed commit could still replace it.
std::optional<SavedGameObstacle> LocalCloudPlatform::ObstacleAt(const std::filesystem::path& path, bool refused) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return SavedGameObstacle{SavedGameObstacle::Kind::Folder, path.string()};
    // A link found at start that still leads where it did is the game's: a failed write through it is no link's.
    if (S_ISLNK(info.st_mode)) {
        if (!refused) return std::nullopt;
        return SavedGameObstacle{SavedGameObstacle::Kind::Link, path.string()};
    }
    if (!S_ISREG(info.st_mode)) return SavedGameObstacle{SavedGameObstacle::Kind::NotAFile, path.string()};
    // A file with another name besides is a hard link: never the game's to replace.
    if (info.st_nlink > 1) return SavedGameObstacle{SavedGameObstacle::Kind::Link, path.string()};
    return std::nullopt;
}

// A failed or refused write leaves the remembered digest as it was, so the next attempt is still
// judged against the last contents known to be the game's. A new name starts with no digest: a
// file that turned up there since the start is refused until the player confirms.
bool LocalCloudPlatform::WriteChecked(const std::filesystem::path& path, const std::string& bytes, bool confirmed,
                                      std::optional<SavedGameObstacle>* obstacle) {
    // A name not seen yet had nothing there at start: the game makes the file where it stands.
    Known& known =
        known_.try_emplace(path, Known{engine::AtomicFile::Identity{path.lexically_normal()}, {}}).first->second;
    std::string error = WhyNotTheGames(path, known, confirmed);
    // Taken before Write, which gets the same `error` text to fill; afterwards a refusal and a
    // failed write could not be told apart.
    const bool refused = !error.empty();
    if (!refused && engine::AtomicFile::Write(path, bytes, &error, nullptr, &known.identity)) {
        known.digest = DigestOf(bytes);
        return true;
    }
    engine::Log::Error(Channel, "the local cloud does not write " + path.string() + ": " + error);
    if (obstacle) *obstacle = ObstacleAt(path, refused);
    return false;
}

void LocalCloudPlatform::Pump() {
    // Answers may queue further requests. Swapping first keeps those out of this loop, whose
    // iterators a push_back would invalidate; a commit made inside an open callback waits for the
    // next Pump.
    std::deque<std::function<void()>> now;
    now.swap(queue_);
    for (auto& answer : now) answer();
}

// Refusing '~' keeps saved names apart from conflict versions and score files, which both use it.
// The limit of 128 counts bytes, not characters.
bool LocalCloudPlatform::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
    for (char c : name) {
        // Without the cast, bytes of UTF-8 letters such as 0xC3 would be negative where char is
        // signed and be refused as control characters.
        if (c == '/' || c == '\\' || c == ':' || c == '~' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

// The permission is read at delivery, so a change made after the call still counts. A refused
// attempt also ends an earlier sign-in.
void LocalCloudPlatform::Authenticate(AuthCallback done) {
    Later([this, done = std::move(done)] {
        signedIn_ = signInAllowed_;
        if (done) done(signedIn_, signedIn_ ? "" : "sign-in is turned off for the local cloud");
    });
}

// Only the first refusal is logged, so `what` names that one and later ones are silent. Callers
// test it last, after the request has proved otherwise valid.
bool LocalCloudPlatform::RefusedWrite(const std::string& what) {
    if (!unwritten_) return false;
    if (!unwrittenTold_)
        engine::Log::Warning(Channel, "another game owns the data folder: " + what + " in " + folder_.string() +
                                          " is not written (nor anything else of the local cloud)");
    unwrittenTold_ = true;
    return true;
}

// Picks the most recently written version, moves it to the plain name and removes the others. With
// "save", "save~a" and "save~b" written at times 10, 15 and 12, "save~a" becomes "save" and
// "save~b" is deleted.
bool LocalCloudPlatform::ResolveConflicts(const std::string& name) {
    // The owner keeps the newest version when it opens the game; this game reads the primary as it is.
    if (unwritten_) return true;
    const std::filesystem::path primary = folder_ / name;
    std::error_code ec;
    std::vector<std::filesystem::path> versions;
    // Goes in first so that it wins a tie: the comparison below takes a later entry only when it
    // is strictly newer.
    if (std::filesystem::is_regular_file(primary, ec)) versions.push_back(primary);
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        // Only a file itself: a link moved into the saved game's place would lead its next write elsewhere.
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && file.starts_with(name + "~"))
            versions.push_back(entry.path());
    }
    if (versions.size() < 2) return true;
    std::filesystem::path newest = versions.front();
    for (const auto& version : versions) {
        if (std::filesystem::last_write_time(version, ec) > std::filesystem::last_write_time(newest, ec))
            newest = version;
    }
    if (newest != primary) {
        // The rename comes before the removals, so when it fails no version has been lost.
        std::filesystem::rename(newest, primary, ec);
        if (ec) return false;
        Remember(primary);  // the game put this file there: the next backup replaces it
    }
    for (const auto& version : versions) {
        // A removal that fails is ignored; the leftover is compared again at the next open.
        if (version != newest && version != primary) std::filesystem::remove(version, ec);
    }
    return true;
}

void LocalCloudPlatform::OpenSavedGame(const std::string& name, OpenCallback done) {
    Later([this, name, done = std::move(done)] {
        SavedGameStatus status = SavedGameStatus::Success;
        std::error_code ec;
        // The order decides which status is reported, and conflicts are merged only once the
        // sign-in, name and folder checks have passed. create_directories also returns false for a
        // folder that already exists, so only `ec` marks a failure.
        if (!signedIn_)
            status = SavedGameStatus::AuthenticationError;
        else if (!IsSafeName(name))
            status = SavedGameStatus::BadInputError;
        else if (!unwritten_ && !std::filesystem::create_directories(folder_, ec) && ec)
            status = SavedGameStatus::InternalError;
        else if (!ResolveConflicts(name))
            status = SavedGameStatus::InternalError;
        if (done) done(status, name);
    });
}

// Does not merge conflicts; it reads whatever stands at the plain name when the answer is
// delivered.
void LocalCloudPlatform::ReadSavedGame(const std::string& name, ReadCallback done) {
    Later([this, name, done = std::move(done)] {
        if (!signedIn_ || !IsSafeName(name)) {
            if (done) done(SavedGameStatus::BadInputError, {});
            return;
        }
        const std::filesystem::path path = folder_ / name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            // A saved game that was never written opens empty.
            if (done) done(SavedGameStatus::Success, {});
            return;
        }
        // Measured before reading, so an oversized file is not loaded. Exactly 16 MiB, 16777216
        // bytes, still passes.
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec || size > MaxSavedGameBytes) {
            if (done) done(SavedGameStatus::BadInputError, {});
            return;
        }
        const std::optional<std::string> bytes = engine::AtomicFile::Read(path);
        if (done) done(bytes ? SavedGameStatus::Success : SavedGameStatus::InternalError, bytes.value_or(""));
    });
}

void LocalCloudPlatform::CommitSavedGame(const std::string& name, const std::string& bytes,
                                         std::int64_t /*playedSeconds*/, const std::string& /*description*/,
                                         WriteCallback done) {
    Commit(name, bytes, false, std::move(done));
}

void LocalCloudPlatform::CommitConfirmedSavedGame(const std::string& name, const std::string& bytes,
                                                  std::int64_t /*playedSeconds*/, const std::string& /*description*/,
                                                  WriteCallback done) {
    Commit(name, bytes, true, std::move(done));
}

// The name and bytes are copied into the closure because the caller's strings may be gone by the
// time Pump runs it.
void LocalCloudPlatform::Commit(const std::string& name, const std::string& bytes, bool confirmed, WriteCallback done) {
    Later([this, name, bytes, confirmed, done = std::move(done)] {
        SavedGameStatus status = SavedGameStatus::Success;
        // Cleared for every commit, even one refused for its name, so an obstacle never outlives
        // the commit it belongs to. It is settled before `done` runs, so the callback can ask for
        // it.
        lastObstacle_.reset();
        if (!signedIn_ || !IsSafeName(name) || bytes.size() > MaxSavedGameBytes) {
            status = SavedGameStatus::BadInputError;
        } else if (RefusedWrite("the saved game " + name)) {
            status = SavedGameStatus::InternalError;
        } else {
            if (!WriteChecked(folder_ / name, bytes, confirmed, &lastObstacle_))
                status = SavedGameStatus::InternalError;
        }
        if (done) done(status);
    });
}

// Acts at once, so a commit queued earlier but not yet delivered still writes the file afterwards.
// The entry in known_ stays, which does no harm to a later commit: an empty place passes the
// check.
void LocalCloudPlatform::DeleteSavedGame(const std::string& name) {
    if (!IsSafeName(name) || RefusedWrite("the removal of " + name)) return;
    std::error_code ec;
    std::filesystem::remove(folder_ / name, ec);
}

bool LocalCloudPlatform::ShowLeaderboard(const std::string& leaderboardId) {
    engine::Log::Info(Channel, "the local cloud has no leaderboard screen for " + leaderboardId);
    return false;
}

std::filesystem::path LocalCloudPlatform::ScoreFile(const std::string& leaderboardId) const {
    // The leading '~' also keeps scores out of conflict merging, which looks for a non-empty name
    // without '~' followed by one.
    return folder_ / ("~leaderboard~" + leaderboardId);
}

void LocalCloudPlatform::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    // The identifier is a setting, but it becomes part of a file name: one that could leave the folder is refused.
    if (!signedIn_ || !IsSafeName(leaderboardId)) {
        engine::Log::Warning(Channel, "a score for leaderboard \"" + leaderboardId +
                                          "\" is dropped: not signed in, or not a usable leaderboard id");
        return;
    }
    // Only a better score is stored: with 500 on file, 400 and 500 are both dropped. A missing or
    // unreadable score counts as 0, so zero and negative scores are not written. The comparison
    // comes first, so the one-time warning is not spent on a score that would be dropped anyway.
    if (score <= PlayerScore(leaderboardId) || RefusedWrite("the score of " + leaderboardId)) return;
    std::error_code ec;
    // A score may arrive before any saved game was opened, when the folder need not exist yet.
    std::filesystem::create_directories(folder_, ec);
    WriteChecked(ScoreFile(leaderboardId), std::to_string(score));
}

// Answers 0 for each failure, but warns only when a score file exists and cannot be used.
std::int64_t LocalCloudPlatform::PlayerScore(const std::string& leaderboardId) const {
    if (!signedIn_ || !IsSafeName(leaderboardId)) return 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ScoreFile(leaderboardId), ec)) return 0;
    const std::optional<std::string> text = engine::AtomicFile::Read(ScoreFile(leaderboardId));
    std::int64_t score = 0;
    // from_chars stops at the first character that is no digit, so "120" with a trailing newline
    // reads as 120. A number too large for 64 bits is an error.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), score).ec != std::errc()) {
        engine::Log::Warning(Channel, "the stored score of leaderboard \"" + leaderboardId + "\" is unreadable");
        return 0;
    }
    return score;
}

void LocalCloudPlatform::OpenUrl(const std::string& address) {
    engine::Log::Info(Channel, "the local cloud does not open web pages: " + address);
}

}  // namespace quillfen

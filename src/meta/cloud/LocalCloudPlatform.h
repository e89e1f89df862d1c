// The local stand-in for the game-services platform: the "cloud" is a folder
// (by default the data directory's "cloud"), shared by every device that points
// at it. A saved game is the file of its name; another device's version that
// has not been merged yet lies beside it as "<name>~<anything>", and opening the
// game resolves the conflict by keeping the most recently written version. A
// leaderboard keeps the player's best score in "~leaderboard~<id>", a name no
// saved game can take.
// Every file it writes goes through the checked write: only to the file it found
// at start or wrote itself, never through a link (or another file) put in its
// place while the game runs; such a write is refused and logged, and the file
// that name leads to is kept. The game's file is told by what it holds, not by
// where it lies on the disk: a regular file with no other name, at the game's
// own name, holding what the game last wrote (or found there at start) is the
// game's, so a faithful copy put in its place (a sync tool, a restore by hand)
// is backed up over, and another file is not, even on the inode the game's
// file had. A commit the player confirmed replaces any regular file with no
// other name at that name. A link put there (symbolic, or a file with another
// name besides) is refused either way; a link found at start stays the game's
// while it leads where it did. A commit refused for what stands at its name (a
// link, a folder, something that is no file) says so (LastCommitObstacle).
// Every answer is queued and delivered by Pump, which the app calls once per
// frame, so callers see the platform's later answers as they would for real.
// Owned by the cloud save service; tests make their own.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "meta/cloud/IGameServicesPlatform.h"

namespace quillfen {

class LocalCloudPlatform : public IGameServicesPlatform {
public:
    static constexpr std::string_view Channel = "LocalCloudPlatform";
    // A saved game larger than this is refused as bad input.
    static constexpr std::uintmax_t MaxSavedGameBytes = 16u * 1024u * 1024u;

    explicit LocalCloudPlatform(std::filesystem::path folder, std::string userName = "Local Player");

    // Delivers the answers queued so far (and none queued while delivering).
    void Pump();
    // Test seam: the cloud tests refuse the sign-in.
    // Whether the stand-in lets the player sign in.
    void SetSignInAllowed(bool allowed) { signInAllowed_ = allowed; }
    // Test seam: the cloud tests look into the stand-in's folder.
    const std::filesystem::path& Folder() const { return folder_; }

    // From now on nothing is written or removed in the folder (another game owns the data folder it lies in,
    // and a backup of this game's record would replace that game's): commits answer InternalError, deletes
    // and scores are dropped, a conflict is left for the owner to resolve. Said once in the log.
    void KeepUnwritten() { unwritten_ = true; }

    void Update() override { Pump(); }
    void Authenticate(AuthCallback done) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string UserName() const override { return userName_; }
    std::string UserId() const override { return "local-" + userName_; }
    bool HasSavedGameClient() const override { return true; }
    void OpenSavedGame(const std::string& name, OpenCallback done) override;
    void ReadSavedGame(const std::string& name, ReadCallback done) override;
    void CommitSavedGame(const std::string& name, const std::string& bytes, std::int64_t playedSeconds,
                         const std::string& description, WriteCallback done) override;
    void CommitConfirmedSavedGame(const std::string& name, const std::string& bytes, std::int64_t playedSeconds,
                                  const std::string& description, WriteCallback done) override;
    std::optional<SavedGameObstacle> LastCommitObstacle() const override { return lastObstacle_; }
    void DeleteSavedGame(const std::string& name) override;
    bool ShowLeaderboard(const std::string& leaderboardId) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
    std::int64_t PlayerScore(const std::string& leaderboardId) const override;
    void OpenUrl(const std::string& address) override;

private:
    // A name becomes a file name only when it cannot leave the folder.
    static bool IsSafeName(const std::string& name);
    void Later(std::function<void()> answer) { queue_.push_back(std::move(answer)); }
    bool ResolveConflicts(const std::string& name);
    std::filesystem::path ScoreFile(const std::string& leaderboardId) const;
    // SHA-256 of a file's bytes: what the game last wrote to (or found at) a name.
    using Digest = std::array<unsigned char, 32>;
    // What the game knows of one name of the folder.
    struct Known {
        // Where the name led and the file there, for a link found at start.
        engine::AtomicFile::Identity identity;
        // What the file there held; none when nothing was or it could not be read.
        std::optional<Digest> digest;
    };
    static Digest DigestOf(std::string_view bytes);
    // The digest of what `path` holds now, or none when it cannot be read.
    static std::optional<Digest> DigestOfFile(const std::filesystem::path& path);
    // Why the file at `path` is not the game's to replace (see the class comment), or empty when it is or
    // nothing is there; `confirmed`: the player asked for this write.
    static std::string WhyNotTheGames(const std::filesystem::path& path, const Known& known, bool confirmed);
    // The checked write of `path` (see the class comment); a refusal or a failure is logged. `obstacle` (when
    // given) gets what stands at `path` in the way of every write, when that is why it failed.
    bool WriteChecked(const std::filesystem::path& path, const std::string& bytes, bool confirmed = false,
                      std::optional<SavedGameObstacle>* obstacle = nullptr);
    // What stands at `path` that no write gets past, after a write there failed; `refused`: the write was
    // refused as not the game's file (a link there is in the way only then).
    static std::optional<SavedGameObstacle> ObstacleAt(const std::filesystem::path& path, bool refused);
    void Commit(const std::string& name, const std::string& bytes, bool confirmed, WriteCallback done);
    // Keeps what `path` leads to now, as the game's own file (one it found at start, or moved into place).
    void Remember(const std::filesystem::path& path);

    std::filesystem::path folder_;
    std::string userName_;
    bool unwritten_ = false;
    bool unwrittenTold_ = false;
    // True (said once) when nothing may be written; see KeepUnwritten.
    bool RefusedWrite(const std::string& what);
    bool signInAllowed_ = true;
    bool signedIn_ = false;
    std::deque<std::function<void()>> queue_;
    std::optional<SavedGameObstacle> lastObstacle_;
    // What each name of the folder led to when the game found, wrote or moved it.
    std::map<std::filesystem::path, Known> known_;
};

}  // namespace quillfen

// The game-services platform as the cloud save service uses it: sign-in, one
// saved-game client (open with conflict resolution, read, commit, delete), a
// leaderboard (its screen, a score report and the player's own score) and
// opening a web address. Answers come later, on the
// main thread, through the given callbacks. The real platform cannot exist
// here; LocalCloudPlatform stands in for it with a folder, and tests give a
// fake. Owned by the cloud save service.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quillfen {

enum class SavedGameStatus { Success, BadInputError, InternalError, TimeoutError, AuthenticationError };

// What stands at a saved game's name in place of its file (a link, a folder, something that is no file), so
// that no commit can land there, however often it is tried, until it is gone.
struct SavedGameObstacle {
    enum class Kind { Link, Folder, NotAFile };
    Kind kind = Kind::Link;
    // Where it stands, as the player finds it.
    std::string path;
    bool operator==(const SavedGameObstacle&) const = default;
};

class IGameServicesPlatform {
public:
    using AuthCallback = std::function<void(bool success, const std::string& message)>;
    using OpenCallback = std::function<void(SavedGameStatus status, const std::string& fileName)>;
    using ReadCallback = std::function<void(SavedGameStatus status, const std::string& bytes)>;
    using WriteCallback = std::function<void(SavedGameStatus status)>;

    virtual ~IGameServicesPlatform() = default;

    // Delivers the answers that have arrived; called once per frame on the main thread.
    virtual void Update() {}

    virtual void Authenticate(AuthCallback done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Test seam: the sign-in tests check the log never names the player; the game shows neither.
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;

    virtual bool HasSavedGameClient() const = 0;
    // Opens the saved game; on a conflict the most recently saved version is kept.
    virtual void OpenSavedGame(const std::string& name, OpenCallback done) = 0;
    virtual void ReadSavedGame(const std::string& name, ReadCallback done) = 0;
    virtual void CommitSavedGame(const std::string& name, const std::string& bytes, std::int64_t playedSeconds,
                                 const std::string& description, WriteCallback done) = 0;
    // A commit the player confirmed (the cloud save screen's backup, whose question says the saved game is
    // replaced): a platform that guards its files may replace one it cannot tell for its own, never a link.
    virtual void CommitConfirmedSavedGame(const std::string& name, const std::string& bytes, std::int64_t playedSeconds,
                                          const std::string& description, WriteCallback done) {
        CommitSavedGame(name, bytes, playedSeconds, description, std::move(done));
    }
    // What stood in the way of the last commit when it failed for something at the saved game's name (see
    // SavedGameObstacle); none after a success or any other failure, and on a platform that cannot tell.
    virtual std::optional<SavedGameObstacle> LastCommitObstacle() const { return std::nullopt; }
    virtual void DeleteSavedGame(const std::string& name) = 0;
    // Shows the leaderboard's screen; false when the platform has none to show.
    virtual bool ShowLeaderboard(const std::string& leaderboardId) = 0;
    // Posts the player's score; the leaderboard keeps the player's best. Nobody awaits the outcome.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    // The player's best score on the leaderboard, 0 when none is known.
    virtual std::int64_t PlayerScore(const std::string& leaderboardId) const = 0;
    virtual void OpenUrl(const std::string& address) = 0;
};

std::string_view SavedGameStatusName(SavedGameStatus status);

}  // namespace quillfen

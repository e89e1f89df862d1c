// What the scripted playthrough needs of the game it plays: frames, the
// active scene, the data folder, a quit and a new start over the kept data,
// and, where frames are drawn, what a frame showed. The headless playthrough
// and the window playthrough are two hosts of the one script.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quillfen::test {

// What a drawn frame showed: the texts whose boxes stand out of what lies beneath (without white space, so a
// wrapped text reads as its one-line original) and the sprites drawn, by "atlas/name".
struct DrawnFrame {
    std::set<std::string> texts;
    std::set<std::string> sprites;

    bool HasText(const std::string& text) const { return texts.count(Squeezed(text)) > 0; }
    bool HasKey(std::string_view key) const;
    static std::string Squeezed(const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c != ' ' && c != '\n') out += c;
        }
        return out;
    }
};

class PlaythroughHost {
public:
    virtual ~PlaythroughHost() = default;

    // Frames of the host's length until `seconds` have passed (what a tap started: fades, tweens).
    virtual void AdvanceSeconds(double seconds) = 0;
    // One frame of `seconds`.
    virtual void AdvanceFrame(double seconds) = 0;
    // The frame length of the long waits (a fight): where drawing a frame costs more than playing it, the host
    // takes longer ones (the fights are the same at any frame rate).
    virtual double WaitFrameSeconds() const { return 0.034; }
    virtual std::string ActiveScene() const = 0;
    // The device's data folder of the running game.
    virtual std::filesystem::path DataFolder() const = 0;
    // The game quit as a process that ends (the engine and what the start-up left process-wide go), the data
    // folder kept, and started again into the lobby. Call under ASSERT_NO_FATAL_FAILURE.
    virtual void Restart() = 0;
    // The errors logged so far, for the failure messages.
    virtual std::string Errors() const = 0;
    // Draws a frame, keeps it under `name` for a person to look at and tells what it showed; nothing where no
    // frame is drawn.
    virtual std::optional<DrawnFrame> Look(const std::string& name) {
        (void)name;
        return std::nullopt;
    }
};

}  // namespace quillfen::test

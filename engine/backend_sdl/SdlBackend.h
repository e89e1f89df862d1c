// The window backend: an SDL2 window with an SDL_Renderer, implementing the
// engine's Backend. Each frame it turns SDL's events into the engine's input
// (SdlInput), keeps the UI's screen size equal to the window's drawing area,
// and in the Render phase clears the window, draws the world passes through
// the main camera, draws the UI draw list on top and presents (leaving out
// what cannot show, and where the window's buffer is known to hold the frame
// before, drawing again only where the frame changed, see SdlCanvasRenderer
// and BufferAgeSource); a frame that
// would draw exactly what the window shows already (FrameContent) is not drawn
// again, and with limitFrameRate the Render phase waits so that frames come at
// most at the display's refresh rate (60 a second when the display does not
// say). It opens the
// SDL2_mixer mixer for the game's audio when a device opens (else the
// recording mixer stays). Closing the window asks the game to stop
// (QuitRequested); the game's loop ends and destroys the engine, which
// destroys the backend.
//
// Made by the game's main (never by game code, which stays headless-clean);
// owned by the Engine. Create() returns null when no display is available.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/backend_sdl/FrameContent.h"
#include "engine/backend_sdl/RgbaImage.h"
#include "engine/backend_sdl/SdlAtlasCache.h"
#include "engine/backend_sdl/SdlCanvasRenderer.h"
#include "engine/backend_sdl/SdlInput.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/math/Color.h"
#include "engine/runtime/Backend.h"
#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

struct SdlBackendOptions {
    std::string title = "Quillfen";
    // The wished drawing size; landscape 1920 x 1080 unless asked otherwise.
    int width = 1920;
    int height = 1080;
    // Scales the window down (keeping its aspect) until it fits the desktop.
    bool fitToDesktop = true;
    bool resizable = true;
    // The CPU renderer: the same pixels on every machine (tests), slower.
    bool softwareRenderer = false;
    bool vsync = true;
    // Open SDL2_mixer and make it the game's mixer.
    bool openAudio = true;
    // Keep showing the last frame when the next one would draw the same (a capture, a resize or an
    // uncovered window always draws).
    bool skipUnchangedFrames = true;
    // Wait at the end of each frame so that frames come at most at the display's refresh rate (60 a
    // second when it does not say): the game's window. Off for tests and benchmarks on their own clock.
    bool limitFrameRate = false;
    // Leave out what cannot show (invisible, outside the window, hidden beneath a later opaque
    // rectangle) and draw opaque pieces without blending: the same pixels, fewer read and written
    // (SdlCanvasRenderer). Off draws every piece blended after a clear, to compare against.
    bool drawOnlyWhatShows = true;
    // With drawOnlyWhatShows: when the window's buffer is known to still hold the frames drawn before
    // (BufferAgeSource), draw again only where the frame changed since the frame it holds (SdlCanvasRenderer).
    // Off draws every frame whole, to compare against.
    bool drawOnlyWhatChanged = true;
    // With drawOnlyWhatChanged: the leading pieces that stay the same (the board under a fight) are kept
    // drawn in a texture, and a changed rectangle starts from its pixels where that costs less than drawing
    // them again (SdlCanvasRenderer). Off, to compare against.
    bool keepBackdrop = true;
    // The bundle folder the atlases are read from.
    std::string bundleRoot = "AssetBundles";
    Color clearColor{0.07f, 0.08f, 0.10f, 1.0f};
};

class SdlBackend final : public Backend {
public:
    // The window, or null with the reason in `error` (no display, no renderer).
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Whether a display can be tried at all (an X11 or Wayland display is named, or a video driver is chosen).
    static bool DisplayNamed();

    void PollInput() override;
    void Render() override;
    PixelExtent GetScreenSize() const override { return pixels_; }

    // The window was closed (or RequestQuit was called).
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Test seam: the window tests force a frame, count frames and toggle the drawing paths.
    // Draws the next frame even when it is the same as the one shown (for a change the draw
    // list does not show, such as a font registered after the frame was drawn).
    void RequestRedraw() { redrawNeeded_ = true; }
    // Frames drawn and frames skipped as unchanged, since the window opened.
    long FramesDrawn() const { return framesDrawn_; }
    long FramesSkipped() const { return framesSkipped_; }
    // See SdlBackendOptions::drawOnlyWhatShows; from the next frame on.
    void SetDrawOnlyWhatShows(bool on) { canvas_->SetDrawOnlyWhatShows(on); }
    // See SdlBackendOptions::keepBackdrop; from the next frame on.
    void SetKeepBackdrop(bool on) { canvas_->SetKeepBackdrop(on); }

    // How the window tells what its buffer holds before a frame is drawn.
    enum class BufferAgeSource {
        Unknown,        // it cannot say: every frame is drawn whole
        WindowSurface,  // SDL's CPU renderer: its window surface keeps the last frame
        Pbuffer,        // an EGL pixel buffer (the offscreen driver): presenting leaves it as drawn
        EglPreserved,   // an EGL surface whose swap preserves the buffer
        EglBufferAge,   // EGL_EXT_buffer_age
        GlxBufferAge,   // GLX_EXT_buffer_age
    };
    // Test seam: the window tests report which buffer-age source the display gave, by name.
    BufferAgeSource AgeSource() const { return ageSource_; }
    static const char* NameOf(BufferAgeSource source);

    // How many frames ago the frame the window's buffer holds was drawn (1: the last one), 0 when unknown.
    int BufferAge() const;

    // The steps of Render, for benchmarks that time them apart.
    void BeginFrame();
    void DrawWorld();
    void DrawUi(const std::vector<DrawItem>& items);
    void EndFrame();

    // Keeps the pixels of the next rendered frame (read before it is shown).
    void CaptureNextFrame() { captureNext_ = true; }
    // The last captured frame, handed over once.
    std::optional<RgbaImage> TakeCapture();
    // The pixels drawn so far in the current frame.
    RgbaImage ReadPixels() const;

    // Test seam: the window and mixer tests reach the SDL objects and the last frame's figures.
    bool AudioOpen() const { return audioOpen_; }
    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SdlAtlasCache& Atlases() { return *atlases_; }
    // What the last Render drew.
    const SdlCanvasRenderer::Stats& LastFrameStats() const { return lastStats_; }

private:
    SdlBackend() = default;
    void UpdateSizes();
    void UpdateRefreshRate();
    // Finds how the buffer's age can be known (the renderer's OpenGL context is current).
    void FindAgeSource();
    // The world passes projected through the main camera (empty without passes or camera).
    std::vector<ScreenQuad> ProjectWorld() const;
    // Waits for the frame's turn when the frame rate is limited.
    void PaceFrame();

    struct WindowDeleter {
        void operator()(SDL_Window* w) const {
            if (w) SDL_DestroyWindow(w);
        }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const {
            if (r) SDL_DestroyRenderer(r);
        }
    };

    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SdlAtlasCache> atlases_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlCanvasRenderer> canvas_;
    SdlInput input_;
    PixelExtent pixels_{1, 1};
    Color clearColor_;
    bool quit_ = false;
    bool captureNext_ = false;
    std::optional<RgbaImage> capture_;
    SdlCanvasRenderer::Stats lastStats_;
    bool audioOpen_ = false;
    bool skipUnchanged_ = true;
    bool limitFrameRate_ = false;
    int refreshRate_ = 60;
    bool redrawNeeded_ = true;
    // What the window shows now, when a frame has been drawn.
    std::optional<FrameContent> shown_;
    long framesDrawn_ = 0;
    long framesSkipped_ = 0;
    // When the next frame may start, in performance-counter ticks (0: no frame yet).
    Uint64 nextFrameAt_ = 0;
    BufferAgeSource ageSource_ = BufferAgeSource::Unknown;
    // The display and drawable functions the age is read through (EGL or GLX, as the driver has it).
    void* (*currentDisplay_)() = nullptr;
    void* (*eglCurrentSurface_)(int) = nullptr;
    unsigned (*eglQuerySurface_)(void*, void*, int, int*) = nullptr;
    unsigned long (*glxCurrentDrawable_)() = nullptr;
    void (*glxQueryDrawable_)(void*, unsigned long, int, unsigned*) = nullptr;
    // Frames drawn since the buffer last held nothing known (the window opened, resized or was exposed).
    long framesSinceLoss_ = 0;
    PixelExtent lastDrawnSize_{0, 0};
    AudioMixer* mixer_ = nullptr;                // ours, while AudioSystem holds it
    std::unique_ptr<AudioMixer> previousMixer_;  // put back when the window goes
};

}  // namespace quillfen::engine

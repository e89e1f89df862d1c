#include "engine/backend_sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/backend_sdl/CanvasScreen.h"
#include "engine/backend_sdl/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/WorldPasses.h"
#include "engine/render/WorldProjection.h"
#include "engine/ui/DrawList.h"

namespace quillfen::engine {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// EGL's and GLX's names for what is asked of a surface (their values are fixed by the standards).
constexpr int kEglDraw = 0x3059;
constexpr int kEglExtensions = 0x3055;
constexpr int kEglLargestPbuffer = 0x3058;
constexpr int kEglSwapBehavior = 0x3093;
constexpr int kEglBufferPreserved = 0x3094;
constexpr int kEglBufferAge = 0x313D;
constexpr int kGlxBackBufferAge = 0x20F4;

bool HasWord(const char* list, const char* word) {
    if (!list) return false;
    const std::size_t n = std::strlen(word);
    for (const char* at = std::strstr(list, word); at; at = std::strstr(at + 1, word)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[n] == '\0' || at[n] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

Uint8 To8(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

bool SdlBackend::DisplayNamed() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlBackend> {
        if (error) *error = why;
        return nullptr;
    };
    if (!DisplayNamed()) return fail("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("the display could not be opened: ") + SDL_GetError());
    }
    backend->videoStarted_ = true;

    int width = std::max(kMinWidth, options.width);
    int height = std::max(kMinHeight, options.height);
    SDL_Rect usable{};
    if (options.fitToDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the window's frame and title bar.
        const double fit = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.90 / height});
        width = std::max(kMinWidth, static_cast<int>(std::lround(width * fit)));
        height = std::max(kMinHeight, static_cast<int>(std::lround(height * fit)));
    }
    // The 2D drawing reads no depth or stencil, and SDL would ask for a 16-bit depth buffer by default. Without
    // one, Mesa's software rasterizer draws plain axis-aligned rectangles on its fast path for them, at a
    // quarter to a half of the general path's cost a pixel; the pixels are the same.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    backend->window_.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!backend->window_) return fail(std::string("the window could not be made: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(backend->window_.get(), kMinWidth, kMinHeight);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!options.softwareRenderer) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        backend->renderer_.reset(SDL_CreateRenderer(backend->window_.get(), -1, rflags));
        if (!backend->renderer_) {
            Log::Info("render", std::string("no accelerated renderer (") + SDL_GetError() + "); drawing on the CPU");
        }
    }
    if (!backend->renderer_) {
        backend->renderer_.reset(SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!backend->renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(backend->renderer_.get(), SDL_BLENDMODE_BLEND);

    backend->clearColor_ = options.clearColor;
    backend->skipUnchanged_ = options.skipUnchangedFrames;
    backend->limitFrameRate_ = options.limitFrameRate;
    backend->UpdateRefreshRate();
    backend->atlases_ = std::make_unique<SdlAtlasCache>(backend->renderer_.get(), options.bundleRoot);
    backend->texts_ = std::make_unique<SdlTextCache>(backend->renderer_.get());
    backend->canvas_ =
        std::make_unique<SdlCanvasRenderer>(backend->renderer_.get(), *backend->atlases_, *backend->texts_);
    backend->canvas_->SetDrawOnlyWhatShows(options.drawOnlyWhatShows);
    backend->canvas_->SetDrawOnlyWhatChanged(options.drawOnlyWhatChanged);
    backend->canvas_->SetKeepBackdrop(options.keepBackdrop);
    backend->UpdateSizes();
    backend->FindAgeSource();

    if (options.openAudio) {
        std::string why;
        std::unique_ptr<SdlMixer> mixer = SdlMixer::Open(&why);
        if (mixer) {
            backend->mixer_ = mixer.get();
            backend->previousMixer_ = AudioSystem::SetMixer(std::move(mixer));
            backend->audioOpen_ = true;
        } else {
            Log::Info("audio", why + "; sounds are recorded, not played");
        }
    }
    return backend;
}

SdlBackend::~SdlBackend() {
    // Our mixer goes before the device it plays on; the mixer that was there comes back.
    if (mixer_ && &AudioSystem::Mixer() == mixer_) AudioSystem::SetMixer(std::move(previousMixer_));
    canvas_.reset();
    texts_.reset();
    atlases_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

const char* SdlBackend::NameOf(BufferAgeSource source) {
    switch (source) {
        case BufferAgeSource::Unknown:
            return "unknown";
        case BufferAgeSource::WindowSurface:
            return "window surface";
        case BufferAgeSource::Pbuffer:
            return "EGL pbuffer";
        case BufferAgeSource::EglPreserved:
            return "EGL preserved swap";
        case BufferAgeSource::EglBufferAge:
            return "EGL buffer age";
        case BufferAgeSource::GlxBufferAge:
            return "GLX buffer age";
    }
    return "unknown";
}

void SdlBackend::FindAgeSource() {
    ageSource_ = BufferAgeSource::Unknown;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return;
    if (std::strcmp(info.name, "software") == 0) {
        ageSource_ = BufferAgeSource::WindowSurface;
        return;
    }
    // Only SDL's OpenGL renderer draws straight into the window's default framebuffer, through one of the
    // two window-system bindings the video driver uses; another renderer's buffer is not known.
    if (std::strcmp(info.name, "opengl") != 0 || !SDL_GL_GetCurrentContext()) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return;
    const bool forcedEgl = SDL_GetHintBoolean("SDL_VIDEO_X11_FORCE_EGL", SDL_FALSE);
    const bool egl = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "wayland") == 0 ||
                     std::strcmp(driver, "kmsdrm") == 0 || (std::strcmp(driver, "x11") == 0 && forcedEgl);
    const bool glx = std::strcmp(driver, "x11") == 0 && !forcedEgl;
    // Function pointers looked up by name: a binding hands out a stub for a name it does not have, so only
    // the binding the driver uses is asked.
    if (egl) {
        currentDisplay_ = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
        eglCurrentSurface_ = reinterpret_cast<void* (*)(int)>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
        eglQuerySurface_ =
            reinterpret_cast<unsigned (*)(void*, void*, int, int*)>(SDL_GL_GetProcAddress("eglQuerySurface"));
        auto queryString = reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("eglQueryString"));
        if (!currentDisplay_ || !eglCurrentSurface_ || !eglQuerySurface_) return;
        void* display = currentDisplay_();
        void* surface = eglCurrentSurface_(kEglDraw);
        if (!display || !surface) return;
        // A pixel buffer answers for its largest-size flag and a window surface leaves the value alone;
        // presenting a pixel buffer has no effect, so it keeps what was drawn.
        int largest = -12345;
        if (eglQuerySurface_(display, surface, kEglLargestPbuffer, &largest) && largest != -12345) {
            ageSource_ = BufferAgeSource::Pbuffer;
            return;
        }
        int swap = 0;
        if (eglQuerySurface_(display, surface, kEglSwapBehavior, &swap) && swap == kEglBufferPreserved) {
            ageSource_ = BufferAgeSource::EglPreserved;
            return;
        }
        if (queryString && HasWord(queryString(display, kEglExtensions), "EGL_EXT_buffer_age")) {
            ageSource_ = BufferAgeSource::EglBufferAge;
        }
        return;
    }
    if (glx) {
        currentDisplay_ = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        glxCurrentDrawable_ = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        glxQueryDrawable_ = reinterpret_cast<void (*)(void*, unsigned long, int, unsigned*)>(
            SDL_GL_GetProcAddress("glXQueryDrawable"));
        auto extensions =
            reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        if (!currentDisplay_ || !glxCurrentDrawable_ || !glxQueryDrawable_ || !extensions) return;
        void* display = currentDisplay_();
        if (!display || !glxCurrentDrawable_()) return;
        // Asked of the window's screen, which for SDL's windows is the display's first (the X server in use
        // here has one); an attribute the binding lacks would be an X error, so the list is read first.
        if (HasWord(extensions(display, 0), "GLX_EXT_buffer_age")) ageSource_ = BufferAgeSource::GlxBufferAge;
    }
}

int SdlBackend::BufferAge() const {
    if (framesSinceLoss_ == 0) return 0;
    switch (ageSource_) {
        case BufferAgeSource::Unknown:
            return 0;
        case BufferAgeSource::WindowSurface:
        case BufferAgeSource::Pbuffer:
        case BufferAgeSource::EglPreserved:
            return 1;
        case BufferAgeSource::EglBufferAge: {
            void* display = currentDisplay_();
            void* surface = eglCurrentSurface_(kEglDraw);
            int age = 0;
            if (!display || !surface || !eglQuerySurface_(display, surface, kEglBufferAge, &age)) return 0;
            return std::max(0, age);
        }
        case BufferAgeSource::GlxBufferAge: {
            void* display = currentDisplay_();
            const unsigned long drawable = glxCurrentDrawable_();
            unsigned age = 0;
            if (!display || !drawable) return 0;
            glxQueryDrawable_(display, drawable, kGlxBackBufferAge, &age);
            return static_cast<int>(std::min(age, 64u));
        }
    }
    return 0;
}

void SdlBackend::UpdateSizes() {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph) != 0) {
        pw = ww;
        ph = wh;
    }
    if (pw < 1 || ph < 1) return;  // minimised: keep the last size
    pixels_ = {pw, ph};
    input_.SetSizes(ww, wh, pw, ph);
    canvas_->SetTargetSize(pw, ph);
    CanvasScreen::Set(pw, ph);
}

void SdlBackend::UpdateRefreshRate() {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0;
    refreshRate_ = known ? mode.refresh_rate : 60;
}

void SdlBackend::PollInput() {
    UpdateSizes();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSizes();
                    redrawNeeded_ = true;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdateRefreshRate();
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // The window system may have lost what the window showed.
                    redrawNeeded_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input_.ReleaseAll();
                    break;
                default:
                    break;
            }
            continue;
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            // Target textures lost what they held: the canvas's backdrop with them.
            redrawNeeded_ = true;
            canvas_->Forget();
        }
        input_.Handle(event);
    }
}

void SdlBackend::BeginFrame() {
    // Drawn step by step, the frame is not one the canvas keeps.
    framesSinceLoss_ = 0;
    canvas_->Forget();
    canvas_->ResetStats();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), To8(clearColor_.r), To8(clearColor_.g), To8(clearColor_.b), 255);
    SDL_RenderClear(renderer_.get());
}

std::vector<ScreenQuad> SdlBackend::ProjectWorld() const {
    if (WorldPasses::Empty()) return {};
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    WorldPainter painter;
    WorldPasses::Run(painter);
    return WorldProjection::Project(*camera, painter.Items());
}

void SdlBackend::DrawWorld() {
    std::vector<ScreenQuad> quads = ProjectWorld();
    if (!quads.empty()) canvas_->DrawWorld(quads);
}

void SdlBackend::DrawUi(const std::vector<DrawItem>& items) {
    canvas_->DrawUi(items);
}

RgbaImage SdlBackend::ReadPixels() const {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(pixels_.width) * pixels_.height * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, buffer.data(), pixels_.width * 4) != 0) {
        Log::Warning("render", std::string("the frame could not be read back: ") + SDL_GetError());
        return {};
    }
    return RgbaImage(pixels_.width, pixels_.height, std::move(buffer));
}

void SdlBackend::EndFrame() {
    if (captureNext_) {
        captureNext_ = false;
        capture_ = ReadPixels();
    }
    SDL_RenderPresent(renderer_.get());
    texts_->EndFrame();
    lastStats_ = canvas_->GetStats();
}

void SdlBackend::Render() {
    FrameContent next;
    next.pixels = pixels_;
    next.world = ProjectWorld();
    next.ui = DrawList::Collect();
    const bool unchanged = skipUnchanged_ && !redrawNeeded_ && !captureNext_ && shown_ && FrameContent::Same(next, *shown_);
    if (unchanged) {
        // The window still shows this frame; the text cache keeps its textures, none having been used.
        ++framesSkipped_;
    } else {
        canvas_->ResetStats();
        // A resize, an uncovered or restored window, a reset renderer or a capture draws the whole frame.
        if (redrawNeeded_ || captureNext_ || pixels_.width != lastDrawnSize_.width ||
            pixels_.height != lastDrawnSize_.height) {
            framesSinceLoss_ = 0;
        }
        canvas_->DrawFrame(next.world, next.ui, {To8(clearColor_.r), To8(clearColor_.g), To8(clearColor_.b), 255},
                           BufferAge());
        EndFrame();
        ++framesSinceLoss_;
        lastDrawnSize_ = pixels_;
        ++framesDrawn_;
        redrawNeeded_ = false;
        if (skipUnchanged_) shown_ = std::move(next);
    }
    PaceFrame();
}

void SdlBackend::PaceFrame() {
    if (!limitFrameRate_) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 interval = frequency / static_cast<Uint64>(std::max(1, refreshRate_));
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrameAt_ != 0 && now < nextFrameAt_) {
        const Uint64 ms = (nextFrameAt_ - now) * 1000 / frequency;
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
        now = SDL_GetPerformanceCounter();
    }
    // Frames keep to their schedule; a frame late by a whole interval or more starts it again
    // from now instead of hurrying to catch up.
    if (nextFrameAt_ != 0 && now < nextFrameAt_ + interval) {
        nextFrameAt_ += interval;
    } else {
        nextFrameAt_ = now + interval;
    }
}

std::optional<RgbaImage> SdlBackend::TakeCapture() {
    std::optional<RgbaImage> out = std::move(capture_);
    capture_.reset();
    return out;
}

}  // namespace quillfen::engine

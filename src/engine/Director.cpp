/*
 * Runs the game loop around one current scene. create builds the surface, and the window unless
 * headless; after that each frame cleans up replaced scenes, delivers device and posted input,
 * runs hooks and web callbacks, and then updates, draws and presents before sleeping until the
 * next frame is due. The renderer draws straight into the surface owned by Device, so resize hands
 * it the new surface when the window's size changes. draw leaves the changed boxes in m_changed,
 * and present copies just those to the window.
 */
#include "engine/Director.h"
#include "engine/PictureMemory.h"

#include "base/Log.h"
#include "engine/HttpClient.h"
#include "engine/InputRouter.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TextCache.h"
#include "engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zelt {
namespace {

/// Points that one notch of the mouse wheel scrolls.
constexpr float wheelStep = 40;

// Both Enter keys give the same value. Keys that give Unknown are dropped in pollDevice and never
// reach a listener.
Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::Unknown;
    }
}

} // namespace

// Owns the SDL objects. create returns early when a step fails, so the destructor has to cope with
// a device that is only partly built: each member is tested, and SDL itself goes last.
struct Director::Device {
    SDL_Window* window = nullptr;
    /// What the frame is drawn into: the headless picture, or a frame of the window's size copied to its surface.
    SDL_Surface* frame = nullptr;
    bool videoStarted = false;

    ~Device()
    {
        if (frame)
            SDL_FreeSurface(frame);
        if (window)
            SDL_DestroyWindow(window);
        // All of it: video alone leaves the desktop bus connection behind.
        if (videoStarted)
            SDL_Quit();
    }

    Size outputPixels() const { return frame ? Size{float(frame->w), float(frame->h)} : Size{}; }

    /// Output pixels per window point (more than 1 on a dense display).
    Vec2 density() const
    {
        if (!window)
            return {1, 1};
        // A window 800 points wide with a frame of 1600 pixels gives 2. A size of zero falls back
        // to 1, since callers divide by the result.
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const Size pixels = outputPixels();
        return {w > 0 ? pixels.width / float(w) : 1, h > 0 ? pixels.height / float(h) : 1};
    }

    /// A frame of the window surface's size; false when the window has no surface.
    bool fitFrame()
    {
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown)
            return false;
        // At an unchanged size the surface stays, so the renderer's pointer to it and the pixels
        // already drawn remain good.
        if (frame && frame->w == shown->w && frame->h == shown->h)
            return true;
        if (frame)
            SDL_FreeSurface(frame);
        frame = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888);
        // Without blending, a blit copies the pixels as they are instead of mixing them with the
        // window by their alpha.
        if (frame)
            SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        return frame != nullptr;
    }

    /// Copies the changed boxes of the frame to the window and shows them.
    void present(const std::vector<raster::Box>& changed)
    {
        if (!window || !frame || changed.empty())
            return;
        // SDL replaces the window surface when the window is resized, so it is fetched each time.
        // Until fitFrame has caught up the sizes may differ, and then nothing is copied.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown || shown->w != frame->w || shown->h != frame->h)
            return;
        // The frame is ARGB8888, so a surface of four bytes with the same colour masks can take
        // whole rows by memcpy; other formats go through the converting blit.
        const bool sameWords = shown->format->BytesPerPixel == 4 && shown->format->Rmask == 0x00FF0000u &&
                               shown->format->Gmask == 0x0000FF00u && shown->format->Bmask == 0x000000FFu;
        rects.clear();
        for (const raster::Box& box : changed) {
            // x1 and y1 lie just outside the box: x0 = 10 and x1 = 30 give a width of 20, so each
            // row copies 80 bytes starting at byte 40.
            SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
            rects.push_back(rect);
            if (sameWords && !SDL_MUSTLOCK(shown)) {
                for (int y = box.y0; y < box.y1; ++y) {
                    std::memcpy(static_cast<uint8_t*>(shown->pixels) + std::ptrdiff_t(y) * shown->pitch + box.x0 * 4,
                                static_cast<const uint8_t*>(frame->pixels) + std::ptrdiff_t(y) * frame->pitch +
                                    box.x0 * 4,
                                size_t(rect.w) * 4);
                }
            } else {
                // SDL writes the clipped result back into the destination rectangle, so it gets a
                // copy of its own.
                SDL_Rect to = rect;
                SDL_BlitSurface(frame, &rect, shown, &to);
            }
        }
        SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
    }

    // Kept between calls so that present reuses its storage; it holds nothing of meaning from one
    // call to the next.
    std::vector<SDL_Rect> rects;
};

std::unique_ptr<Director> Director::create(const DirectorOptions& options)
{
    if (Director::GetSingleton()) {
        log::error("a director is running already");
        return nullptr;
    }
    picture_memory::install();
    auto device = std::make_unique<Device>();
    // Fractions are cut off, and a size below one pixel becomes 1, so the surface is never empty.
    const int frameW = std::max(1, int(options.frameSize.width));
    const int frameH = std::max(1, int(options.frameSize.height));
    if (options.headless) {
        device->frame = SDL_CreateRGBSurfaceWithFormat(0, frameW, frameH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!device->frame) {
            log::error("no frame: {}", SDL_GetError());
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::error("no display: {}", SDL_GetError());
            return nullptr;
        }
        // Set as soon as video has started, so that a failure further down still shuts SDL down.
        device->videoStarted = true;
        // The frame reaches an X display by shared memory; a texture in between would cost a whole upload and a
        // draw of the window each time.
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && SDL_strcmp(driver, "x11") == 0)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        int w = int(options.windowSize.width), h = int(options.windowSize.height);
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, frameW, frameH};
            SDL_GetDisplayUsableBounds(0, &usable);
            // The window takes at most nine tenths of the usable screen, keeps the frame's
            // proportions and is never enlarged: a frame of 2048 by 1536 on 1920 by 1080 gets the
            // factor 972 / 1536 and opens at 1296 by 972.
            const double fit = std::min({1.0, usable.w * 0.9 / frameW, usable.h * 0.9 / frameH});
            w = int(frameW * fit), h = int(frameH * fit);
        }
        device->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!device->window) {
            log::error("no window: {}", SDL_GetError());
            return nullptr;
        }
        if (!device->fitFrame()) {
            log::error("no window surface: {}", SDL_GetError());
            return nullptr;
        }
    }
    return std::unique_ptr<Director>(new Director(options, std::move(device)));
}

// The renderer is built from m_device->frame, and members are initialised in the order of their
// declaration, so m_device must be declared before m_renderer.
Director::Director(const DirectorOptions& options, std::unique_ptr<Device> device)
    : m_device(std::move(device)), m_renderer(std::make_unique<Renderer>(m_device->frame)),
      m_clock(options.clock ? options.clock : std::make_shared<SystemClock>()), m_frameSize(options.frameSize),
      m_designSize(options.frameSize), m_headless(options.headless), m_frameInterval(options.frameInterval)
{
    const auto on = [](const char* name) {
        // A variable that is unset, empty or begins with 0 counts as off.
        const char* value = SDL_getenv(name);
        return value && *value && *value != '0';
    };
    // For looking at what each frame draws, and for checking it against the whole frame.
    m_renderer->setOutlineChanges(on("ZELT_OUTLINE_CHANGES"));
    if (on("ZELT_CHECK_CHANGES")) {
        m_renderer->setCheckChanges(true);
        log::warning("each frame drawn from its changes is checked against the whole frame");
    }
    resize();
}

Director::~Director()
{
    if (m_running) {
        m_running->onExiting();
        m_running->onExit();
        m_running->cleanup();
    }
    m_running = nullptr;
    m_leaving.clear();
    // The renderer goes before the device because it draws into the device's frame.
    m_renderer.reset();
    m_device.reset();
}

// Switches at once: the old scene has left completely before the new one enters. Null and the
// scene already running are ignored, so calling this twice with one scene does not restart it.
void Director::runScene(ScenePtr scene)
{
    if (!scene || scene == m_running)
        return;
    if (ScenePtr old = std::move(m_running)) {
        old->onExiting();
        old->onExit();
        // The call may come from a callback of the old scene itself, so that scene is kept alive
        // here and cleaned up at the start of the next frame.
        m_leaving.push_back(std::move(old));
    }
    m_running = std::move(scene);
    m_running->onEnter();
    m_running->onEntered();
}

void Director::run()
{
    while (!m_ended)
        frame();
}

void Director::frame()
{
    // What a replaced scene still holds goes now, outside any of its callbacks.
    for (const ScenePtr& old : m_leaving)
        old->cleanup();
    m_leaving.clear();

    pollDevice();
    if (!m_posted.empty()) {
        std::vector<InputEvent> posted;
        // Swapping empties the queue first, so an event posted by a listener during delivery waits
        // for the next frame and cannot disturb this loop.
        posted.swap(m_posted);
        for (const InputEvent& event : posted)
            deliver(event);
    }

    const double now = m_clock->now();
    // A negative m_lastFrame means there is no earlier frame to measure from, so the nominal
    // interval is used. A clock that steps back gives 0, never a negative step.
    const double dt = m_lastFrame < 0 ? m_frameInterval : std::max(0.0, now - m_lastFrame);
    m_lastFrame = now;
    for (size_t i = 0; i < m_frameHooks.size(); ++i)
        m_frameHooks[i]();
    // Web answers reach their callbacks here, on the engine thread, also while the game is in the background.
    if (HttpClient* http = HttpClient::GetSingleton())
        http->dispatch();
    // A quit received earlier in this frame skips the update and the drawing.
    if (m_animating && !m_ended) {
        scheduler().update(static_cast<float>(dt));
        draw();
        m_device->present(m_changed);
        // Pictures no frame has drawn for a while go back to being packed, a few times a second.
        constexpr uint64_t packEvery = 8;
        Texture::countFrame();
        if (Texture::frameCount() % packEvery == 0) {
            TextureCache::shared().packIdle();
            TextCache::shared().packIdle();
        }
    }
    // Counted from the start of the frame, so the work is part of the interval: at 16 ms with 5 ms
    // of work it waits 11. After an overlong frame the next one starts at once, and lost frames
    // are not made up.
    m_clock->sleepUntil(now + m_frameInterval);
}

void Director::draw()
{
    m_renderer->clear();
    if (m_running) {
        m_running->visit(*m_renderer, Transform{}, {255, 255, 255, 255});
        // Receives the same visit as a callback, so that the scene can be drawn a second time for
        // comparison.
        m_renderer->checkRedrawn([&] { m_running->visit(*m_renderer, Transform{}, {255, 255, 255, 255}); });
    }
    m_renderer->flush();
    // finishFrame comes after flush, and its boxes are what the next present copies.
    m_changed = m_renderer->finishFrame();
}

void Director::resize()
{
    if (m_device->window && m_device->fitFrame() && m_renderer->frame() != m_device->frame)
        m_renderer->setFrame(m_device->frame);
    // The label scale is read after setOutput, which is given both sizes that it depends on.
    const Size pixels = m_device->outputPixels();
    m_renderer->setOutput(m_designSize, pixels);
    Label::setDefaultPixelScale(m_renderer->pixelScale());
}

void Director::setDesignSize(Size size)
{
    if (size.empty())
        return;
    m_designSize = size;
    resize();
}

void Director::setClock(std::shared_ptr<Clock> clock)
{
    if (!clock)
        return;
    m_clock = std::move(clock);
    // The times of two clocks are unrelated, so the next frame must not subtract one from the
    // other.
    m_lastFrame = -1;
}

Scheduler& Director::scheduler()
{
    return Scheduler::shared();
}

void Director::setTimeScale(float scale)
{
    scheduler().setTimeScale(scale);
}

float Director::timeScale() const
{
    return Scheduler::shared().timeScale();
}

int Director::addInputListener(std::function<void(const InputEvent&)> listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Director::removeInputListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Director::postInput(InputEvent event)
{
    m_posted.push_back(std::move(event));
}

void Director::deliver(const InputEvent& event)
{
    routeInput(event); // touches, the wheel and typing, to the widgets
    // Listeners may come and go while one runs.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        // The loop runs over a copy but asks the live list: a listener removed by an earlier one
        // is not called any more, and one added now first hears the next event.
        const bool still =
            std::any_of(m_listeners.begin(), m_listeners.end(), [id = id](const auto& e) { return e.first == id; });
        if (still && listener)
            listener(event);
    }
}

void Director::startTextInput(Rect area)
{
    if (m_headless)
        return;
    const Vec2 density = m_device->density();
    const Rect view = m_renderer->viewport();
    const float scale = m_renderer->pixelScale();
    // Turns design points, with y upwards, into window points, with y downwards. For a design
    // height of 600, a scale and density of 2 and a view starting at 0, an area whose top is at
    // 100 lands at (600 - 100) * 2 / 2 = 500.
    SDL_Rect rect{int((view.minX() + area.minX() * scale) / density.x),
                  int((view.minY() + (m_designSize.height - area.maxY()) * scale) / density.y),
                  int(area.size.width * scale / density.x), int(area.size.height * scale / density.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Director::stopTextInput()
{
    if (!m_headless)
        SDL_StopTextInput();
}

void Director::addFrameHook(std::function<void()> hook)
{
    if (hook)
        m_frameHooks.push_back(std::move(hook));
}

void Director::pollDevice()
{
    if (m_headless)
        return;
    const Vec2 density = m_device->density();
    // SDL reports the mouse in window points, while designPoint is given output pixels, hence the
    // density.
    auto at = [&](int x, int y) { return m_renderer->designPoint({float(x) * density.x, float(y) * density.y}); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent input;
        switch (e.type) {
        // In this switch continue goes on to the next SDL event, whereas break leads to deliver
        // below.
        case SDL_QUIT: m_ended = true; continue;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                resize();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window surface still holds the last picture, so all of it is shown again;
                // present alone would refresh just the changed boxes.
                SDL_UpdateWindowSurface(m_device->window);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
                // The flag pairs the two callbacks: one for the background per minimising, and one
                // for the foreground only after it.
                m_minimised = true;
                if (m_onBackground)
                    m_onBackground();
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       m_minimised) {
                m_minimised = false;
                if (m_onForeground)
                    m_onForeground();
            }
            continue;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT)
                continue;
            input.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            input.point = at(e.button.x, e.button.y);
            input.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            break;
        case SDL_MOUSEMOTION:
            input.kind = InputEvent::Kind::PointerMove;
            input.point = at(e.motion.x, e.motion.y);
            input.pressed = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The place of the wheel event is taken from the current mouse position.
            SDL_GetMouseState(&x, &y);
            input.kind = InputEvent::Kind::Wheel;
            input.point = at(x, y);
            input.wheel = {float(e.wheel.x) * wheelStep, float(e.wheel.y) * wheelStep};
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
                // The text belongs to the caller and must go back through SDL_free, which accepts
                // null. Ctrl+V is delivered as Paste alone, not as a key as well.
                char* pasted = SDL_GetClipboardText();
                input.kind = InputEvent::Kind::Paste;
                input.text = pasted ? pasted : "";
                SDL_free(pasted);
                break;
            }
            input.kind = InputEvent::Kind::Key;
            input.key = keyOf(e.key.keysym.sym);
            // Printable characters arrive as SDL_TEXTINPUT, so dropping the key event loses no
            // typing.
            if (input.key == Key::Unknown)
                continue;
            break;
        case SDL_TEXTINPUT:
            input.kind = InputEvent::Kind::Text;
            input.text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            input.kind = InputEvent::Kind::Composition;
            input.text = e.edit.text;
            input.cursor = e.edit.start;
            break;
        default: continue;
        }
        deliver(input);
    }
}

bool Director::screenshot(const std::string& path)
{
    draw();
    // finishFrame has just handed over these changes, and the next draw overwrites m_changed, so
    // without this call the window would miss them.
    m_device->present(m_changed);
    const Rect view = m_renderer->viewport();
    std::vector<uint8_t> pixels = m_renderer->readPixels(view);
    const int w = int(view.size.width), h = int(view.size.height);
    // The surface borrows the vector's memory and does not copy it, so pixels must outlive it.
    // With no pixels it stays null, and the method warns and returns false.
    SDL_Surface* surface =
        pixels.empty() ? nullptr
                       : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        log::warning("could not save the screenshot {}: {}", path, SDL_GetError());
    if (surface)
        SDL_FreeSurface(surface);
    return saved;
}

} // namespace zelt

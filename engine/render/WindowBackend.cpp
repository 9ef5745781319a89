/*
 * Opens an SDL window, registers its event pump with the runtime and gives the back end to the
 * render system. Open settles on one of two drawing paths and records it in accelerated_, which
 * sizing, drawing and reading back then follow. The accelerated path batches draw items into
 * triangles over textures cached by id; the software path rasterizes into frameImage_ and copies
 * that to a streaming texture. SDL events become input in screen pixels with y pointing up. Draw
 * fills a frame and Present shows it, pacing it when vertical sync is wanted.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

namespace {

// The source factor is ONE because the colour was already multiplied by its alpha. White at alpha
// 128 is stored as 128; over a background of 100 it gives 128 + 100 * 127 / 255, about 178.
// Ordinary alpha blending would apply the alpha twice and darken soft edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Several SDL keys may share one code: the Android back key acts as Escape and the keypad's Enter
// as Return. A key not listed becomes None, which HandleEvent drops.
KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F4:
            return KeyCode::F4;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

SDL_Rect ToSdl(const RectInt& r) {
    return {r.x, r.y, r.width, r.height};
}

// The system's video stack (D-Bus, GL drivers) keeps allocations made inside SDL's calls until the
// process ends; leak reports of sanitizer builds leave out what is allocated while one of these lives.
struct SystemVideoCalls {
#if defined(__SANITIZE_ADDRESS__)
    // Turns leak tracking off for the current thread from construction to the end of the enclosing
    // scope.
    __lsan::ScopedDisabler off;
#endif
};

}  // namespace

bool WindowBackend::Open(const Options& options, std::string& error) {
    [[maybe_unused]] SystemVideoCalls calls;
    // Nothing has been created yet if this fails. Once b exists, an early return destroys it, and
    // its destructor releases what was made so far and gives the video subsystem back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Touches and the mouse are told apart here; SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    b->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const bool vsync = Application::vSyncCount() > 0;
    if (options.allowAccelerated) {
        b->renderer_ = SDL_CreateRenderer(b->window_, -1,
                                          SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        // A renderer counts as accelerated only if its own flags say so and the 1x1 white texture
        // can be created, given the premultiplied blend mode and filled. That texture also serves
        // draw items that have no texture.
        SDL_RendererInfo info{};
        if (b->renderer_ && SDL_GetRendererInfo(b->renderer_, &info) == 0 &&
            (info.flags & SDL_RENDERER_ACCELERATED)) {
            // Textures hold premultiplied colour; a renderer without custom blending cannot draw them.
            b->white_ =
                SDL_CreateTexture(b->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const uint32_t white = 0xFFFFFFFFu;
            b->accelerated_ = b->white_ && SDL_SetTextureBlendMode(b->white_, PremultipliedBlend()) == 0 &&
                              SDL_UpdateTexture(b->white_, nullptr, &white, 4) == 0;
        }
        if (!b->accelerated_) {
            // The failed attempt must be cleared away first, because SDL allows one renderer per
            // window and the software one is created next. The texture goes before its renderer,
            // which would free it too.
            if (b->white_) SDL_DestroyTexture(b->white_);
            b->white_ = nullptr;
            if (b->renderer_) SDL_DestroyRenderer(b->renderer_);
            b->renderer_ = nullptr;
        }
    }
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    // The accelerated renderer got its sync setting from the creation flag. vsync_ remembers the
    // setting so that Present calls SDL again only when the wish changes.
    if (!b->accelerated_) SDL_RenderSetVSync(b->renderer_, vsync ? 1 : 0);
    b->vsync_ = vsync ? 1 : 0;
    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it is unknown; the screen's rate is then left as it is.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(b->window_), &mode) == 0 && mode.refresh_rate > 0)
        Screen::SetRefreshRate(mode.refresh_rate);
    // Needs the renderer and the final value of accelerated_, since the software path gets its
    // frame image and streaming texture here.
    b->UpdateSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    Log::Info("Window " + std::to_string(b->width_) + "x" + std::to_string(b->height_) + ", drawn by " +
              (b->accelerated_ ? std::string("SDL ") + info.name : std::string("the software rasterizer")));
    // The event pump keeps a plain pointer because ownership moves to the render system below. The
    // destructor removes the pump by its token, so the pointer is not used after the object is
    // gone.
    WindowBackend* raw = b.get();
    b->pumpToken_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [raw] { raw->PumpEvents(); });
    RenderSystem& rs = RenderSystem::Get();
    rs.SetBackend(std::move(b));
    rs.SetRenderEveryFrame(true);
    return true;
}

bool WindowBackend::ShowMessage(const std::string& title, const std::string& text) {
    [[maybe_unused]] SystemVideoCalls calls;
    // The box has no parent window, so it does not depend on one being open.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

WindowBackend::~WindowBackend() {
    [[maybe_unused]] SystemVideoCalls calls;
    // The token is 0 when Open failed before registering the pump, and the runtime may already be
    // gone at shutdown.
    if (pumpToken_ && Runtime::Exists()) Runtime::Current().RemoveSystem(pumpToken_);
    for (auto& [id, t] : textures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.grey) SDL_DestroyTexture(t.grey);
    }
    if (white_) SDL_DestroyTexture(white_);
    if (streaming_) SDL_DestroyTexture(streaming_);
    // Textures are destroyed before the renderer that owns them, the renderer before its window,
    // and the video subsystem is released last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::UpdateSize() {
    // The window size is in the units of mouse events, the output size in pixels. On a display
    // scaled by 2, a 540x960 window can have 1080x1920 pixels. Both are kept, since HandleEvent
    // converts between them.
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = windowWidth_;
        h = windowHeight_;
    }
    // The window units above are refreshed even when the pixel size stays the same; the screen and
    // the buffers change only with the pixel size.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    Screen::SetResolution(w, h);
    if (!accelerated_) {
        frameImage_.Resize(w, h, PackRGBA(0, 0, 0, 255));
        // The streaming texture must match frameImage_, because Draw uploads the whole image into
        // it.
        if (streaming_) SDL_DestroyTexture(streaming_);
        streaming_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    }
}

// ---- events ----

void WindowBackend::PumpEvents() {
    [[maybe_unused]] SystemVideoCalls calls;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void WindowBackend::HandleEvent(const SDL_Event& e) {
    // Scales window units to pixels and flips y, as SDL counts from the top. With a 540x960 window
    // of 1080x1920 pixels, (100, 200) becomes (200, 1920 - 400) = (200, 1520). A window size of 0
    // uses a scale of 1 instead of dividing by it.
    auto toScreen = [this](float x, float y) {
        const float sx =
            windowWidth_ > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth_) : 1.0f;
        const float sy =
            windowHeight_ > 0 ? static_cast<float>(height_) / static_cast<float>(windowHeight_) : 1.0f;
        return Vector2{x * sx, static_cast<float>(height_) - y * sy};
    };
    // Gives each SDL finger a small touch id, its slot in fingers_: the slot it already has, else
    // a free one, else a new one at the end. With fingers in slots 0 and 1, lifting the first
    // frees slot 0 for the next finger while the other stays 1.
    auto finger = [this](SDL_FingerID id) {
        auto it = std::find(fingers_.begin(), fingers_.end(), id);
        if (it == fingers_.end()) {
            it = std::find(fingers_.begin(), fingers_.end(), SDL_FingerID(-1));
            if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), id);
            *it = id;
        }
        return static_cast<int>(it - fingers_.begin());
    };
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Runtime::Current().SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Runtime::Current().SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Runtime::Current().SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Runtime::Current().SendApplicationPause(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(e.key.keysym.sym);
            // A held key makes SDL repeat its down event; only the first one passes, so one press
            // gives one down and one up.
            if (key == KeyCode::None || (e.type == SDL_KEYDOWN && e.key.repeat)) break;
            if (e.type == SDL_KEYDOWN)
                Input::InjectKeyDown(key);
            else
                Input::InjectKeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes out of touches are ignored, as the finger cases already
            // report those touches.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectMouseMove(
                    toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            if (button < 0) break;
            // The position is sent before the button, so a press counts where it happened even if
            // no motion event came first.
            Input::InjectMouseMove(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::InjectMouseWheel(
                {e.wheel.preciseX,
                 e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 across the window, from the top. On a screen 960
            // pixels high, a y of 0.25 becomes 0.75 * 960 = 720.
            const Vector2 p{e.tfinger.x * static_cast<float>(width_),
                            (1.0f - e.tfinger.y) * static_cast<float>(height_)};
            const int id = finger(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                Input::InjectTouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::InjectTouchMove(id, p);
            else {
                Input::InjectTouchUp(id, p);
                // The slot is marked free rather than erased; erasing would shift the slots after
                // it and change the ids of fingers still down.
                fingers_[static_cast<size_t>(id)] = SDL_FingerID(-1);
            }
            break;
        }
        default:
            break;
    }
}

// ---- drawing ----

SDL_Texture* WindowBackend::Upload(const Texture* texture, bool grey) {
    // The first use of an id adds an empty entry. Ids are not reused while the process runs, so an
    // entry cannot be mistaken for a later texture's. The frame stamp is what keeps it from
    // eviction.
    GpuTexture& g = textures_[texture->id()];
    g.lastUsed = frame_;
    if (!g.texture || g.version != texture->version()) {
        // The grey copy was made from the old pixels, so it goes too and is rebuilt when next
        // asked for.
        if (g.grey) SDL_DestroyTexture(g.grey);
        g.grey = nullptr;
        if (!g.texture) {
            g.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture->width(), texture->height());
            // The entry stays without a texture, so the next draw tries again; until then the item
            // shows in its plain tint.
            if (!g.texture) return white_;
            SDL_SetTextureBlendMode(g.texture, PremultipliedBlend());
            SDL_SetTextureScaleMode(g.texture, texture->format() == TextureFormat::Alpha8
                                                   ? SDL_ScaleModeNearest
                                                   : SDL_ScaleModeLinear);
        }
        if (texture->format() == TextureFormat::RGBA32) {
            SDL_UpdateTexture(g.texture, nullptr, texture->pixels().data(), texture->width() * 4);
        } else {
            // Coverage becomes premultiplied white.
            std::vector<uint32_t> rgba(static_cast<size_t>(texture->width()) * texture->height());
            const uint8_t* a = texture->alpha();
            // The multiplication repeats the coverage byte in all four channels: 0x80 becomes
            // 0x80808080, which is white at alpha 0x80 already multiplied by it.
            for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = a[i] * 0x01010101u;
            SDL_UpdateTexture(g.texture, nullptr, rgba.data(), texture->width() * 4);
        }
        g.version = texture->version();
    }
    if (!grey || texture->format() != TextureFormat::RGBA32) return g.texture;
    if (!g.grey) {
        // Greyed drawing on the GPU uses a desaturated copy (a grey-out is either on or off there).
        Image copy = texture->pixels();
        for (int y = 0; y < copy.height(); ++y) {
            uint32_t* row = copy.row(y);
            for (int x = 0; x < copy.width(); ++x) {
                const uint32_t p = row[x];
                // The weights add up to 256, and 128 rounds before the shift: white stays 255 and
                // pure red becomes 77. As a weighted mean of premultiplied channels, the result
                // does not exceed the pixel's alpha.
                const uint32_t l = (PixelR(p) * 77 + PixelG(p) * 150 + PixelB(p) * 29 + 128) >> 8;
                row[x] = PackRGBA(l, l, l, PixelA(p));
            }
        }
        g.grey = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, copy.width(),
                                   copy.height());
        // Without a grey copy the item is drawn in colour rather than left out.
        if (!g.grey) return g.texture;
        SDL_SetTextureBlendMode(g.grey, PremultipliedBlend());
        SDL_UpdateTexture(g.grey, nullptr, copy.data(), copy.width() * 4);
    }
    return g.grey;
}

void WindowBackend::DrawAccelerated(const DrawList& list) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    // No visible clip equals this one, so the first item sets the renderer's clip.
    RectInt batchClip{-1, -1, -1, -1};
    // Draws the queued triangles with batchTexture under the current clip. It therefore has to run
    // before either of them changes, or earlier items would take on the state of later ones.
    auto flush = [&] {
        if (!indices.empty())
            SDL_RenderGeometry(renderer_, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    };
    auto setClip = [&](const RectInt& clip) {
        if (clip == batchClip) return;
        flush();
        const SDL_Rect r = ToSdl(clip);
        SDL_RenderSetClipRect(renderer_, &r);
        batchClip = clip;
    };
    const auto& meshVertices = list.vertices();
    const auto& meshIndices = list.indices();
    for (const DrawItem& item : list.items()) {
        const RectInt clip = item.clip.Intersect({0, 0, width_, height_});
        if (clip.empty()) continue;
        if (item.kind == DrawKind::Clear) {
            setClip(clip);
            // setClip flushes only when the clip differs. Triangles queued under the same clip
            // must still be drawn before the clear, or they would land on top of it.
            flush();
            // With blending off, the fill replaces what was there, alpha included.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(
                renderer_, static_cast<Uint8>(PixelR(item.color)), static_cast<Uint8>(PixelG(item.color)),
                static_cast<Uint8>(PixelB(item.color)), static_cast<Uint8>(PixelA(item.color)));
            const SDL_Rect r = ToSdl(clip);
            SDL_RenderFillRect(renderer_, &r);
            continue;
        }
        // Greying a textured item is a switch here: a grey of 127 draws in colour and 128 uses the
        // desaturated copy.
        SDL_Texture* tex = item.texture ? Upload(item.texture, item.grey >= 128) : white_;
        uint32_t color = item.color;
        // Without a texture there is no copy to choose, so any grey above 0 turns the colour
        // itself grey.
        if (!item.texture && item.grey) {
            const uint32_t l = (PixelR(color) * 77 + PixelG(color) * 150 + PixelB(color) * 29 + 128) >> 8;
            color = PackRGBA(l, l, l, PixelA(color));
        }
        if (tex != batchTexture) {
            flush();
            batchTexture = tex;
        }
        setClip(clip);
        const SDL_Color c{static_cast<Uint8>(PixelR(color)), static_cast<Uint8>(PixelG(color)),
                          static_cast<Uint8>(PixelB(color)), static_cast<Uint8>(PixelA(color))};
        // Read after the flushes above, which empty the vertex list. The second rectangle of a
        // batch has base 4 and indices 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        if (item.kind == DrawKind::Rect) {
            vertices.push_back({{item.x0, item.y0}, c, {item.u0, item.v0}});
            vertices.push_back({{item.x1, item.y0}, c, {item.u1, item.v0}});
            vertices.push_back({{item.x1, item.y1}, c, {item.u1, item.v1}});
            vertices.push_back({{item.x0, item.y1}, c, {item.u0, item.v1}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        } else {
            // The mesh's vertices, renumbered for this batch.
            for (uint32_t k = 0; k < item.indexCount; ++k) {
                // One vertex is pushed per index, so corners shared by triangles are repeated: a
                // quad of 6 indices adds 6 vertices.
                const DrawVertex& v = meshVertices[meshIndices[item.firstIndex + k]];
                vertices.push_back({{v.x, v.y}, c, {v.u, v.v}});
                indices.push_back(base + static_cast<int>(k));
            }
        }
    }
    // The last batch has no later change of state to flush it.
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void WindowBackend::Draw(const DrawList& list) {
    [[maybe_unused]] SystemVideoCalls calls;
    // Counted up before drawing, so textures used now are stamped with this frame and have an age
    // of 0 when EvictUnused runs.
    ++frame_;
    if (accelerated_) {
        DrawAccelerated(list);
        EvictUnused();
    } else {
        rasterizer_.Draw(list, frameImage_);
        // If the streaming texture could not be made, the frame is still rasterized and ReadPixels
        // still returns it.
        if (streaming_) {
            SDL_UpdateTexture(streaming_, nullptr, frameImage_.data(), frameImage_.width() * 4);
            SDL_RenderCopy(renderer_, streaming_, nullptr, nullptr);
        }
    }
}

void WindowBackend::EvictUnused() {
    // The cache is swept once in 120 frames and drops what went unused for more than 600. A
    // texture last drawn in frame 1000 survives the sweep at 1560 and goes at 1680; drawing it
    // again uploads it anew.
    if (frame_ % 120 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.grey) SDL_DestroyTexture(it->second.grey);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowBackend::Present() {
    [[maybe_unused]] SystemVideoCalls calls;
    const int want = Application::vSyncCount() > 0 ? 1 : 0;
    if (want != vsync_) {
        SDL_RenderSetVSync(renderer_, want);
        vsync_ = want;
    }
    // Where presenting does not wait for the display (software, virtual displays), keep vertical sync's
    // pace by waiting; a present that did wait leaves nothing to wait for here.
    using Clock = std::chrono::steady_clock;
    if (vsync_ && Screen::refreshRate() > 0) {
        // Nine tenths of the refresh period: at 60 Hz this is 15 ms instead of 16.7, so the sleep
        // ends before the next refresh and a present that waits for the display can still meet it.
        const auto interval = std::chrono::duration<double>(0.9 / Screen::refreshRate());
        const auto due = lastPresent_ + std::chrono::duration_cast<Clock::duration>(interval);
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    SDL_RenderPresent(renderer_);
    // Taken after presenting, so time spent blocked in it is not counted towards the next
    // interval.
    lastPresent_ = Clock::now();
}

bool WindowBackend::ReadPixels(Image& out) {
    if (!accelerated_) {
        out = frameImage_;
        return true;
    }
    // Reads the renderer's current target, so call it after Draw and before Present; SDL does not
    // keep the back buffer's contents past a present.
    out.Resize(width_, height_);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) == 0;
}

}  // namespace Engine

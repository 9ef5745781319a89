#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

// A desktop window (SDL2). It draws with SDL's accelerated renderer when there is one (textures on the
// GPU, premultiplied blending, vertical sync as Application::vSyncCount asks) and with the software
// rasterizer otherwise, presenting its image through a streaming texture. The screen size is the
// window's drawable size; the game lays itself out from its reference size. Every runtime frame pumps
// the window's events (closing quits the application; keys, text, mouse and touches go to Input) and
// ends with a drawn, presented frame.
class WindowBackend final : public RenderBackend {
public:
    struct Options {
        std::string title = "Brenlow";
        int width = 540, height = 960;
        bool allowAccelerated = true;  // false: always the software rasterizer
    };
    // Opens the window and makes it the current runtime's render back end; false with a message when no
    // window can be opened (no display).
    static bool Open(const Options& options, std::string& error);
    // A message box the player must close, for what the program says when it stops (also before any
    // window is open, or after it closed); false when none can be shown (no display).
    static bool ShowMessage(const std::string& title, const std::string& text);

    ~WindowBackend() override;
    const char* name() const override { return accelerated_ ? "window (accelerated)" : "window (software)"; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Draw(const DrawList& list) override;
    void Present() override;
    bool ReadPixels(Image& out) override;
    bool accelerated() const { return accelerated_; }

private:
    WindowBackend() = default;
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        uint32_t version = 0;
        int64_t lastUsed = 0;
    };
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void UpdateSize();
    SDL_Texture* Upload(const Texture* texture, bool grey);
    void DrawAccelerated(const DrawList& list);
    void EvictUnused();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    int width_ = 0, height_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    int vsync_ = -1;
    int pumpToken_ = 0;
    int64_t frame_ = 0;
    std::chrono::steady_clock::time_point lastPresent_{};
    // Software path.
    Image frameImage_;
    SoftwareRasterizer rasterizer_;
    SDL_Texture* streaming_ = nullptr;
    // Accelerated path.
    std::unordered_map<uint64_t, GpuTexture> textures_;
    SDL_Texture* white_ = nullptr;
    std::vector<int64_t> fingers_;  // SDL finger ids by touch id; -1 marks a free slot
};

}  // namespace Engine

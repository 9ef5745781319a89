#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRasterizer.h"

namespace Engine {

// Where frames go. Draw paints a whole frame's list into the back buffer; Present shows it.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() {}
    // The back buffer as last drawn (before Present), opaque RGBA.
    virtual bool ReadPixels(Image& out) = 0;
};

// Headless: frames are drawn by the software rasterizer into an image in memory.
class SoftwareBackend final : public RenderBackend {
public:
    SoftwareBackend(int width, int height) : frame_(width, height, PackRGBA(0, 0, 0, 255)) {}
    const char* name() const override { return "software"; }
    int width() const override { return frame_.width(); }
    int height() const override { return frame_.height(); }
    void Resize(int width, int height) { frame_.Resize(width, height, PackRGBA(0, 0, 0, 255)); }
    void Draw(const DrawList& list) override { rasterizer_.Draw(list, frame_); }
    bool ReadPixels(Image& out) override {
        out = frame_;
        return true;
    }
    const Image& frame() const { return frame_; }
    SoftwareRasterizer& rasterizer() { return rasterizer_; }

private:
    Image frame_;
    SoftwareRasterizer rasterizer_;
};

}  // namespace Engine

/*
 * Fills, copies and converts 32-bit pixel buffers and moves them to and from PNG files through
 * libpng. LoadPng and SavePng own the file, the libpng structs and the row pointers, and lend them
 * to ReadPng and WritePng, where libpng's error jumps land. The message of such an error travels
 * back in a string that PngError fills. Neither direction converts alpha, so a caller with
 * premultiplied pixels must call Unpremultiply before saving and Premultiply after loading.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Engine {

Image::Image(int width, int height, uint32_t fill) {
    Resize(width, height, fill);
}

void Image::Resize(int width, int height, uint32_t fill) {
    // Negative sizes become 0, and assign overwrites every old pixel, so nothing of the former
    // picture survives a resize.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

void Image::Fill(uint32_t p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Image::Blit(const Image& src, int x, int y) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + src.width_, width_), y1 = std::min(y + src.height_, height_);
    // Without an overlap the function must stop here, since x1 - x0 would be negative and turn
    // into a huge byte count.
    if (x0 >= x1 || y0 >= y1) return;
    for (int yy = y0; yy < y1; ++yy)
        std::memcpy(row(yy) + x0, src.row(yy - y) + (x0 - x),
                    sizeof(uint32_t) * static_cast<size_t>(x1 - x0));
}

void Image::Premultiply() {
    for (uint32_t& p : pixels_) {
        const uint32_t a = PixelA(p);
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        p = PackRGBA((PixelR(p) * a + 127) / 255, (PixelG(p) * a + 127) / 255, (PixelB(p) * a + 127) / 255,
                     a);
    }
}

void Image::Unpremultiply() {
    for (uint32_t& p : pixels_) {
        const uint32_t a = PixelA(p);
        if (a == 255) continue;
        // Alpha 0 has no colour to recover and would divide by zero below, so the pixel becomes
        // all zero.
        if (a == 0) {
            p = 0;
            continue;
        }
        // Rounded division undoes Premultiply only approximately: 100 at alpha 128 gives 199,
        // where 200 went in. The cap handles colours larger than their alpha, which would
        // otherwise spill into the next channel.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        p = PackRGBA(un(PixelR(p)), un(PixelG(p)), un(PixelB(p)), a);
    }
}

namespace {
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Copies the message into the string given when the png struct was created, then jumps back to the
// setjmp of ReadPng or WritePng. libpng requires that an error handler does not return.
void PngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp back into these two: everything between setjmp and the last libpng call
// is a plain value here, and what must outlive an error (the image, the rows) lives in the caller.
enum class PngRead { Ok, Damaged, BadLayout };

PngRead ReadPng(png_structp png, png_infop info, FILE* file, Image& img, std::vector<png_bytep>& rows) {
    // setjmp returns 0 when first called; an error in a later libpng call arrives here again with
    // a nonzero value.
    if (setjmp(png_jmpbuf(png))) return PngRead::Damaged;
    png_init_io(png, file);
    // LoadPng has already consumed the 8 signature bytes, so libpng must be told not to expect
    // them.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // From here the transforms bring each colour type to 8-bit RGBA. A palette image without
    // transparency, for example, becomes RGB and then gains a filler byte.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Images with neither an alpha channel nor a transparency chunk get 255 as their fourth byte,
    // making them opaque.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Applies the transforms to the info struct; only after this does the row size below describe
    // the converted rows.
    png_read_update_info(png, info);
    // The row size must be exactly four bytes per pixel, because libpng writes straight into the
    // image's rows.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || png_get_rowbytes(png, info) != w * 4)
        return PngRead::BadLayout;
    img.Resize(static_cast<int>(w), static_cast<int>(h));
    rows.resize(h);
    // Row pointers are taken after Resize, which may move the pixel buffer.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(img.row(static_cast<int>(y)));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return PngRead::Ok;
}

bool WritePng(png_structp png, png_infop info, FILE* file, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // The fastest deflate: the pictures written are screenshots and generated art, written far more
    // often than they are kept (most of the tests' picture time was deflate at level 6).
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

bool Image::LoadPng(const std::string& path, Image& out, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_byte sig[8];
    if (std::fread(sig, 1, 8, file.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        error = path + " is not a PNG file";
        return false;
    }
    std::string pngError;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &pngError, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Also reached when only the info struct failed, so the png struct still has to be
        // released; libpng accepts the null ones.
        png_destroy_read_struct(&png, &info, nullptr);
        error = "out of memory reading " + path;
        return false;
    }
    // Decoding goes into a local image, so `out` keeps its former contents when reading fails.
    Image img;
    std::vector<png_bytep> rows;
    const PngRead read = ReadPng(png, info, file.get(), img, rows);
    // Runs for every result, including an error jump, before the result is looked at.
    png_destroy_read_struct(&png, &info, nullptr);
    switch (read) {
        case PngRead::Ok:
            out = std::move(img);
            return true;
        case PngRead::Damaged:
            error = path + ": " + (pngError.empty() ? "damaged PNG" : pngError);
            return false;
        case PngRead::BadLayout:
            error = path + ": unsupported PNG size or layout";
            return false;
    }
    return false;
}

bool Image::SavePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "cannot write an empty image to " + path;
        return false;
    }
    // A temporary of this process's own: two programs writing one picture at once each rename a whole file.
    const std::string temp = path + "." + std::to_string(getpid()) + ".part";
    File file(std::fopen(temp.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::string pngError;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory writing " + path;
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(const_cast<uint32_t*>(row(y)));
    const bool written = WritePng(png, info, file.get(), width_, height_, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!written) {
        error = path + ": " + pngError;
        return false;
    }
    // Pushes out buffered bytes so that a write error, such as a full disk, is noticed before the
    // rename.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    // Closes the temporary before it takes the final name.
    file.reset();
    // On POSIX the rename replaces an existing file in one step, so a reader finds either the old
    // picture or the new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace Engine

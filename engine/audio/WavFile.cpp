/*
 * Converts between WAV bytes and 16-bit samples. Decode walks the RIFF chunks, takes the layout
 * from the format chunk and returns at the first data chunk; Encode writes a 44-byte header
 * followed by the samples. Numbers are assembled byte by byte in little-endian order, whatever the
 * machine's own order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// The caller must make sure that four bytes exist at this offset. Going through uint8_t keeps
// bytes of 0x80 and above from sign-extending over the others where char is signed.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& b, uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool WavFile::Decode(const std::string& b, PcmSound& out, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, while
        // adding size to body could where size_t is 32 bits.
        if (size > b.size() - body) {
            error = "chunk '" + id + "' runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "format chunk too short";
                return false;
            }
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            if (format == 0xFFFE && size >= 26) format = U16(b, body + 24);  // extensible: the sub-format
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before the format chunk";
                return false;
            }
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if ((!pcm && !flt) || channels == 0 || rate == 0) {
                error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits);
                return false;
            }
            // The output is first written here, after the checks, so a failed decode leaves it
            // unchanged.
            const size_t width = bits / 8u, count = size / width;
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            // Drops an incomplete last frame: 7 stereo samples become 6.
            out.samples.resize(count - count % channels);
            for (size_t i = 0; i < out.samples.size(); ++i) {
                const size_t p = body + i * width;
                int32_t v = 0;
                if (flt) {
                    float f;
                    const uint32_t u = U32(b, p);
                    std::memcpy(&f, &u, 4);
                    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives
                    // -32767 and 0.5 rounds to 16384.
                    v = static_cast<int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
                } else if (bits == 8) {
                    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128
                    // becomes 0 and 255 becomes 32512.
                    v = (static_cast<int32_t>(static_cast<uint8_t>(b[p])) - 128) << 8;
                } else if (bits == 16) {
                    v = static_cast<int16_t>(U16(b, p));
                } else if (bits == 24) {
                    v = static_cast<int16_t>(U16(b, p + 1));  // the upper two bytes
                } else {
                    v = static_cast<int32_t>(U32(b, p)) >> 16;
                }
                out.samples[i] = static_cast<int16_t>(v);
            }
            return true;
        }
        // A chunk of 5 bytes is followed by one padding byte, so the next header starts 6 bytes
        // after the body.
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    error = "no data chunk";
    return false;
}

std::string WavFile::Encode(const PcmSound& s) {
    const uint32_t dataSize = static_cast<uint32_t>(s.samples.size() * 2);
    std::string b;
    b.reserve(44 + dataSize);
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    Put32(b, 36 + dataSize);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(s.channels));
    Put32(b, static_cast<uint32_t>(s.frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400. The next field is the size
    // of one frame, 4 bytes for stereo.
    Put32(b, static_cast<uint32_t>(s.frequency * s.channels * 2));
    Put16(b, static_cast<uint16_t>(s.channels * 2));
    Put16(b, 16);
    b += "data";
    Put32(b, dataSize);
    for (int16_t v : s.samples) Put16(b, static_cast<uint16_t>(v));
    return b;
}

}  // namespace Engine

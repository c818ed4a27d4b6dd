/*
 * Builds an RGB PNG in memory from bands of rows, so that the picture need not exist as one image.
 * The constructor writes the signature and header, AddRows filters each row and feeds it to zlib,
 * and Finish drains zlib and closes the file. They share one Stream whose compression state runs
 * on from band to band, so bands must come top to bottom, and Finish once, after the last row.
 */
#include "platform/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orvandel {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Compressed data goes out in chunks of this size; readers take any size.
constexpr std::size_t kChunkBytes = 1 << 18;
// The Sub filter: each byte minus the same colour byte of the pixel to its left.
constexpr unsigned char kSubFilter = 1;

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFFu));
}

// The length counts the data alone, while the checksum also covers the four type bytes, hence size
// + 4 below.
void AppendChunk(QByteArray& out, const char* type, const unsigned char* data, std::size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    // An offset rather than a pointer, since the appends may move the buffer.
    const auto start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(size + 4))));
}

}  // namespace

struct PngEncoder::Stream {
    int Width;
    int Height;
    int RowsAdded = 0;
    // zlib's state points back at this struct, so it must keep its address once initialised.
    z_stream Deflate{};
    QByteArray File;
    std::vector<unsigned char> Row;
    std::vector<unsigned char> Compressed = std::vector<unsigned char>(kChunkBytes);

    // Compresses what Deflate holds as input, writing out every full chunk.
    // Without Z_FINISH, output room left over means all input was taken.
    void Pump(int flush) {
        for (;;) {
            const int status = deflate(&Deflate, flush);
            // Z_BUF_ERROR passes: it only means there was nothing to do, as when the call before
            // took the last input and filled the buffer exactly.
            if (status == Z_STREAM_ERROR) throw std::runtime_error("PNG compression failed");
            const bool full = Deflate.avail_out == 0;
            if (full) {
                AppendChunk(File, "IDAT", Compressed.data(), Compressed.size());
                Deflate.next_out = Compressed.data();
                Deflate.avail_out = static_cast<uInt>(Compressed.size());
            }
            // When finishing, room left over is not enough: only Z_STREAM_END says that zlib holds
            // nothing back.
            if (flush == Z_FINISH ? status == Z_STREAM_END : !full) return;
        }
    }
};

PngEncoder::PngEncoder(int width, int height) : stream_(std::make_unique<Stream>()) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG picture needs pixels");
    Stream& s = *stream_;
    s.Width = width;
    s.Height = height;
    // The filter byte, then three bytes per pixel: 301 for a width of 100.
    s.Row.resize(1 + 3 * static_cast<std::size_t>(width));
    // Level 3 compresses line drawings nearly as well as the default level
    // in well under half its time.
    if (deflateInit(&s.Deflate, 3) != Z_OK) throw std::runtime_error("PNG compression failed");
    s.Deflate.next_out = s.Compressed.data();
    s.Deflate.avail_out = static_cast<uInt>(s.Compressed.size());

    s.File.append(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
    std::array<unsigned char, 13> header{};
    // Most significant byte first: a width of 800 is stored as 0, 0, 3, 32.
    for (int i = 0; i < 4; ++i) {
        header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
        header[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per sample
    header[9] = 2;  // truecolour, no alpha
    AppendChunk(s.File, "IHDR", header.data(), header.size());
}

PngEncoder::~PngEncoder() { deflateEnd(&stream_->Deflate); }

void PngEncoder::AddRows(const QImage& band) {
    Stream& s = *stream_;
    // Checked before any row is compressed, so a refused band leaves the picture as it was.
    if (band.width() != s.Width || band.format() != QImage::Format_RGB32 ||
        s.RowsAdded + band.height() > s.Height) {
        throw std::invalid_argument("a band that does not fit the PNG picture");
    }
    for (int y = 0; y < band.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        unsigned char* out = s.Row.data();
        *out++ = kSubFilter;
        // Each row starts from zero, so its first pixel is stored unchanged.
        unsigned char left[3] = {0, 0, 0};
        for (int x = 0; x < s.Width; ++x) {
            const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(pixels[x])),
                                          static_cast<unsigned char>(qGreen(pixels[x])),
                                          static_cast<unsigned char>(qBlue(pixels[x]))};
            // Differences wrap modulo 256: 10 after 250 is stored as 16, and a reader gets 250 +
            // 16 = 266, which wraps to 10.
            for (int c = 0; c < 3; ++c) {
                *out++ = static_cast<unsigned char>(rgb[c] - left[c]);
                left[c] = rgb[c];
            }
        }
        s.Deflate.next_in = s.Row.data();
        s.Deflate.avail_in = static_cast<uInt>(s.Row.size());
        // Pump returns only once the whole row is taken, so Row can be reused for the next.
        s.Pump(Z_NO_FLUSH);
    }
    s.RowsAdded += band.height();
}

QByteArray PngEncoder::Finish() {
    Stream& s = *stream_;
    if (s.RowsAdded != s.Height) throw std::logic_error("a PNG picture finished before its last row");
    s.Deflate.next_in = nullptr;
    s.Deflate.avail_in = 0;
    s.Pump(Z_FINISH);
    // Pump writes out full buffers only; with 262000 of the 262144 bytes still free, the last 144
    // go out here.
    const std::size_t rest = s.Compressed.size() - s.Deflate.avail_out;
    if (rest > 0) AppendChunk(s.File, "IDAT", s.Compressed.data(), rest);
    AppendChunk(s.File, "IEND", nullptr, 0);
    return std::move(s.File);
}

}  // namespace orvandel

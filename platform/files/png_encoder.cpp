// libpng driven row by row, its faults turned into exceptions.
#include "platform/files/png_encoder.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvandel {

struct PngEncoder::Stream {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    int Width = 0;
    int Height = 0;
    int RowsAdded = 0;
    QByteArray File;
    std::string Fault;
    // libpng, zlib or the file ran out of memory: thrown as std::bad_alloc,
    // as every other allocation that fails.
    bool OutOfMemory = false;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // Also when the encoder's constructor throws.
    ~Stream() { png_destroy_write_struct(&Png, &Info); }

    // libpng reports a fault to this handler, which must not return: it
    // keeps the message and jumps back to the setjmp in Guarded. libpng's
    // and zlib's messages of a failed allocation speak of memory ("Out of
    // memory", "insufficient memory").
    [[noreturn]] static void Fail(png_structp png, png_const_charp message) {
        auto* stream = static_cast<Stream*>(png_get_error_ptr(png));
        if (std::string_view(message).find("memory") != std::string_view::npos) stream->OutOfMemory = true;
        try {
            stream->Fault = message;
        } catch (const std::bad_alloc&) {
            stream->OutOfMemory = true;
        }
        png_longjmp(png, 1);
    }

    static void Warn(png_structp, png_const_charp) {}

    // Appends what libpng has compressed to the file. Out of memory, the
    // fault goes back through libpng's handler rather than as an exception
    // through libpng's C frames.
    static void Append(png_structp png, png_bytep data, std::size_t size) {
        auto* stream = static_cast<Stream*>(png_get_io_ptr(png));
        bool appended = true;
        try {
            stream->File.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        } catch (const std::bad_alloc&) {
            appended = false;
        }
        if (!appended) {
            stream->OutOfMemory = true;
            png_error(png, "not enough memory for the compressed picture");
        }
    }

    static void Flush(png_structp) {}

    // Runs libpng's steps and throws what they report. The handler's jump
    // leaves the steps' frames without unwinding them, so the steps must
    // own nothing that needs destroying.
    template <typename Steps>
    void Guarded(Steps&& steps) {
        if (setjmp(png_jmpbuf(Png)) != 0) {
            if (OutOfMemory) throw std::bad_alloc();
            throw std::runtime_error("PNG encoding failed: " + Fault);
        }
        steps();
    }
};

PngEncoder::PngEncoder(int width, int height) : stream_(std::make_unique<Stream>()) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG picture needs pixels");
    Stream& s = *stream_;
    s.Width = width;
    s.Height = height;
    s.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, Stream::Fail, Stream::Warn);
    if (s.Png == nullptr) throw std::bad_alloc();
    s.Info = png_create_info_struct(s.Png);
    if (s.Info == nullptr) throw std::bad_alloc();
    s.Guarded([&s] {
        png_set_write_fn(s.Png, &s, Stream::Append, Stream::Flush);
        png_set_IHDR(s.Png, s.Info, static_cast<png_uint_32>(s.Width), static_cast<png_uint_32>(s.Height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Level 3 and the Sub filter compress line drawings nearly as well
        // as the defaults in well under half their time.
        png_set_compression_level(s.Png, 3);
        png_set_filter(s.Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_write_info(s.Png, s.Info);
        // Rows come as the 32-bit words of Format_RGB32, 0xffRRGGBB, and
        // are written as their three colour bytes.
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(s.Png);
            png_set_filler(s.Png, 0, PNG_FILLER_AFTER);
        } else {
            png_set_filler(s.Png, 0, PNG_FILLER_BEFORE);
        }
    });
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::AddRows(const QImage& band) {
    Stream& s = *stream_;
    if (band.width() != s.Width || band.format() != QImage::Format_RGB32 ||
        s.RowsAdded + band.height() > s.Height) {
        throw std::invalid_argument("a band that does not fit the PNG picture");
    }
    s.Guarded([&s, &band] {
        for (int y = 0; y < band.height(); ++y) png_write_row(s.Png, band.constScanLine(y));
    });
    s.RowsAdded += band.height();
}

QByteArray PngEncoder::Finish() {
    Stream& s = *stream_;
    if (s.RowsAdded != s.Height) throw std::logic_error("a PNG picture finished before its last row");
    s.Guarded([&s] { png_write_end(s.Png, nullptr); });
    return std::move(s.File);
}

}  // namespace orvandel

// Row pointers into a 32-bit image, shared by every pixel loop.
#pragma once

#include <algorithm>
#include <cstdint>

#include <QImage>

namespace orvandel {

// Row pointers into a 32-bit image for the raster loops. The image's storage
// is fetched once, so taking a row costs no detach check; callers clip, rows
// and columns are not checked here.
class Rows {
public:
    explicit Rows(QImage& image) : base_(image.bits()), stride_(image.bytesPerLine()) {}
    std::uint32_t* operator[](std::int64_t y) const {
        return reinterpret_cast<std::uint32_t*>(base_ + y * stride_);
    }

private:
    uchar* base_;
    std::int64_t stride_;
};

class ConstRows {
public:
    explicit ConstRows(const QImage& image)
        : base_(image.constBits()), stride_(image.bytesPerLine()) {}
    const std::uint32_t* operator[](std::int64_t y) const {
        return reinterpret_cast<const std::uint32_t*>(base_ + y * stride_);
    }

private:
    const uchar* base_;
    std::int64_t stride_;
};

}  // namespace orvandel

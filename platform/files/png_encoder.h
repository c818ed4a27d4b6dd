// The PNG writer for pictures drawn in bands, too large to hold whole:
// libpng's row-by-row encoder behind one class, the only code that links
// libpng.
#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

namespace orvandel {

// Encodes a PNG picture (8-bit RGB) through libpng band by band as its
// rows are drawn, so a picture far larger than memory would hold whole
// needs only one band and the compressed bytes. Rows come top to bottom;
// Finish returns the file. Running out of memory is thrown as
// std::bad_alloc, any other fault that libpng reports as std::runtime_error.
class PngEncoder {
public:
    PngEncoder(int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Adds all rows of a band (Format_RGB32, the picture's width).
    void AddRows(const QImage& band);
    // The whole file; every row of the picture must have been added.
    QByteArray Finish();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace orvandel

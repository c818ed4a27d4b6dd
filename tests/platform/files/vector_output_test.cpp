// Tests of the PNG encoder, the band painter and the SVG document.
#include <gtest/gtest.h>

#include <random>

#include <QTemporaryDir>

#include "image_file_reader.h"
#include "platform/files/picture_file.h"
#include "platform/files/png_encoder.h"
#include "platform/files/svg_writer.h"
#include "platform/files/vector_raster.h"

namespace orvandel {
namespace {

// Exercises three ways of putting out a picture. PngEncoder is built with the full size, takes its
// rows from top to bottom through AddRows and gives the file's bytes from Finish, which are
// written and decoded again. PaintVectorInBands hands painted bands to a callback that keeps count
// of the rows. SvgDocument returns text, which is searched for exact fragments.
TEST(PngEncoder, WritesBandsThatAnIndependentReaderDecodesPixelForPixel) {
    constexpr int kWidth = 37;
    std::mt19937 random(15);
    std::vector<QImage> bands;
    // The rows add up to the 23 the encoder is built for, and a band of a single row is among
    // them.
    for (const int rows : {5, 1, 17}) {
        QImage band(kWidth, rows, QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < kWidth; ++x) band.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        }
        bands.push_back(band);
    }
    PngEncoder encoder(kWidth, 23);
    for (const QImage& band : bands) encoder.AddRows(band);
    QTemporaryDir folder;
    const QString path = folder.filePath("bands.png");
    WriteWholeFile(encoder.Finish(), path.toStdString());

    const auto decoded = ReadImageFile(path.toStdString());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Width, kWidth);
    ASSERT_EQ(decoded->Height, 23);
    // row runs through the whole picture while y starts anew in each band: y = 2 in the third band
    // is row 5 + 1 + 2 = 8.
    int row = 0;
    int differing = 0;
    for (const QImage& band : bands) {
        for (int y = 0; y < band.height(); ++y, ++row) {
            // Mismatches are counted, so that a broken encoder gives one failure and not one for
            // each of 851 pixels.
            for (int x = 0; x < kWidth; ++x) differing += decoded->Pixel(x, row) != FromQRgb(band.pixel(x, y));
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(PngEncoder, RefusesBandsThatDoNotFitAndAnUnfinishedPicture) {
    PngEncoder encoder(4, 2);
    EXPECT_THROW(encoder.AddRows(QImage(5, 1, QImage::Format_RGB32)), std::invalid_argument);
    EXPECT_THROW(encoder.AddRows(QImage(4, 3, QImage::Format_RGB32)), std::invalid_argument);
    // The refused bands must not count: this row still fits, and with one row of two the picture
    // is unfinished.
    encoder.AddRows(QImage(4, 1, QImage::Format_RGB32));
    EXPECT_THROW(encoder.Finish(), std::logic_error);
}

// A picture wider than libpng writes comes back as libpng's complaint, an
// exception, not a jump through the caller's frames or an abort.
TEST(PngEncoder, ReportsWhatLibpngRefusesAsAnException) {
    try {
        // The constructor itself has to throw, before any row is given. FAIL does not throw but
        // returns from the test.
        PngEncoder encoder(2'000'000, 1);
        FAIL() << "a picture two million pixels wide was taken";
    } catch (const std::runtime_error& fault) {
        EXPECT_NE(std::string(fault.what()).find("PNG"), std::string::npos) << fault.what();
    }
}

TEST(VectorRaster, PaintsEveryBandOfALargePictureInOrder) {
    VectorPicture picture;
    picture.Width = 100;
    picture.Height = 100;
    picture.Shapes.emplace_back(VectorRect{0, 0, 100, 100, TColor{clWhite}, std::nullopt, 1});
    picture.Shapes.emplace_back(VectorCircle{{50, 75}, 10, TColor{clRed}, std::nullopt, 1});
    // At 3000 pixels the picture takes more than one band.
    int nextRow = 0;
    int bands = 0;
    TColor circleMiddle = clBlack;
    PaintVectorInBands(picture, 3000, [&](const QImage& band, int top) {
        // Each band must start where the last one ended, which rules out gaps, overlaps and a
        // wrong order.
        EXPECT_EQ(top, nextRow);
        EXPECT_EQ(band.width(), 3000);
        // The picture is enlarged 30 times, from 100 to 3000, so the circle's centre (50, 75)
        // falls on pixel (1500, 2250). Only the band that holds row 2250 is read, at a row counted
        // from its own top.
        if (2250 >= top && 2250 < top + band.height()) circleMiddle = FromQRgb(band.pixel(1500, 2250 - top));
        nextRow += band.height();
        ++bands;
    });
    EXPECT_EQ(nextRow, 3000);
    EXPECT_GT(bands, 1);
    EXPECT_EQ(circleMiddle, clRed);
}

TEST(SvgDocument, GroupsShapesOfOneStyleAndWritesNumbersToAThousandth) {
    VectorPicture picture;
    picture.Width = 1001;
    picture.Height = 1001;
    picture.Title = "lines & <dots>";
    picture.Shapes.emplace_back(VectorLine{{1.23456, 2}, {3, 4.5}, 1, clBlack});
    // Both small values round to zero, and the negative one must be written as 0, not as -0.
    picture.Shapes.emplace_back(VectorLine{{0.0001, -0.0001}, {1000, 1001}, 1, clBlack});
    // Another width and colour, so this line cannot join the group of the two before it.
    picture.Shapes.emplace_back(VectorLine{{5, 5}, {6, 6}, 2, clRed});
    picture.Shapes.emplace_back(VectorCircle{{10, 20}, 2.5, TColor{0x00B000}, std::nullopt, 1});
    picture.Shapes.emplace_back(VectorText{{790, 116}, "a \"b\" > c", 18, clBlack, true});
    const std::string svg = SvgDocument(picture, 2002);

    // Only the outer size follows the 2002 asked for; the viewBox keeps the picture's own 1001, so
    // the coordinates are written unscaled.
    EXPECT_NE(svg.find("width=\"2002\" height=\"2002\" viewBox=\"0 0 1001 1001\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<title>lines &amp; &lt;dots&gt;</title>"), std::string::npos) << svg;
    // The fragment runs up to the closing tag, which proves that the two lines share one group in
    // the order they were added.
    EXPECT_NE(svg.find("<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"round\">\n"
                       "<line x1=\"1.235\" y1=\"2\" x2=\"3\" y2=\"4.5\"/>\n"
                       "<line x1=\"0\" y1=\"0\" x2=\"1000\" y2=\"1001\"/>\n</g>\n"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("stroke=\"#FF0000\" stroke-width=\"2\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<g fill=\"#00B000\" stroke=\"none\">\n<circle cx=\"10\" cy=\"20\" r=\"2.5\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("text-anchor=\"end\" xml:space=\"preserve\">a &quot;b&quot; &gt; c</text>"),
              std::string::npos)
        << svg;
}

}  // namespace
}  // namespace orvandel

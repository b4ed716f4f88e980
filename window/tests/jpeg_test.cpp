// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Checks the background picture compiled in as a resource, and what DecodeJpeg makes of it whole,
// in part, damaged or with a forged size. Background gives each test its own copy of the bytes,
// and FindMarker walks the header segments to the frame header, where the tests read or overwrite
// the picture's size. DecodeJpeg answers with either a QImage or a QString holding the error, so
// the tests assert which one it is before they take it out.
QByteArray Background()
{
    QFile file(QStringLiteral(":/pictures/achtergrond.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The offset of a JPEG marker in the header segments, or -1.
qsizetype FindMarker(const QByteArray &jpeg, unsigned char marker)
{
    // The first two bytes are the start-of-image marker, which has no length field, so the walk
    // starts after them.
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        const auto type = static_cast<unsigned char>(jpeg[i + 1]);
        if (type == marker)
            return i;
        if (type == 0xDA) // start of scan: the headers are over
            return -1;
        // The big-endian length counts its own two bytes but not the marker's two: a length of 00
        // 10 moves i from 2 to 20.
        i += 2 + (static_cast<unsigned char>(jpeg[i + 2]) << 8 | static_cast<unsigned char>(jpeg[i + 3]));
    }
    return -1;
}

TEST(Background, IsABaselineJfifJpegOf452By336)
{
    const QByteArray jpeg = Background();
    ASSERT_GT(jpeg.size(), 4);
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF\xE0"));
    // The explicit 5 keeps the closing zero byte in the comparison.
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    const qsizetype sof = FindMarker(jpeg, 0xC0); // baseline DCT
    ASSERT_GE(sof, 0);
    EXPECT_EQ(FindMarker(jpeg, 0xC2), -1); // not progressive
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg[i]); };
    // Marker, length and sample precision take five bytes, then come height and width, in that
    // order: 01 50 is 256 + 80 = 336.
    EXPECT_EQ(byte(sof + 5) << 8 | byte(sof + 6), 336);
    EXPECT_EQ(byte(sof + 7) << 8 | byte(sof + 8), 452);
}

TEST(DecodeJpeg, DecodesTheBackgroundAsDarkBlue)
{
    auto decoded = DecodeJpeg(Background());
    // The streamed std::get runs only when the assertion fails; on a QImage it would throw.
    ASSERT_TRUE(std::holds_alternative<QImage>(decoded)) << std::get<QString>(decoded).toStdString();
    const QImage &image = std::get<QImage>(decoded);
    EXPECT_EQ(image.size(), QSize(452, 336));
    const QColor corner = image.pixelColor(0, 0);
    EXPECT_LT(corner.red(), 40);
    EXPECT_LT(corner.green(), 40);
    EXPECT_GT(corner.blue(), corner.red() + 20);
}

// What a box shows of the picture, decoded alone, is what the whole picture has there.
TEST(DecodeJpeg, DecodesOnlyThePartABoxShowsWithTheSamePixels)
{
    const auto whole = DecodeJpeg(Background());
    ASSERT_TRUE(std::holds_alternative<QImage>(whole));
    for (const QSize shown : {QSize(397, 316), QSize(1, 1), QSize(452, 336), QSize(900, 900)}) {
        const auto part = DecodeJpeg(Background(), shown);
        ASSERT_TRUE(std::holds_alternative<QImage>(part));
        const QImage &image = std::get<QImage>(part);
        // boundedTo takes the smaller of each dimension, so 900 x 900 gives the whole 452 x 336.
        EXPECT_EQ(image.size(), shown.boundedTo(QSize(452, 336))) << shown.width() << 'x' << shown.height();
        EXPECT_EQ(image, std::get<QImage>(whole).copy(QRect(QPoint(0, 0), image.size())));
    }
}

TEST(DecodeJpeg, RejectedPicturesGiveLibjpegsMessage)
{
    const QByteArray good = Background();
    QByteArray corrupt = good;
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 64; ++i)
        corrupt[i] = '\xFF';
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},         {"not a JPEG", QByteArray("GIF89a, or anything else")},
        {"header only", good.left(100)}, {"cut short", good.left(good.size() / 2)},
        {"damaged scan", corrupt},
    };
    for (const auto &[name, data] : cases) {
        const auto decoded = DecodeJpeg(data);
        ASSERT_TRUE(std::holds_alternative<QString>(decoded)) << name;
        EXPECT_TRUE(std::get<QString>(decoded).startsWith(QStringLiteral("JPEG: "))) << name;
        // The prefix alone is 6 characters, so at least 3 of message must follow.
        EXPECT_GT(std::get<QString>(decoded).size(), 8) << name;
    }
}

// A small file that claims a picture of 65500 x 65500 pixels must be refused before
// anything the size of that picture is allocated.
TEST(DecodeJpeg, RefusesHugePicturesBeforeAllocatingThem)
{
    QByteArray huge = Background();
    const qsizetype sof = FindMarker(huge, 0xC0);
    ASSERT_GE(sof, 0);
    // Height, then width, becomes FF DC: 255 * 256 + 220 = 65500.
    for (const qsizetype at : {sof + 5, sof + 7}) {
        huge[at] = char(0xFF);
        huge[at + 1] = char(0xDC);
    }
    const auto decoded = DecodeJpeg(huge);
    ASSERT_TRUE(std::holds_alternative<QString>(decoded));
    EXPECT_EQ(std::get<QString>(decoded).toStdString(), "JPEG: the picture is too large (65500 x 65500)");
}

} // namespace

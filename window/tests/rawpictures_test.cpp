// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing.h"
#include "rawpictures.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>
#include <vector>

namespace {

struct TStored
{
    quint32 width;
    quint32 height;
    QList<quint32> pixels; // ARGB words, row by row
};

// Two pictures with every pixel different and translucent ones among them, so that a
// premultiplied, swapped or shifted reading shows.
const QList<TStored> TwoPictures = {
    {3, 2, {0xff102030, 0x80ff0000, 0x00000000, 0x7f00ff00, 0xff0000ff, 0x01020304}},
    {1, 1, {0xc0a0b0d0}},
};

QByteArray Header(quint32 width, quint32 height)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(width, bytes.data());
    qToLittleEndian(height, bytes.data() + 4);
    return bytes;
}

QByteArray Stored(const QList<TStored> &pictures)
{
    QByteArray bytes;
    for (const TStored &picture : pictures) {
        bytes += Header(picture.width, picture.height);
        for (const quint32 pixel : picture.pixels) {
            char word[4];
            qToLittleEndian(pixel, word);
            bytes.append(word, 4);
        }
    }
    return bytes;
}

struct TCase
{
    const char *name;
    QByteArray data;
    qsizetype offset; // where the data start in a word-aligned buffer
    QList<TStored> expected;
};

// ReadRawPictures on each case, with the bytes copied to the given offset from a word
// boundary: results, and under the sanitizers, no overflow and no misaligned reading.
TEST(ReadRawPictures, ReadsWhatWasStoredAndRefusesWhatDoesNotAddUp)
{
    const QByteArray two = Stored(TwoPictures);
    const TCase cases[] = {
        {"two pictures", two, 0, TwoPictures},
        {"two pictures off a word boundary", two, 1, TwoPictures},
        {"nothing", QByteArray(), 0, {}},
        {"a header of eight 0xff bytes", QByteArray(8, '\xff'), 0, {}},
        {"a picture one byte short", two.chopped(1), 0, {}},
        {"a header one byte short", Header(1, 1).chopped(1), 0, {}},
        {"stray bytes after the pictures", two + QByteArray(3, '\0'), 0, {}},
        {"a zero size", Header(0, 0), 0, {}},
        {"a zero width", Header(0, 2) + QByteArray(8, '\0'), 0, {}},
        {"a zero height", Header(2, 0) + QByteArray(8, '\0'), 0, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<quint32> buffer(std::size_t(c.data.size() + c.offset) / 4 + 1);
        char *start = reinterpret_cast<char *>(buffer.data()) + c.offset;
        if (!c.data.isEmpty())
            std::memcpy(start, c.data.constData(), std::size_t(c.data.size()));

        const QList<QImage> pictures = ReadRawPictures(QByteArrayView(start, c.data.size()));
        ASSERT_EQ(pictures.size(), c.expected.size());
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const QImage &image = pictures[i];
            const TStored &stored = c.expected[i];
            EXPECT_EQ(image.format(), QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(int(stored.width), int(stored.height)));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    EXPECT_EQ(image.pixel(x, y), stored.pixels[y * image.width() + x]) << x << ',' << y;
            // Read in place where the words lie aligned, copied where they do not.
            const bool inPlace = c.offset % 4 == 0;
            const bool shares = image.constBits() >= reinterpret_cast<const uchar *>(start)
                                && image.constBits() < reinterpret_cast<const uchar *>(start + c.data.size());
            EXPECT_EQ(shares, inPlace) << "picture " << i;
        }
    }
}

// A resource that is not there gives nothing, and says which one it was.
TEST(RawPictures, AMissingResourceGivesNothingAndAWarningNamingIt)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    const QString missing = QStringLiteral(":/pictures/ontbreekt.argb");
    const QPixmap picture = RawPictureAt(missing, 32, 1);
    const QIcon icon = RawIcon(missing);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(icon.isNull());
    ASSERT_EQ(warnings.size(), 2);
    for (const QString &warning : warnings)
        EXPECT_EQ(warning.toStdString(), "Raw pictures :/pictures/ontbreekt.argb: not found");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the JPEG decoder, whole and, as the window decodes it, cut to a
// box: it must answer with a picture or a message, and a box must show what the whole
// picture has there.
//
// The first four bytes give the box: its width, then its height, each a 16-bit little-endian
// number modulo 1024, less one, so -1 to 1022. A side of -1 makes an invalid size (no box,
// the whole picture), a side of 0 an empty box. The rest is the JPEG.

#include "jpeg.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t BoxBytes = 4;

int Side(const unsigned char *bytes)
{
    return (bytes[0] | bytes[1] << 8) % 1024 - 1;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// A picture or a message, never an empty one; the picture, if any.
const QImage *Answered(const std::variant<QImage, QString> &decoded)
{
    const auto *image = std::get_if<QImage>(&decoded);
    if (image)
        Check(!image->isNull() && image->width() > 0 && image->height() > 0);
    else
        Check(!std::get<QString>(decoded).isEmpty());
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < BoxBytes)
        return 0;
    const QSize box(Side(data), Side(data + 2));
    const QByteArrayView jpeg(data + BoxBytes, static_cast<qsizetype>(size - BoxBytes));

    const auto whole = DecodeJpeg(jpeg);
    const QImage *picture = Answered(whole);
    if (!box.isValid())
        return 0;
    const auto part = DecodeJpeg(jpeg, box);
    const QImage *shown = Answered(part);
    // Rows below the box are not read, so damage there spoils only the whole picture.
    if (!picture)
        return 0;
    Check(shown != nullptr);
    // A side of 0 still decodes one pixel.
    const QSize expected = box.expandedTo(QSize(1, 1)).boundedTo(picture->size());
    Check(shown->size() == expected);
    Check(*shown == picture->copy(QRect(QPoint(), expected)));
    return 0;
}

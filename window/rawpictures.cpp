// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rawpictures.h"

#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

// The stored pixels are little-endian words, taken as they are, with no byte swapping.
static_assert(QSysInfo::ByteOrder == QSysInfo::LittleEndian,
              "Paaszondag reads its raw pictures as little-endian words: build it for a little-endian target");

namespace {

// Far beyond any icon; a side is checked against it before any size is multiplied out.
constexpr quint32 MaxSide = 4096;

// The raw pictures of a compiled-in resource, with a warning when there are none.
QList<QImage> RawPicturesOf(const QString &resource)
{
    const QByteArrayView bytes = ResourceBytes(resource);
    QList<QImage> pictures = ReadRawPictures(bytes);
    if (pictures.isEmpty())
        qWarning("Raw pictures %s: %s", qPrintable(resource), bytes.isEmpty() ? "not found" : "damaged");
    return pictures;
}

} // namespace

QList<QImage> ReadRawPictures(QByteArrayView data)
{
    QList<QImage> pictures;
    const auto *p = reinterpret_cast<const uchar *>(data.data());
    qsizetype left = data.size();
    while (left > 0) {
        if (left < 8)
            return {};
        const quint32 width = qFromLittleEndian<quint32>(p);
        const quint32 height = qFromLittleEndian<quint32>(p + 4);
        if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
            return {};
        const qsizetype rowBytes = qsizetype(width) * 4;
        const qsizetype bytes = rowBytes * qsizetype(height);
        if (left - 8 < bytes)
            return {};
        const uchar *pixels = p + 8;
        // QImage takes its pixels as 32-bit words, and nothing puts the stored ones on a
        // word boundary: where they lie off one, the picture gets its own copy.
        if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
            pictures << QImage(pixels, int(width), int(height), rowBytes, QImage::Format_ARGB32);
        } else {
            QImage copy(int(width), int(height), QImage::Format_ARGB32);
            if (copy.isNull())
                return {};
            for (int y = 0; y < copy.height(); ++y)
                std::memcpy(copy.scanLine(y), pixels + y * rowBytes, size_t(rowBytes));
            pictures << copy;
        }
        p += 8 + bytes;
        left -= 8 + bytes;
    }
    return pictures;
}

QByteArrayView ResourceBytes(const QString &resource)
{
    const QResource stored(resource);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(stored.data(), stored.size());
}

QIcon RawIcon(const QString &resource)
{
    // Kept in the stored format, which is the one the window system takes the icon in.
    QIcon icon;
    for (const QImage &picture : RawPicturesOf(resource))
        icon.addPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    return icon;
}

QPixmap RawPictureAt(const QString &resource, int size, qreal devicePixelRatio)
{
    QList<QImage> pictures = RawPicturesOf(resource);
    if (pictures.isEmpty())
        return {};
    std::sort(pictures.begin(), pictures.end(), [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
    const int pixels = int(std::lround(size * devicePixelRatio));
    const auto fits = std::find_if(pictures.begin(), pictures.end(),
                                   [pixels](const QImage &p) { return p.width() >= pixels; });
    QImage chosen = fits != pictures.end() ? *fits : pictures.back();
    if (chosen.width() != pixels)
        chosen = chosen.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(chosen);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

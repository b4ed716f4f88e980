// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rawpictures.h"

#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any icon; keeps a damaged size from overflowing the arithmetic below.
constexpr quint32 MaxSide = 4096;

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
        const qsizetype bytes = qsizetype(width) * height * 4;
        if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || left - 8 < bytes)
            return {};
        const uchar *pixels = p + 8;
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            pictures << QImage(pixels, int(width), int(height), qsizetype(width) * 4,
                               QImage::Format_ARGB32);
        } else {
            QImage image(int(width), int(height), QImage::Format_ARGB32);
            for (quint32 y = 0; y < height; ++y)
                qFromLittleEndian<quint32>(pixels + y * width * 4, width, image.scanLine(int(y)));
            pictures << image;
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

QList<QImage> RawPicturesOf(const QString &resource)
{
    return ReadRawPictures(ResourceBytes(resource));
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
    const auto fits = std::find_if(pictures.begin(), pictures.end(), [pixels](const QImage &p) { return p.width() >= pixels; });
    QImage chosen = fits != pictures.end() ? *fits : pictures.back();
    if (chosen.width() != pixels)
        chosen = chosen.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(chosen);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

// Pictures stored as raw pixels, read without decoding: for each one its width and height,
// then its ARGB32 pixels (not premultiplied, as the window system wants icons) row by row,
// all 32-bit little-endian. Where the pixels lie on a 4-byte boundary the images share the
// stored bytes, which must then outlive them; elsewhere each image holds a copy.
// Stored data that do not add up give no pictures.
QList<QImage> ReadRawPictures(QByteArrayView data);

// The bytes of a resource compiled in uncompressed, where they lie in the executable;
// empty when there is no such resource.
QByteArrayView ResourceBytes(const QString &resource);

// An icon with every stored size of a resource; none, with a warning, when its pictures
// are missing or damaged, as for the picture below.
QIcon RawIcon(const QString &resource);

// A square picture of size device-independent pixels at devicePixelRatio: the stored one
// with that many pixels, else the next larger one scaled down, else the largest scaled up.
QPixmap RawPictureAt(const QString &resource, int size, qreal devicePixelRatio);

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <variant>

// The largest picture DecodeJpeg accepts, in pixels: far beyond any this program shows,
// small enough that a few bytes claiming a vast picture cannot exhaust memory.
inline constexpr long long MaxJpegPixels = 1LL << 26;

// Decodes a JPEG with libjpeg, which is loaded for the decode and let go after it. A
// picture libjpeg rejects, or one it can only read with warnings about damaged data, gives
// libjpeg's message instead of an image; so does a libjpeg that cannot be loaded.
//
// With a size given, only the top-left part that a box of that size shows is decoded,
// unscaled: the image is that part, with the same pixels as the whole picture has there.
std::variant<QImage, QString> DecodeJpeg(QByteArrayView data, QSize shown = QSize());

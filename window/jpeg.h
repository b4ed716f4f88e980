// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <variant>

// Decodes a JPEG with libjpeg. A picture libjpeg rejects, or one it can only read with
// warnings about damaged data, gives libjpeg's message instead of an image; so does one
// that claims to be far larger than any this program shows.
//
// With a size given, only the top-left part that a box of that size shows is decoded,
// unscaled: the image is that part, with the same pixels as the whole picture has there.
std::variant<QImage, QString> DecodeJpeg(QByteArrayView data, QSize shown = QSize());

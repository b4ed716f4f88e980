// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the JPEG decoder: it must answer with a picture or a message.

#include "jpeg.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const auto decoded = DecodeJpeg(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (const auto *image = std::get_if<QImage>(&decoded)) {
        if (image->isNull() || image->width() <= 0 || image->height() <= 0)
            std::abort();
    } else if (std::get<QString>(decoded).isEmpty()) {
        std::abort();
    }
    return 0;
}

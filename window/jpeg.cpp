// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <jpeglib.h>

namespace {

// libjpeg's default is to print and exit(); we jump back to Decode with the message.
struct TErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<TErrorManager *>(cinfo->err);
    cinfo->err->format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) // a warning: the data are damaged and the picture would be partly made up
        Fail(cinfo);
}

// Everything a decode changes. It lives outside the function that calls setjmp, so none
// of it is left indeterminate by a jump back there.
struct TDecoder
{
    jpeg_decompress_struct cinfo{};
    TErrorManager err{};
    QImage image;
};

// QImage's RGB32 pixel is the word 0xffRRGGBB, which is what the screen's backing store
// holds: decoded straight into it, the picture needs no conversion on its way there.
// JCS_EXT_BGRX and JCS_EXT_XRGB are libjpeg-turbo's extensions.
const J_COLOR_SPACE Rgb32Layout = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Decodes data into decoder.image; a message when libjpeg gives up or the picture is refused.
std::optional<QString> Decode(TDecoder &decoder, QByteArrayView data)
{
    jpeg_decompress_struct &cinfo = decoder.cinfo;
    if (setjmp(decoder.err.jump))
        return QStringLiteral("JPEG: %1").arg(QString::fromLocal8Bit(decoder.err.message));
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before libjpeg allocates its own buffers for the whole picture.
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > MaxJpegPixels)
        return QStringLiteral("JPEG: the picture is too large (%1 x %2)").arg(cinfo.image_width).arg(cinfo.image_height);
    cinfo.out_color_space = Rgb32Layout;
    jpeg_start_decompress(&cinfo);
    decoder.image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                           QImage::Format_RGB32);
    if (decoder.image.isNull())
        return QStringLiteral("JPEG: no memory for a picture of %1 x %2").arg(cinfo.output_width).arg(cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = decoder.image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return std::nullopt;
}

} // namespace

std::variant<QImage, QString> DecodeJpeg(QByteArrayView data)
{
    TDecoder decoder;
    decoder.cinfo.err = jpeg_std_error(&decoder.err.pub);
    decoder.err.pub.error_exit = Fail;
    decoder.err.pub.emit_message = OnMessage;
    const std::optional<QString> failure = Decode(decoder, data);
    jpeg_destroy_decompress(&decoder.cinfo);
    if (failure)
        return *failure;
    return std::move(decoder.image);
}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg.h"

#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <jpeglib.h>

namespace {

// The largest picture accepted, in pixels: far beyond any this program shows, small enough
// that a few bytes claiming a vast picture cannot exhaust memory.
constexpr long long MaxJpegPixels = 1LL << 26;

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

// libjpeg makes at most 4 rows at once (its largest vertical sampling factor).
constexpr int MaxRowsAtOnce = 4;

// Decodes data, or its top-left part shown, into decoder.image; a message when libjpeg
// gives up or the picture is refused.
std::optional<QString> Decode(TDecoder &decoder, QByteArrayView data, QSize shown)
{
    jpeg_decompress_struct &cinfo = decoder.cinfo;
    if (setjmp(decoder.err.jump))
        return QStringLiteral("JPEG: %1").arg(QString::fromLocal8Bit(decoder.err.message));
    jpeg_CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before libjpeg allocates its own buffers for the whole picture.
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > MaxJpegPixels)
        return QStringLiteral("JPEG: the picture is too large (%1 x %2)")
            .arg(cinfo.image_width)
            .arg(cinfo.image_height);
    cinfo.out_color_space = Rgb32Layout;
    // Plain upsampling keeps each pixel independent of its neighbours outside the part shown;
    // with the fast inverse DCT it also makes the decode cheaper, at no visible cost here.
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&cinfo);
    JDIMENSION rows = cinfo.output_height;
    if (shown.isValid()) {
        // libjpeg-turbo's cropping: only the blocks that show are decoded.
        JDIMENSION left = 0;
        JDIMENSION width = std::min(cinfo.output_width, static_cast<JDIMENSION>(std::max(shown.width(), 1)));
        jpeg_crop_scanline(&cinfo, &left, &width);
        rows = std::min(rows, static_cast<JDIMENSION>(std::max(shown.height(), 1)));
    }
    decoder.image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(rows), QImage::Format_RGB32);
    if (decoder.image.isNull())
        return QStringLiteral("JPEG: no memory for a picture of %1 x %2").arg(cinfo.output_width).arg(rows);
    // As many rows a call as libjpeg makes at once, so that none goes through a spare row.
    // A plain array: a jump out of libjpeg must leave nothing here to destroy.
    JSAMPROW batch[MaxRowsAtOnce];
    const auto atOnce = static_cast<JDIMENSION>(std::clamp(cinfo.rec_outbuf_height, 1, MaxRowsAtOnce));
    while (cinfo.output_scanline < rows) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min(atOnce, rows - first);
        for (JDIMENSION i = 0; i < count; ++i)
            batch[i] = decoder.image.scanLine(static_cast<int>(first + i));
        jpeg_read_scanlines(&cinfo, batch, count);
    }
    // The rows below the part shown are left unread; destroying the decoder ends it.
    if (rows == cinfo.output_height)
        jpeg_finish_decompress(&cinfo);
    return std::nullopt;
}

} // namespace

std::variant<QImage, QString> DecodeJpeg(QByteArrayView data, QSize shown)
{
    TDecoder decoder;
    decoder.cinfo.err = jpeg_std_error(&decoder.err.pub);
    decoder.err.pub.error_exit = Fail;
    decoder.err.pub.emit_message = OnMessage;
    const std::optional<QString> failure = Decode(decoder, data, shown);
    jpeg_destroy_decompress(&decoder.cinfo);
    if (failure)
        return *failure;
    return std::move(decoder.image);
}

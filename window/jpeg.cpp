#include "jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg's default is to print and exit(); we jump back to DecodeJpeg with the message.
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

} // namespace

std::variant<QImage, QString> DecodeJpeg(QByteArrayView data)
{
    jpeg_decompress_struct cinfo{};
    TErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = Fail;
    err.pub.emit_message = OnMessage;
    // Declared before setjmp so that a jump back never skips its destructor.
    QImage image;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return QStringLiteral("JPEG: %1").arg(QString::fromLocal8Bit(err.message));
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before libjpeg allocates its own buffers for the whole picture.
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > MaxJpegPixels) {
        jpeg_destroy_decompress(&cinfo);
        return QStringLiteral("JPEG: the picture is too large (%1 x %2)")
            .arg(cinfo.image_width)
            .arg(cinfo.image_height);
    }
    cinfo.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&cinfo);
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGBX8888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return QStringLiteral("JPEG: no memory for a picture of %1 x %2")
            .arg(cinfo.output_width)
            .arg(cinfo.output_height);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg.h"

#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <jpeglib.h>
#include <sys/mman.h>
#include <type_traits>

namespace {

// The libjpeg functions a decode calls.
struct TLibjpegFunctions
{
    decltype(&jpeg_std_error) std_error = nullptr;
    decltype(&jpeg_CreateDecompress) CreateDecompress = nullptr;
    decltype(&jpeg_mem_src) mem_src = nullptr;
    decltype(&jpeg_read_header) read_header = nullptr;
    decltype(&jpeg_start_decompress) start_decompress = nullptr;
    decltype(&jpeg_crop_scanline) crop_scanline = nullptr;
    decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
    decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;
};

// libjpeg, loaded for a decode and let go after it. The window keeps only the decoded
// picture, so the library's code and tables, over half a megabyte once paged in, need not
// stay in memory for the program's whole life.
class TLibjpeg
{
public:
    TLibjpeg()
        : m_handle(dlopen(PAASZONDAG_LIBJPEG, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle) {
            m_error = QString::fromLocal8Bit(dlerror());
            return;
        }
        const auto find = [this](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(m_handle, name));
            if (!function && m_error.isEmpty())
                m_error = QStringLiteral("%1 has no %2").arg(QLatin1String(PAASZONDAG_LIBJPEG), QLatin1String(name));
        };
        find(m_functions.std_error, "jpeg_std_error");
        find(m_functions.CreateDecompress, "jpeg_CreateDecompress");
        find(m_functions.mem_src, "jpeg_mem_src");
        find(m_functions.read_header, "jpeg_read_header");
        find(m_functions.start_decompress, "jpeg_start_decompress");
        find(m_functions.crop_scanline, "jpeg_crop_scanline");
        find(m_functions.read_scanlines, "jpeg_read_scanlines");
        find(m_functions.finish_decompress, "jpeg_finish_decompress");
        find(m_functions.destroy_decompress, "jpeg_destroy_decompress");
    }
    ~TLibjpeg()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    TLibjpeg(const TLibjpeg &) = delete;
    TLibjpeg &operator=(const TLibjpeg &) = delete;

    // Why the library cannot be used; empty when it can.
    const QString &error() const { return m_error; }
    const TLibjpegFunctions &functions() const { return m_functions; }

private:
    void *m_handle;
    QString m_error;
    TLibjpegFunctions m_functions;
};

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

// An RGB32 image whose memory is all mapped in before it is written. Written row by row,
// a fresh picture's memory costs the kernel a page fault a page, and faults are slow
// enough, in virtual machines above all, to show in the start-up time.
QImage PrefaultedImage(int width, int height)
{
    struct TMapping
    {
        void *address;
        std::size_t bytes;
    };
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    void *address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (address == MAP_FAILED)
        return {};
    const auto unmap = [](void *info) {
        const auto *mapping = static_cast<TMapping *>(info);
        munmap(mapping->address, mapping->bytes);
        delete mapping;
    };
    return QImage(static_cast<uchar *>(address), width, height, bytesPerLine, QImage::Format_RGB32, unmap,
                  new TMapping{address, bytes});
}

// libjpeg makes at most 4 rows at once (its largest vertical sampling factor).
constexpr int MaxRowsAtOnce = 4;

// Decodes data, or its top-left part shown, into decoder.image; a message when libjpeg
// gives up or the picture is refused.
std::optional<QString> Decode(const TLibjpegFunctions &jpeg, TDecoder &decoder, QByteArrayView data, QSize shown)
{
    jpeg_decompress_struct &cinfo = decoder.cinfo;
    if (setjmp(decoder.err.jump))
        return QStringLiteral("JPEG: %1").arg(QString::fromLocal8Bit(decoder.err.message));
    jpeg.CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    jpeg.mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg.read_header(&cinfo, TRUE);
    // Checked before libjpeg allocates its own buffers for the whole picture.
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > MaxJpegPixels)
        return QStringLiteral("JPEG: the picture is too large (%1 x %2)").arg(cinfo.image_width).arg(cinfo.image_height);
    cinfo.out_color_space = Rgb32Layout;
    // Plain upsampling keeps each pixel independent of its neighbours outside the part shown;
    // with the fast inverse DCT it also makes the decode cheaper, at no visible cost here.
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.dct_method = JDCT_IFAST;
    jpeg.start_decompress(&cinfo);
    JDIMENSION rows = cinfo.output_height;
    if (shown.isValid()) {
        // libjpeg-turbo's cropping: only the blocks that show are decoded.
        JDIMENSION left = 0;
        JDIMENSION width = std::min(cinfo.output_width, static_cast<JDIMENSION>(std::max(shown.width(), 1)));
        jpeg.crop_scanline(&cinfo, &left, &width);
        rows = std::min(rows, static_cast<JDIMENSION>(std::max(shown.height(), 1)));
    }
    decoder.image = PrefaultedImage(static_cast<int>(cinfo.output_width), static_cast<int>(rows));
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
        jpeg.read_scanlines(&cinfo, batch, count);
    }
    // The rows below the part shown are left unread; destroying the decoder ends it.
    if (rows == cinfo.output_height)
        jpeg.finish_decompress(&cinfo);
    return std::nullopt;
}

} // namespace

std::variant<QImage, QString> DecodeJpeg(QByteArrayView data, QSize shown)
{
    const TLibjpeg libjpeg;
    if (!libjpeg.error().isEmpty())
        return QStringLiteral("JPEG: %1").arg(libjpeg.error());
    const TLibjpegFunctions &jpeg = libjpeg.functions();
    TDecoder decoder;
    decoder.cinfo.err = jpeg.std_error(&decoder.err.pub);
    decoder.err.pub.error_exit = Fail;
    decoder.err.pub.emit_message = OnMessage;
    const std::optional<QString> failure = Decode(jpeg, decoder, data, shown);
    jpeg.destroy_decompress(&decoder.cinfo);
    if (failure)
        return *failure;
    return std::move(decoder.image);
}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's three pictures and writes them next to this file:
//   achtergrond.jpg  background, 452 x 336, baseline JFIF
//   kalender.argb    window icon, a tear-off calendar page showing 14, in raw pixels
//   informatie.argb  information picture, a blue square face, in raw pixels
//   hicolor/N.png    the window icon again, one file a size, for the desktop's icon theme
//   hicolor/scalable.svg  the same, scalable
//   kalender.ico     the same sizes in one icon file, for the Windows executable
//   web/N.png        the same, at the sizes an installed web page asks for
// Run through the build: cmake --build build --target pictures

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <jpeglib.h>

namespace {

// The window icon's sizes, and the sizes the desktop's icon theme gets.
const int IconSizes[] = {16, 24, 32, 48, 128};
const int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// What browsers ask of an installed web page (its manifest).
const int WebIconSizes[] = {192, 512};

QImage Background()
{
    QImage image(452, 336, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(4, 10, 48));
    sky.setColorAt(1, QColor(8, 24, 86));
    p.fillRect(image.rect(), sky);

    // Each streak is drawn several times, wide and faint to thin and bright, so it glows.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    struct Wave
    {
        double base, amplitude, length, phase;
    };
    const Wave waves[] = {
        {70, 22, 260, 0.3}, {130, 30, 330, 1.7}, {190, 18, 210, 2.9}, {240, 34, 390, 4.1}, {290, 20, 280, 5.3}};
    struct Pass
    {
        double width;
        int alpha;
    };
    const Pass passes[] = {{18, 10}, {10, 22}, {5, 50}, {2.2, 120}, {1, 220}};
    for (const Wave &w : waves) {
        QPainterPath path;
        for (int x = -10; x <= image.width() + 10; x += 2) {
            const double y = w.base + w.amplitude * std::sin(2 * M_PI * x / w.length + w.phase)
                             + 0.25 * w.amplitude * std::sin(2 * M_PI * x / (w.length / 2.7) + 2 * w.phase);
            x == -10 ? path.moveTo(x, y) : path.lineTo(x, y);
        }
        for (const Pass &pass : passes) {
            p.setPen(QPen(QColor(120, 190, 255, pass.alpha), pass.width, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
        }
    }
    return image;
}

QImage Canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The calendar page's parts, for a picture of size × size.
struct TCalendarPage
{
    explicit TCalendarPage(double s)
        : page(0.08 * s, 0.1 * s, 0.84 * s, 0.84 * s)
        , binding(page.left(), page.top(), page.width(), 0.24 * s)
        , corner(0.08 * s)
        , line(std::max(1.0, s / 32))
        , ringRadius(0.05 * s)
        , rings{QPointF(0.3 * s, binding.top()), QPointF(0.7 * s, binding.top())}
        , digits(page.left(), binding.bottom(), page.width(), page.bottom() - binding.bottom())
        // DejaVu's digits are Bitstream Vera's: the icons carry its licence beside ours.
        , font(QStringLiteral("DejaVu Sans"))
    {
        font.setBold(true);
        font.setPixelSize(std::max(7, int(0.5 * s)));
    }

    QRectF page, binding;
    double corner, line, ringRadius;
    QPointF rings[2];
    QRectF digits;
    QFont font;

    static inline const QColor Frame{90, 90, 90}, Binding{200, 24, 24}, Ring{60, 60, 60}, Ink{20, 20, 20};
    static inline const QString Day = QStringLiteral("14");
};

QImage CalendarPage(int size)
{
    QImage image = Canvas(size);
    const TCalendarPage c(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.Frame, c.line));
    p.setBrush(Qt::white);
    p.drawRoundedRect(c.page, c.corner, c.corner);
    p.setBrush(c.Binding);
    p.drawRoundedRect(c.binding, c.corner, c.corner);
    p.setPen(Qt::NoPen);
    p.setBrush(c.Ring);
    for (const QPointF &ring : c.rings)
        p.drawEllipse(ring, c.ringRadius, c.ringRadius);
    p.setFont(c.font);
    p.setPen(c.Ink);
    p.drawText(c.digits, Qt::AlignCenter, c.Day);
    return image;
}

// The calendar page as a scalable picture, drawn as the pixel sizes are at 256; the digits
// are outlines, so that the picture does not depend on the fonts where it is shown.
QByteArray CalendarSvg()
{
    constexpr int size = 256;
    const TCalendarPage c(size);
    const auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
    const auto rect = [&](const QRectF &r, const QColor &fill) {
        return "  <rect x=\"" + n(r.x()) + "\" y=\"" + n(r.y()) + "\" width=\"" + n(r.width()) + "\" height=\""
               + n(r.height()) + "\" rx=\"" + n(c.corner) + "\" fill=\"" + fill.name().toLatin1() + "\" stroke=\""
               + c.Frame.name().toLatin1() + "\" stroke-width=\"" + n(c.line) + "\"/>\n";
    };
    // Centred in its box as QPainter::drawText centres it.
    const QFontMetricsF metrics(c.font);
    const QPointF baseline(c.digits.left() + (c.digits.width() - metrics.horizontalAdvance(c.Day)) / 2,
                           c.digits.top() + (c.digits.height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath digits;
    digits.addText(baseline, c.font, c.Day);
    QByteArray d;
    for (int i = 0; i < digits.elementCount(); ++i) {
        const QPainterPath::Element e = digits.elementAt(i);
        if (e.isMoveTo())
            d += (d.isEmpty() ? "M" : "ZM") + n(e.x) + ' ' + n(e.y);
        else if (e.isLineTo())
            d += 'L' + n(e.x) + ' ' + n(e.y);
        else if (e.isCurveTo())
            d += 'C' + n(e.x) + ' ' + n(e.y);
        else
            d += ' ' + n(e.x) + ' ' + n(e.y);
    }
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- SPDX-FileCopyrightText: 2026 The Paaszondag developers -->\n"
        "<!-- SPDX-FileCopyrightText: 2003 Bitstream, Inc. -->\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later AND Bitstream-Vera -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    svg += rect(c.page, Qt::white) + rect(c.binding, c.Binding);
    for (const QPointF &ring : c.rings)
        svg += "  <circle cx=\"" + n(ring.x()) + "\" cy=\"" + n(ring.y()) + "\" r=\"" + n(c.ringRadius) + "\" fill=\""
               + c.Ring.name().toLatin1() + "\"/>\n";
    svg += "  <path fill=\"" + c.Ink.name().toLatin1() + "\" fill-rule=\""
           + (digits.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\"" + d + "Z\"/>\n";
    return svg + "</svg>\n";
}

QImage SquareFace(int size)
{
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(QPen(QColor(10, 40, 120), std::max(1.0, s / 24)));
    p.setBrush(QColor(40, 110, 230));
    p.drawRoundedRect(QRectF(0.06 * s, 0.06 * s, 0.88 * s, 0.88 * s), 0.12 * s, 0.12 * s);
    p.setPen(Qt::NoPen);
    for (const double x : {0.33, 0.67}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x * s, 0.38 * s), 0.1 * s, 0.1 * s);
        p.setBrush(QColor(10, 30, 80));
        p.drawEllipse(QPointF(x * s, 0.4 * s), 0.045 * s, 0.045 * s);
    }
    p.setPen(QPen(Qt::white, std::max(1.0, s / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.28 * s, 0.42 * s, 0.44 * s, 0.3 * s), 200 * 16, 140 * 16);
    return image;
}

void Append32(QByteArray &out, quint32 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&v), 4);
}

// Pictures as raw pixels, which the program reads without decoding: for each size its
// width and height, then its ARGB32 pixels row by row, all 32-bit little-endian.
QByteArray RawPictures(QImage (*draw)(int))
{
    QByteArray out;
    for (const int size : IconSizes) {
        const QImage image = draw(size).convertToFormat(QImage::Format_ARGB32);
        Append32(out, quint32(image.width()));
        Append32(out, quint32(image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                Append32(out, reinterpret_cast<const quint32 *>(image.constScanLine(y))[x]);
    }
    return out;
}

// A baseline JFIF JPEG, the kind every decoder reads.
QByteArray Jpeg(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

QByteArray Png(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// A Windows icon file holding the PNGs: a directory of entries (a side of 256 is written
// as 0), then the PNG data, all little-endian.
QByteArray Ico(const QList<QImage> &images)
{
    QByteArray out;
    const auto put16 = [&out](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&](quint32 v) {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    };
    QList<QByteArray> pngs;
    for (const QImage &image : images)
        pngs << Png(image);
    put16(0); // reserved
    put16(1); // an icon
    put16(quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width() & 0xff)).append(char(images[i].height() & 0xff));
        out.append(char(0)).append(char(0)); // no palette, reserved
        put16(1); // colour planes
        put16(32); // bits a pixel
        put32(quint32(pngs[i].size()));
        put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out += png;
    return out;
}

bool Write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(data.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = Write(folder + QStringLiteral("achtergrond.jpg"), Jpeg(Background()))
              && Write(folder + QStringLiteral("kalender.argb"), RawPictures(CalendarPage))
              && Write(folder + QStringLiteral("informatie.argb"), RawPictures(SquareFace));
    QDir(folder).mkpath(QStringLiteral("hicolor"));
    for (const int size : ThemeIconSizes)
        ok = ok && Write(folder + QStringLiteral("hicolor/%1.png").arg(size), Png(CalendarPage(size)));
    QList<QImage> iconSizes;
    for (const int size : ThemeIconSizes)
        iconSizes << CalendarPage(size);
    ok = ok && Write(folder + QStringLiteral("kalender.ico"), Ico(iconSizes));
    ok = ok && Write(folder + QStringLiteral("hicolor/scalable.svg"), CalendarSvg());
    QDir(folder).mkpath(QStringLiteral("web"));
    for (const int size : WebIconSizes)
        ok = ok && Write(folder + QStringLiteral("web/%1.png").arg(size), Png(CalendarPage(size)));
    return ok ? 0 : 1;
}

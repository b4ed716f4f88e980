// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens of several sizes and scales: its place, and how sharp the information
// picture is.

#include "form1test.h"

namespace {

// The window keeps its place where all of it shows, and moves just far enough onto the screen
// where it would not, for the frame the layout was made for (407 x 352). Run on screens of
// several sizes and scales; the frame itself is the offscreen platform's, 2 device pixels
// all round.
TEST_F(Form1Test, KeepsItsPlaceOrMovesJustOntoTheScreen)
{
    const struct
    {
        QSize screen; // the available area, in the window's pixels
        QRect frame;
    } cases[] = {
        {{800, 800}, {370, 177, 403, 322}}, // as the layout says
        {{1024, 768}, {370, 177, 401, 320}}, // 2048 x 1536 at scale 2: as the layout says
        {{512, 384}, {105, 32, 401, 320}}, // 1024 x 768 at scale 2: in from the right and the bottom
        {{400, 400}, {0, 48, 401, 320}}, // 800 x 800 at scale 2: too narrow, at the left edge
    };
    const QRect available = form->screen()->availableGeometry();
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [&](const auto &c) { return c.screen == available.size(); });
    ASSERT_NE(c, std::end(cases)) << "no case for a screen of " << available.width() << 'x' << available.height();
    EXPECT_EQ(form->frameGeometry(), c->frame) << "at scale " << form->devicePixelRatio();
}

TEST(FitOnScreen, MovesOnlyAsFarAsItMust)
{
    const QSize frame(403, 322);
    const struct
    {
        QPoint place;
        QRect available;
        QPoint at;
    } cases[] = {
        {{370, 177}, {0, 0, 1024, 768}, {370, 177}},
        {{370, 177}, {0, 0, 773, 499}, {370, 177}}, // exactly fits
        {{370, 177}, {0, 0, 772, 498}, {369, 176}},
        {{370, 177}, {0, 0, 512, 384}, {109, 62}},
        {{370, 177}, {0, 0, 400, 300}, {0, 0}}, // too large: from the top-left
        {{370, 177}, {0, 30, 1024, 738}, {370, 177}}, // a panel along the top
        {{370, 177}, {0, 200, 1024, 568}, {370, 200}}, // a tall one
        {{370, 177}, {-1280, 0, 1280, 1024}, {-403, 177}}, // a screen left of the main one
        {{370, 177}, {1024, 0, 1024, 768}, {1024, 177}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitOnScreen(c.place, frame, c.available), c.at)
            << c.available.x() << ',' << c.available.y() << ' ' << c.available.width() << 'x' << c.available.height();
}

// Also run with QT_SCALE_FACTOR=2: the picture then comes from a larger variant of the icon.
TEST_F(Form1Test, InformationPictureIsSharpAtTheScreensScale)
{
    const qreal scale = form->devicePixelRatio();
    const QPixmap picture = image2->pixmap();
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(picture.devicePixelRatio(), scale);
    EXPECT_EQ(picture.size(), QSize(qRound(32 * scale), qRound(32 * scale)));
}

// Also run with QT_SCALE_FACTOR=2: drawn, each of the picture's pixels is one pixel on the
// screen, not a quarter of the picture enlarged.
TEST_F(Form1Test, InformationPictureIsSharpOnTheScreen)
{
    const QImage stored = image2->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The picture alone, without the window's background, at the screen's scale.
    QImage shown(stored.size(), QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(form->devicePixelRatio());
    shown.fill(Qt::transparent);
    image2->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    qsizetype differing = 0;
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            differing += shown.pixel(x, y) != stored.pixel(x, y);
    EXPECT_EQ(differing, 0) << "of " << stored.width() * stored.height() << " pixels";
}

} // namespace

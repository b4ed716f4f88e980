// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it looks: its controls, fonts, colours, pictures, tooltips and focus marks.

#include "form1test.h"

#include "jpeg.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolTip>

#include <cmath>

namespace {

// The focus starts in the empty year field, so a year can be typed without a click or Tab first.
TEST_F(Form1Test, StartsWithGregorianSelectedAndFocusInTheYearField)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvaldi"));
    EXPECT_TRUE(gregoriaans->isChecked());
    EXPECT_FALSE(juliaans->isChecked());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(Form1Test, ControlsSitWhereTheLayoutPutsThem)
{
    struct Place
    {
        const char *name;
        const char *kind;
        QRect geometry;
        // Null means that the text is not compared, as for the frame and the memo.
        const char *text;
    };
    const Place places[] = {
        {"Image1", "TImage", {0, 0, 397, 316}, ""},
        {"Bevel1", "QFrame", {8, 8, 377, 73}, nullptr},
        {"Image2", "TImage", {8, 280, 33, 33}, ""},
        {"Edit1", "QLineEdit", {16, 32, 97, 32}, ""},
        {"Gregoriaans", "QRadioButton", {144, 24, 137, 17}, "Gregoriaanse kalender"},
        {"Juliaans", "QRadioButton", {144, 48, 113, 17}, "Juliaanse kalender"},
        {"Button1", "QPushButton", {8, 88, 131, 25}, "&Berekenen paaszondag"},
        {"Memo1", "QPlainTextEdit", {40, 144, 281, 121}, nullptr},
        {"Button2", "QPushButton", {168, 88, 193, 25}, "&Aan pasen gerelateerde feestdagen"},
    };
    // Resizing the window must move nothing.
    for (const QSize size : {QSize(399, 318), QSize(800, 600), QSize(200, 150)}) {
        form->resize(size);
        // Lets pending resize and layout events run before the positions are read; otherwise a
        // control that moves late would go unnoticed.
        QCoreApplication::processEvents();
        for (const Place &p : places) {
            auto *w = Find<QWidget>(p.name);
            ASSERT_NE(w, nullptr);
            // Compares by class name and accepts derived classes, so a control may be a subclass
            // of the Qt class named in the table.
            EXPECT_TRUE(w->inherits(p.kind)) << p.name;
            EXPECT_EQ(w->geometry(), p.geometry) << p.name << " at " << size.width() << 'x' << size.height();
            if (!p.text)
                continue;
            if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                EXPECT_EQ(b->text().toStdString(), p.text) << p.name;
            } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
                EXPECT_EQ(l->text().toStdString(), p.text) << p.name;
            }
        }
        // Label1 is checked apart from the table because its size follows from the font in use;
        // its position and text are fixed.
        const QWidget *label = Find<QWidget>("Label1");
        EXPECT_EQ(label->pos(), QPoint(16, 16));
        EXPECT_EQ(qobject_cast<const QLabel *>(label)->text(), QStringLiteral("Jaar: 'JJJJ'"));
        EXPECT_EQ(label->size(), label->sizeHint()) << "the label fits its text";
    }
    // Creation order is stacking order: the input controls lie over the pictures.
    const QObjectList children = form->children();
    // Qt lists children in the order they were created, with later ones on top. Children that are
    // not widgets are left out, as they have no place in the stack.
    QStringList order;
    for (const QObject *c : children)
        if (c->isWidgetType())
            order << c->objectName();
    EXPECT_EQ(order, (QStringList{"Image1", "Bevel1", "Label1", "Image2", "Edit1", "Gregoriaans", "Juliaans", "Button1",
                                  "Memo1", "Button2"}));
}

TEST_F(Form1Test, FontSizesInPixels)
{
    SKIP_WITHOUT_FONTS();
    const std::pair<const char *, int> pixelSizes[] = {
        {"Form1", 11}, {"Label1", 13}, {"Edit1", 19}, {"Gregoriaans", 11}, {"Memo1", 11}, {"Button1", 11},
    };
    for (const auto &[name, px] : pixelSizes) {
        // Form1 is the window itself and not one of its children, so it is taken from the fixture
        // directly.
        QWidget *w = std::string(name) == "Form1" ? form.get() : Find<QWidget>(name);
        // QFontInfo tells the size of the font really found, where the widget's own font would
        // just repeat what was asked for.
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), px) << name;
    }
}

TEST_F(Form1Test, WindowFontsColoursAndPictures)
{
    EXPECT_EQ(form->size(), QSize(399, 318));
    EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
    const QImage shot = form->grab().toImage();
    const QColor navy(0, 0, 128);
    // For a QRect, bottomRight is the last pixel still inside, so this samples the label's own
    // background.
    EXPECT_EQ(shot.pixelColor(Find<QWidget>("Label1")->geometry().bottomRight()), navy);
    // Gregoriaans spans x 144 to 280, so x = 280 is its last column; Juliaans spans 144 to 256,
    // and x = 250 is close to its right end. Both points are meant to hit background, not caption.
    EXPECT_EQ(shot.pixelColor(QPoint(280, 30)), navy) << "Gregoriaans background";
    EXPECT_EQ(shot.pixelColor(QPoint(250, 60)), navy) << "Juliaans background";
    EXPECT_EQ(Find<QWidget>("Label1")->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // Bevel1 begins at (8, 8), so at (2, 2) the background picture lies bare. The margin of 20
    // asks for a clearly blue tint, not an exact colour.
    const QColor background = shot.pixelColor(2, 2);
    EXPECT_GT(background.blue(), background.red() + 20) << "the dark-blue picture";

    const auto *image1 = Find<QLabel>("Image1");
    // Drawn at its own size from the box's top-left corner and cut off at its edges: the box
    // shows the picture's own pixels there, unscaled.
    QFile jpeg(QStringLiteral(":/pictures/achtergrond.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const auto whole = DecodeJpeg(jpeg.readAll());
    ASSERT_TRUE(std::holds_alternative<QImage>(whole));
    // The picture is larger than its 397 by 316 box, so 55 columns on the right and 20 rows at the
    // bottom are cut off.
    EXPECT_EQ(std::get<QImage>(whole).size(), QSize(452, 336));
    // Images of different formats do not compare equal, so both sides are brought to RGB32 first.
    EXPECT_EQ(image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              std::get<QImage>(whole).copy(image1->rect()).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(image1->hasScaledContents());
    EXPECT_EQ(image2->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(image2->cursor().shape(), Qt::PointingHandCursor);

    QList<int> sizes;
    for (const QSize s : form->windowIcon().availableSizes())
        sizes << s.width();
    // Sorted because the order in which an icon reports its sizes is no part of what is tested.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 128}));

    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo->isReadOnly());
    // A default or auto-default push button reacts to Enter; the keyboard test that Enter does
    // nothing depends on all four being off.
    EXPECT_FALSE(button1->isDefault() || button1->autoDefault() || button2->isDefault() || button2->autoDefault());
}

// Where no control lies over them the pictures show: the background with its own pixels and
// the information picture blended over it. Between the controls the part to draw is made of
// many rectangles, and a part uncovered later is drawn on its own.
TEST_F(Form1Test, PicturesShowBetweenTheControls)
{
    const auto *image1 = Find<QLabel>("Image1");
    QImage expected = image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read; it must not be painted on and
        // compared at the same time.
        QPainter painter(&expected);
        painter.drawPixmap(image2->pos(), image2->pixmap());
    }
    // Counts the pixels that differ inside the region. Both images are read at the same
    // coordinates, so the shot must be laid out as the window is, with its origin at the top left.
    const auto differing = [&expected](const QImage &shot, const QRegion &where) {
        qsizetype count = 0;
        for (const QRect &r : where)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += shot.pixel(x, y) != expected.pixel(x, y);
        return count;
    };

    // Starts from the picture's box and not the window: the window is 399 by 318 but the expected
    // image just 397 by 316, and reads beyond it would be out of range.
    QRegion open(image1->geometry());
    // Direct children alone, since their geometry is in window coordinates; that of deeper ones,
    // such as the memo's viewport, is relative to their own parent.
    for (const QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != image1 && w != image2)
            open -= w->geometry();
    }
    // Makes sure the region really is split into many rectangles; with a few large ones the check
    // below would prove little.
    ASSERT_GT(open.rectCount(), 10);
    EXPECT_EQ(differing(form->grab().toImage().convertToFormat(QImage::Format_RGB32), open), 0);

    const QRect uncovered = button1->geometry();
    button1->hide();
    QImage shot(form->size(), QImage::Format_RGB32);
    // A colour that stands out from the pictures, so that a pixel left undrawn counts as
    // different.
    shot.fill(Qt::magenta);
    // The offset equals the region's own corner, so the window's pixel (8, 88) lands on (8, 88) of
    // the shot and the coordinates in differing hold.
    form->render(&shot, uncovered.topLeft(), QRegion(uncovered));
    EXPECT_EQ(differing(shot, QRegion(uncovered)), 0);
}

TEST_F(Form1Test, TooltipsOnExactlyThreeControls)
{
    const std::pair<const char *, const char *> tips[] = {
        {"Edit1", "Voer een jaartal tussen 0 en 4000 in"},
        {"Button1", "Klick hier om paaszondag in het gekozen jaar te berekenen"},
        {"Image2", "Klick voor informatie"},
    };
    QStringList withTip;
    // Searches at every depth, so a tooltip on an inner part of a control would be found too and
    // break the exact list.
    for (const QWidget *w : form->findChildren<QWidget *>())
        if (!w->toolTip().isEmpty())
            withTip << w->objectName();
    std::sort(withTip.begin(), withTip.end());
    EXPECT_EQ(withTip, (QStringList{"Button1", "Edit1", "Image2"}));
    for (const auto &[name, tip] : tips) {
        const QWidget *w = Find<QWidget>(name);
        EXPECT_EQ(w->toolTip().toStdString(), tip);
        EXPECT_EQ(w->toolTipDuration(), 2500) << name;
        // Asked of the style with the widget passed along, since a style can answer differently
        // for each widget.
        EXPECT_EQ(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, w), 500) << name;
    }

    // Resting the pointer on the button brings its tooltip up.
    QTest::mouseMove(button1, QPoint(10, 10));
    // The pointer comes to rest two pixels further on, and the delay of 500 ms starts to run; the
    // limit of 5000 ms leaves ten times that.
    QTest::mouseMove(button1, QPoint(12, 12));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Klick hier om paaszondag in het gekozen jaar te berekenen"));
    // The tooltip belongs to the application and not to this window, so it is put away before
    // another test runs.
    QToolTip::hideText();
}

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Turns a stored channel value from 0 to 1 into linear light, with a straight line for the
        // darkest values; the weights below may be applied to linear values alone.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Form1Test, KeyboardFocusIsVisibleOnEveryControlThatTakesIt)
{
    const char *focusable[] = {"Edit1", "Gregoriaans", "Juliaans", "Button1", "Memo1", "Button2"};
    for (const char *name : focusable) {
        QWidget *w = Find<QWidget>(name);
        // Checked before the first grab, so that the dot appearing in the radio button is in both
        // images and is not counted as a focus mark.
        if (auto *radio = qobject_cast<QRadioButton *>(w))
            radio->setChecked(true);
        // Takes the focus off the control for the reference image; the year field, for one, may
        // have it already.
        form->setFocus();
        // Grabs that part of the window and not the control by itself, so the mark is judged
        // against what really lies behind it.
        const QImage without = form->grab(w->geometry()).toImage();
        // The Tab reason makes this keyboard focus; styles may leave the mark out when the focus
        // came in another way.
        w->setFocus(Qt::TabFocusReason);
        const QImage with = form->grab(w->geometry()).toImage();
        // Counts pixels whose contrast with the same pixel before is at least 3, so a faint change
        // of shade adds nothing.
        int marked = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (Contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3.0)
                    ++marked;
        EXPECT_GE(marked, 8) << name << ": the focus mark stands out from what it covers";
    }
}

// Fixed boxes hold the captions only in a face as narrow as MS Sans Serif; a font change
// that cuts one off shows here.
TEST_F(Form1Test, EveryCaptionFitsItsBoxInTheFontActuallyUsed)
{
    SKIP_WITHOUT_FONTS();
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{gregoriaans, juliaans, button1, button2}) {
        QStyleOptionButton option;
        // Copies the button's size, state and font metrics into the option, from which the style
        // then works out the room for the caption.
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<QRadioButton *>(b) != nullptr;
        // The room is what the style leaves for the caption: beside the round indicator for a
        // radio button, within the frame for a push button.
        const QRect room = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, b);
        // The ampersand marks the access key and is not drawn, so "&Berekenen paaszondag" is
        // measured as "Berekenen paaszondag".
        const QString shown = QString(b->text()).remove(QLatin1Char('&'));
        EXPECT_LE(b->fontMetrics().horizontalAdvance(shown), room.width())
            << shown.toStdString() << " in " << QFontInfo(b->font()).family().toStdString();
    }
    const auto *label = Find<QLabel>("Label1");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
}

} // namespace

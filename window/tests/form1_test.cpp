// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "button.h"
#include "form1.h"
#include "jpeg.h"
#include "messageboxes.h"
#include "pasen.h"
#include "style.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QTextDocument>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <functional>

namespace {

// The fixture opens a fresh window for each test and drives it as a user would, with key presses
// and mouse clicks sent to its widgets. Clicks and mnemonics go through boxes.Open, which hands
// back a TBoxSeen telling whether a message box came up and what it said. Tests then compare the
// memo, the focus and the globals PaasDatum and PaasKalender with fixed expectations. Those
// globals outlive the window, so SetUp resets them before the window is made, and TearDown
// destroys the window before the next test starts.
class Form1Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test stands for a fresh start of the program.
        PaasDatum = 0;
        // Like PaasDatum, this is a global and not part of the form: without the reset, a test
        // that ended on the Julian calendar would pass that on to the next one.
        PaasKalender = Kalender::Gregoriaans;
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        // Focus works only in an active window, and the tests read QApplication::focusWidget()
        // throughout. As a fatal failure in SetUp, this also keeps the test body from running with
        // the widget pointers still null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edit = Find<QLineEdit>("Edit1");
        memo = Find<QPlainTextEdit>("Memo1");
        button1 = Find<QPushButton>("Button1");
        button2 = Find<QPushButton>("Button2");
        gregoriaans = Find<QRadioButton>("Gregoriaans");
        juliaans = Find<QRadioButton>("Juliaans");
        image2 = Find<QLabel>("Image2");
    }

    // Deleting the form deletes its child widgets too, so the raw pointers dangle from here until
    // the next fixture is built.
    void TearDown() override
    {
        form.reset();
    }

    // Looks a widget up by object name and type at any depth below the form. A wrong name or type
    // records a failure but still returns null, because a fatal ASSERT cannot be used in a
    // function that returns a value; callers that go on to use the pointer must allow for that.
    template <class T>
    T *Find(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Replaces the field's text by key presses, so it passes through the same handling as a user's
    // typing, which setText would skip. An empty year leaves the field empty. The focus stays in
    // the year field, which PressMnemonic then builds on.
    void Type(const QString &year)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, year);
    }

    // Presses and releases the left button in the middle of the widget while boxes watches. When
    // no box opens, the result has shown set to false.
    TBoxSeen Click(QWidget *w)
    {
        return boxes.Open([w] { QTest::mouseClick(w, Qt::LeftButton); });
    }

    // Alt plus a button's mnemonic, typed into whatever has the focus.
    TBoxSeen PressMnemonic(Qt::Key key)
    {
        // The focus widget is looked up at the moment of the key press, so a test must have given
        // something the focus first; Type does so.
        return boxes.Open([&] { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); });
    }

    // The comma operator finishes the typing before the click and returns the click's result.
    TBoxSeen Compute(const QString &year) { return Type(year), Click(button1); }

    // An empty memo gives a list of one empty string, not an empty list. Counts elsewhere rest on
    // this split: a sentence and one listing make 1 + 5 = 6 lines.
    QStringList MemoLines() const { return memo->toPlainText().split(QLatin1Char('\n')); }

    // Unchecks both calendars, as if the start-up selection were missing.
    void ClearCalendar()
    {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so the exclusivity
        // is lifted for the moment of unchecking. Putting it back lets a later selection uncheck
        // the other button again.
        for (QRadioButton *r : {gregoriaans, juliaans}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }

    // Declared before the form, so it is destroyed after it.
    TMessageBoxes boxes;
    // Owns the window and, through Qt's parent-child ownership, the widgets the pointers below
    // refer to.
    std::unique_ptr<TForm1> form;
    // This and the pointers after it are borrowed from the form and filled in by SetUp; they must
    // not be deleted.
    QLineEdit *edit = nullptr;
    QPlainTextEdit *memo = nullptr;
    QPushButton *button1 = nullptr;
    QPushButton *button2 = nullptr;
    QRadioButton *gregoriaans = nullptr;
    QRadioButton *juliaans = nullptr;
    QLabel *image2 = nullptr;
};

// A day in the short date format of the tests' locale, C: on Linux the fallback M/d/yy; under
// wine the C locale reaches Windows as English (United States), whose format is M/d/yyyy.
QString Kort(int y, int m, int d, QCalendar calendar = QCalendar())
{
#ifdef Q_OS_WIN
    const QString pattern = QStringLiteral("M/d/yyyy");
#else
    const QString pattern = QStringLiteral("M/d/yy");
#endif
    // The calendar is needed twice: once to read y, m and d, and once to write the date out. With
    // the Julian calendar, 23 February 1900 comes out as 2/23/00 on Linux; without the second use
    // it would be written as its Gregorian equivalent, 3/7/00.
    return QLocale::c().toString(QDate(y, m, d, calendar), pattern, calendar);
}

// The feast days listed from Easter Sunday (y, m, d) in the Gregorian calendar.
QStringList Listing(int y, int m, int d)
{
    // The offsets are counted in real days, so leap days come out right: 46 days before 31 March
    // 2024 is 14 February, since 31 days lead back to 29 February and 15 more to the 14th. In a
    // common year the same step ends on the 13th.
    const QDate easter(y, m, d);
    const auto line = [&easter](const char *name, int days) {
        const QDate day = easter.addDays(days);
        return QLatin1String(name) + Kort(day.year(), day.month(), day.day());
    };
    // One listing is five lines, a rule and four dates. The line counts in the tests below (6, 11,
    // 50, 50,000) follow from that.
    return {QStringLiteral("-----------------------"), line("Aswoensdag: ", -46), line("Hemelvaartsdag: ", 39),
            line("Pinkstermaandag: ", 50), line("Sacrementsdag: ", 60)};
}

// 2/14/24, 5/9/24, 5/20/24 and 5/30/24 on Linux.
const QStringList Listing2024 = Listing(2024, 3, 31);
// Before any computation: the days around 30 December 1899, 11/14/99 to 2/28/00 on Linux.
const QStringList ListingDayZero = Listing(1899, 12, 30);

// The state before any input. Other tests rely on it: many type a year and compute without
// choosing a calendar, and so expect Gregorian.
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

// Checks position, size, kind and caption against fixed numbers at three window sizes, then the
// order in which the widgets are stacked.
TEST_F(Form1Test, ControlsSitWhereTheLayoutPutsThem)
{
    struct Place
    {
        const char *name;
        const char *kind;
        QRect geometry;
        // Null means that the text is not looked at. Otherwise it is compared for buttons and line
        // edits; the pictures are neither, so their entry is not used.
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
        // The three sizes are the window's own, one larger and one too small to show all the
        // controls, so anchoring or a layout that stretches would show up in either direction.
        form->resize(size);
        // Pending layout and resize events are handled first; the geometries read before that
        // could still be the old ones.
        QCoreApplication::processEvents();
        for (const Place &p : places) {
            auto *w = Find<QWidget>(p.name);
            ASSERT_NE(w, nullptr);
            // inherits goes up the chain of base classes, so a class derived from QPushButton
            // passes as a QPushButton.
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
        // The label stands apart from the table because its size depends on the font: the position
        // is fixed, the size must equal what its text asks for.
        const QWidget *label = Find<QWidget>("Label1");
        EXPECT_EQ(label->pos(), QPoint(16, 16));
        EXPECT_EQ(qobject_cast<const QLabel *>(label)->text(), QStringLiteral("Jaar: 'JJJJ'"));
        EXPECT_EQ(label->size(), label->sizeHint()) << "the label fits its text";
    }
    // Creation order is stacking order: the input controls lie over the pictures.
    const QObjectList children = form->children();
    // QObject keeps children in the order they were added, and raising or lowering a widget moves
    // it within that list. Children that are not widgets are left out, as they have no place in
    // the stacking.
    QStringList order;
    for (const QObject *c : children)
        if (c->isWidgetType())
            order << c->objectName();
    EXPECT_EQ(order, (QStringList{"Image1", "Bevel1", "Label1", "Image2", "Edit1", "Gregoriaans",
                                  "Juliaans", "Button1", "Memo1", "Button2"}));
}

// Qt's offscreen platform on Windows finds no fonts at all; the real window is checked there
// end to end.
#define SKIP_WITHOUT_FONTS()                                                                       \
    if (QFontDatabase::families().isEmpty())                                                     \
    GTEST_SKIP() << "this platform has no fonts"

TEST_F(Form1Test, FontSizesInPixels)
{
    // The skip returns from the function it stands in, so it has to be in the test body itself and
    // before the first check.
    SKIP_WITHOUT_FONTS();
    const std::pair<const char *, int> pixelSizes[] = {
        {"Form1", 11}, {"Label1", 13}, {"Edit1", 19}, {"Gregoriaans", 11}, {"Memo1", 11}, {"Button1", 11},
    };
    for (const auto &[name, px] : pixelSizes) {
        // Find searches below the form and would not find the form itself, hence the separate
        // case.
        QWidget *w = std::string(name) == "Form1" ? form.get() : Find<QWidget>(name);
        // QFontInfo reports the font that was actually matched, in pixels, whereas w->font() only
        // says what was asked for.
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), px) << name;
    }
}

// The window keeps its place where all of it shows, and moves just far enough onto the screen
// where it would not, for the frame the layout was made for (407 x 352). Run on screens of
// several sizes and scales; the frame itself is the offscreen platform's, 2 device pixels
// all round.
TEST_F(Form1Test, KeepsItsPlaceOrMovesJustOntoTheScreen)
{
    // The places follow from the 407 x 352 frame: on 512 x 384 they are 512 - 407 = 105 and 384 -
    // 352 = 32, and on 400 x 400 the width gives -7, which becomes 0, and the height 48. The frame
    // sizes are the 399 x 318 window plus 2 device pixels on either side: 403 x 322 at scale 1,
    // and 401 x 320 at scale 2, where 2 device pixels are 1 of the window's.
    const struct
    {
        QSize screen; // the available area, in the window's pixels
        QRect frame;
    } cases[] = {
        {{800, 800}, {370, 177, 403, 322}},  // as the layout says
        {{1024, 768}, {370, 177, 401, 320}}, // 2048 x 1536 at scale 2: as the layout says
        {{512, 384}, {105, 32, 401, 320}},   // 1024 x 768 at scale 2: in from the right and the bottom
        {{400, 400}, {0, 48, 401, 320}},     // 800 x 800 at scale 2: too narrow, at the left edge
    };
    const QRect available = form->screen()->availableGeometry();
    // A process runs on one screen, so one row is checked per run; the other rows need runs of
    // their own with another screen size or scale.
    const auto c = std::find_if(std::begin(cases), std::end(cases),
                                [&](const auto &c) { return c.screen == available.size(); });
    // Fatal, because the next line dereferences c and the end iterator points at nothing.
    ASSERT_NE(c, std::end(cases)) << "no case for a screen of " << available.width() << 'x' << available.height();
    EXPECT_EQ(form->frameGeometry(), c->frame) << "at scale " << form->devicePixelRatio();
}

// Tests the arithmetic alone, without the fixture: no window is opened, so the outcome does not
// depend on the screen the test runs on.
TEST(FitOnScreen, MovesOnlyAsFarAsItMust)
{
    const QSize frame(403, 322);
    // The frame just fits when the area is 370 + 403 = 773 wide and 177 + 322 = 499 high; one
    // pixel less each way moves it by one. On 512 x 384 it lands at 512 - 403 = 109 and 384 - 322
    // = 62. The screen on the left ends at x = 0, so the frame goes to -403. When both edges
    // cannot be kept, the left and top ones win.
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

// Checks how the window looks: sizes, fonts, colours read from a rendered image, the two pictures,
// the icon's sizes and the settings of the memo and buttons.
TEST_F(Form1Test, WindowFontsColoursAndPictures)
{
    EXPECT_EQ(form->size(), QSize(399, 318));
    EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
    // Renders the window with its children into an image. At scale 1 a window coordinate is also
    // the pixel's position in it, which is how the points below are read.
    const QImage shot = form->grab().toImage();
    const QColor navy(0, 0, 128);
    EXPECT_EQ(shot.pixelColor(Find<QWidget>("Label1")->geometry().bottomRight()), navy);
    // Column 280 is the last one inside the control, 144 + 137 - 1, so the colour must reach the
    // edge of its box and not just lie behind the caption.
    EXPECT_EQ(shot.pixelColor(QPoint(280, 30)), navy) << "Gregoriaans background";
    EXPECT_EQ(shot.pixelColor(QPoint(250, 60)), navy) << "Juliaans background";
    EXPECT_EQ(Find<QWidget>("Label1")->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // The point (2, 2) lies outside the bevel, which starts at (8, 8), so it shows the background
    // picture. The check asks for clearly more blue than red, not for an exact colour.
    const QColor background = shot.pixelColor(2, 2);
    EXPECT_GT(background.blue(), background.red() + 20) << "the dark-blue picture";

    const auto *image1 = Find<QLabel>("Image1");
    // Drawn at its own size from the box's top-left corner and cut off at its edges: the box
    // shows the picture's own pixels there, unscaled.
    QFile jpeg(QStringLiteral(":/pictures/achtergrond.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const auto whole = DecodeJpeg(jpeg.readAll());
    // The decoder returns a variant. Asking first makes a failed decode an ordinary test failure,
    // where std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<QImage>(whole));
    EXPECT_EQ(std::get<QImage>(whole).size(), QSize(452, 336));
    // The 452 x 336 picture is cut to the box's 397 x 316 from the top left. Both sides are
    // brought to one format because images of different formats compare as unequal even when they
    // look the same.
    EXPECT_EQ(image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              std::get<QImage>(whole).copy(image1->rect()).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(image1->hasScaledContents());
    EXPECT_EQ(image2->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(image2->cursor().shape(), Qt::PointingHandCursor);

    QList<int> sizes;
    for (const QSize s : form->windowIcon().availableSizes())
        sizes << s.width();
    // Sorted so that the order in which the icon lists its variants does not matter.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 128}));

    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo->isReadOnly());
    // A default button would be pressed by Return in a dialog. Here Return and Enter must do
    // nothing, which MnemonicsSpaceEnterAndEscape checks with real keys.
    EXPECT_FALSE(button1->isDefault() || button1->autoDefault() || button2->isDefault() || button2->autoDefault());
}

// Where no control lies over them the pictures show: the background with its own pixels and
// the information picture blended over it. Between the controls the part to draw is made of
// many rectangles, and a part uncovered later is drawn on its own.
TEST_F(Form1Test, PicturesShowBetweenTheControls)
{
    // Starts from what Image1 holds, which begins at the window's top-left corner, so no offset is
    // needed when comparing.
    const auto *image1 = Find<QLabel>("Image1");
    QImage expected = image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read or copied; an image must not
        // be used elsewhere while a painter is still active on it.
        QPainter painter(&expected);
        painter.drawPixmap(image2->pos(), image2->pixmap());
    }
    // Compares pixel by pixel within the region. QRect's bottom() and right() are the last row and
    // column inside the rectangle, hence the <= in the loops. Both images must be RGB32, so that
    // the unused alpha byte cannot make equal colours differ.
    const auto differing = [&expected](const QImage &shot, const QRegion &where) {
        qsizetype count = 0;
        for (const QRect &r : where)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += shot.pixel(x, y) != expected.pixel(x, y);
        return count;
    };

    // Takes the boxes of the other controls away from the background's. Image2 stays in, because
    // the expected image has it blended in. Only direct children count: a deeper widget's geometry
    // is relative to its own parent, not to the window.
    QRegion open(image1->geometry());
    for (const QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != image1 && w != image2)
            open -= w->geometry();
    }
    // Makes sure the test covers what it is for: if the region were a few simple rectangles,
    // drawing in many parts would go untested.
    ASSERT_GT(open.rectCount(), 10);
    EXPECT_EQ(differing(form->grab().toImage().convertToFormat(QImage::Format_RGB32), open), 0);

    const QRect uncovered = button1->geometry();
    // Uncovers a part of the background that the comparison above left out.
    button1->hide();
    QImage shot(form->size(), QImage::Format_RGB32);
    // A colour that stands out from the pictures, so that a pixel left unpainted counts as a
    // difference.
    shot.fill(Qt::magenta);
    // The target offset equals the region's own corner, so the part is drawn at its window
    // coordinates and can be compared with the expected image without shifting.
    form->render(&shot, uncovered.topLeft(), QRegion(uncovered));
    EXPECT_EQ(differing(shot, QRegion(uncovered)), 0);
}

TEST_F(Form1Test, EasterSentenceReplacesWhateverTheMemoHeld)
{
    // Year as typed, whether the calendar is Julian, and the sentence. The field takes more than
    // plain decimals: $FA0 and 0xfa0 are both 15 * 256 + 10 * 16 = 4000, and leading spaces, a
    // plus sign and leading zeros are accepted as well.
    const std::tuple<QString, bool, QString> cases[] = {
        {QStringLiteral("2024"), false, QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")},
        {QStringLiteral("2024"), true, QStringLiteral("Paaszondag in het jaar 2024 is de 22de April.")},
        {QStringLiteral("4000"), false, QStringLiteral("Paaszondag in het jaar 4000 is de 9de April.")},
        {QStringLiteral("$FA0"), true, QStringLiteral("Paaszondag in het jaar 4000 is de 16de April.")},
        {QStringLiteral("0xfa0"), false, QStringLiteral("Paaszondag in het jaar 4000 is de 9de April.")},
        {QStringLiteral("  +0002025"), true, QStringLiteral("Paaszondag in het jaar 2025 is de 7de April.")},
    };
    for (const auto &[year, julian, sentence] : cases) {
        // Two lines of foreign text are put in before each computation, so an append or a
        // replacement of just one line would be noticed.
        memo->setPlainText(QStringLiteral("typed by the user\nand a second line"));
        (julian ? juliaans : gregoriaans)->click();
        const TBoxSeen box = Compute(year);
        EXPECT_FALSE(box.shown) << box.text.toStdString();
        EXPECT_EQ(memo->toPlainText(), sentence);
    }
}

// Runs wrong inputs against a known good state and checks after each that the memo, PaasDatum, the
// field, the calendar and the focus are as they were.
TEST_F(Form1Test, InputProblemsShowOneBoxAndChangeNothing)
{
    const QString notAYear = QStringLiteral("De invoer moet een jaartal zijn!");
    const QString outOfRange = QStringLiteral("Over dit jaar kan geen voorspelling worden gemaakt!");
    const QString noCalendar = QStringLiteral("Kies een kalender!");
    struct Case
    {
        QString year;
        // False unchecks both calendars before the year is typed.
        bool calendar;
        QString message;
    };
    // The rows fix two borders. A number that fits in 32 bits but lies outside 0 to 4000 is out of
    // range, down to -2147483648; 2147483648, one past the largest signed value, is no year at
    // all. The last three rows fix the order of the checks: with no calendar chosen, a bad year is
    // still reported first, and the calendar is asked for only when the year is good.
    const Case cases[] = {
        {QStringLiteral("4001"), true, outOfRange},     {QStringLiteral("-1"), true, outOfRange},
        {QStringLiteral("$FFFFFFFF"), true, outOfRange}, {QStringLiteral("-2147483648"), true, outOfRange},
        {QStringLiteral("2147483648"), true, notAYear},  {QStringLiteral("2024 "), true, notAYear},
        {QStringLiteral("20 24"), true, notAYear},       {QStringLiteral("2024a"), true, notAYear},
        {QString(), true, notAYear},                     {QStringLiteral("2024"), false, noCalendar},
        {QStringLiteral("abc"), false, notAYear},        {QStringLiteral("5000"), false, outOfRange},
    };
    // Sets the state that must survive: Easter 2024, with one listing below it.
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QString before = memo->toPlainText();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        if (!c.calendar)
            ClearCalendar();
        Type(c.year);
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.caption, QStringLiteral("ERROR!"));
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
        EXPECT_EQ(memo->toPlainText(), before);
        // PaasDatum counts days from 30 December 1899; 45382 is 31 March 2024, the Easter computed
        // before the loop.
        EXPECT_EQ(PaasDatum, 45382.0);
        EXPECT_EQ(edit->text(), c.year);
        EXPECT_EQ(gregoriaans->isChecked(), c.calendar);
        EXPECT_FALSE(juliaans->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), edit) << "focus goes back where it was";
        // Undoes ClearCalendar for the next row.
        gregoriaans->setChecked(true);
    }
    // The listing still works on the last Easter Sunday.
    PressMnemonic(Qt::Key_A);
    // The first six lines are the sentence and the listing made before the loop; the five after
    // them are the new one.
    EXPECT_EQ(MemoLines().mid(6), Listing2024);
}

// Zero passes both the year check and the range check, so it gets neither of their messages. It
// fails later, when the date is encoded, and that failure comes up in a box of its own, with the
// program's name as caption and a critical icon. The old result must stay in place for both
// calendars.
TEST_F(Form1Test, YearZeroShowsTheErrorBoxAndTheProgramGoesOn)
{
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    for (const bool julian : {false, true}) {
        (julian ? juliaans : gregoriaans)->click();
        const TBoxSeen box = Compute(QStringLiteral("0"));
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
        EXPECT_EQ(box.text, QStringLiteral("Invalid argument to date encode."));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
        EXPECT_EQ(PaasDatum, 45382.0);
    }
    // The title is the file name without its directory.
    EXPECT_EQ(ApplicationTitle(QStringLiteral("/usr/bin/paaszondag")), QStringLiteral("paaszondag"));
    // A valid year after the two failures shows that the program still computes.
    juliaans->click();
    ASSERT_FALSE(Compute(QStringLiteral("2025")).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2025 is de 7de April."));
}

TEST_F(Form1Test, FeastListingsAppendBelowEachOther)
{
    // Before any computation: the days around 30 December 1899.
    QTest::mouseClick(button2, Qt::LeftButton);
    // Into an empty memo the listing goes without a leading line break, so the text is exactly the
    // five lines joined.
    EXPECT_EQ(memo->toPlainText(), ListingDayZero.join(QLatin1Char('\n')));
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    // Neither the year text nor the calendar is read by the listing.
    Type(QStringLiteral("1900"));
    juliaans->click();
    QTest::mouseClick(button2, Qt::LeftButton);
    // The day-zero listing is gone because the sentence replaced the whole memo; the two later
    // listings were added below it and are identical.
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")}
                               + Listing2024 + Listing2024);
}

// In the Julian calendar 1900 is a leap year, in the Gregorian it is not. Easter falls on Julian 9
// April, and 46 days earlier is 23 February because 29 February lies in between; counting without
// that day would give the 22nd.
TEST_F(Form1Test, JulianListingCountsJulianDays)
{
    juliaans->click();
    ASSERT_FALSE(Compute(QStringLiteral("1900")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QCalendar julian(QCalendar::System::Julian);
    EXPECT_EQ(MemoLines().mid(1), (QStringList{QStringLiteral("-----------------------"),
                                               "Aswoensdag: " + Kort(1900, 2, 23, julian),
                                               "Hemelvaartsdag: " + Kort(1900, 5, 18, julian),
                                               "Pinkstermaandag: " + Kort(1900, 5, 29, julian),
                                               "Sacrementsdag: " + Kort(1900, 6, 8, julian)}));
}

// The listing reads the user's short date format when it is made: a changed setting shows in
// the next one. On Windows that is the regional setting, elsewhere the environment.
TEST_F(Form1Test, ShortDateFormatIsTheOneInForceAtTheListing)
{
    // Computed before the format changes, so what follows can only come from the listing reading
    // the setting.
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
#ifdef Q_OS_WIN
    wchar_t before[80] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before, 80), 0);
    // This changes the setting of the whole user account, not just of this process. It is put back
    // straight after the click and before any check, so a failing comparison cannot leave it
    // changed.
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, L"yyyy.MM.dd"));
    QTest::mouseClick(button2, Qt::LeftButton);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, before);
    const QStringList expected{"-----------------------", "Aswoensdag: 2024.02.14", "Hemelvaartsdag: 2024.05.09",
                               "Pinkstermaandag: 2024.05.20", "Sacrementsdag: 2024.05.30"};
#else
    // The environment is shared by the whole test process, so the old value goes back before the
    // result is compared.
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", "nl_NL.UTF-8");
    QTest::mouseClick(button2, Qt::LeftButton);
    qputenv("LC_ALL", before);
    const QStringList expected{"-----------------------", "Aswoensdag: 14-02-2024", "Hemelvaartsdag: 09-05-2024",
                               "Pinkstermaandag: 20-05-2024", "Sacrementsdag: 30-05-2024"};
#endif
    EXPECT_EQ(MemoLines().mid(1), expected);
}

TEST_F(Form1Test, MnemonicsSpaceEnterAndEscape)
{
    Type(QStringLiteral("2024"));
    // Return, Enter and Escape are tried in the year field and again on a focused button. None of
    // them may compute, open a box or close the window.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        const TBoxSeen box = boxes.Open([&] { QTest::keyClick(edit, Qt::Key(key)); });
        EXPECT_FALSE(box.shown);
        button1->setFocus();
        QTest::keyClick(button1, Qt::Key(key));
        // Puts the focus back in the field, where the next round's keys and the mnemonics after
        // the loop expect it.
        edit->setFocus();
    }
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(form->isVisible());

    EXPECT_FALSE(PressMnemonic(Qt::Key_B).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    PressMnemonic(Qt::Key_A);
    // One sentence and one listing, 1 + 5; Space on the focused button then adds five more to make
    // 11.
    EXPECT_EQ(MemoLines().size(), 6);

    button2->setFocus();
    QTest::keyClick(button2, Qt::Key_Space);
    EXPECT_EQ(MemoLines().size(), 11);
}

TEST_F(Form1Test, TabVisitsTheControlsInOrderAndOnlyTheCheckedCalendar)
{
    // Walks with Tab or Shift+Tab from the year field and notes where the focus lands. There are
    // five stops, as the two calendars share one, so the sixth press shows that the round starts
    // again.
    const auto tabOrder = [&](bool backwards) {
        edit->setFocus();
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            // The key goes to whichever widget has the focus by then. Shift+Tab reaches a program
            // as Backtab with the Shift modifier, so both are given.
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    EXPECT_EQ(tabOrder(false), (QStringList{"Gregoriaans", "Button1", "Memo1", "Button2", "Edit1", "Gregoriaans"}));
    EXPECT_EQ(tabOrder(true), (QStringList{"Button2", "Memo1", "Button1", "Gregoriaans", "Edit1", "Button2"}));
    QTest::mouseClick(juliaans, Qt::LeftButton);
    EXPECT_TRUE(juliaans->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), juliaans) << "a click gives the calendar the focus";
    EXPECT_EQ(tabOrder(false), (QStringList{"Juliaans", "Button1", "Memo1", "Button2", "Edit1", "Juliaans"}));
    // Checked without taking the focus: the Tab stop still follows.
    gregoriaans->setChecked(true);
    EXPECT_EQ(tabOrder(true), (QStringList{"Button2", "Memo1", "Button1", "Gregoriaans", "Edit1", "Button2"}));
    // The arrow keys move within the group and select.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    // Fatal, because the arrow key below is sent to this button and would prove nothing if it did
    // not have the focus.
    ASSERT_EQ(QApplication::focusWidget(), gregoriaans);
    QTest::keyClick(gregoriaans, Qt::Key_Down);
    EXPECT_TRUE(juliaans->isChecked());
    EXPECT_FALSE(gregoriaans->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), juliaans);
}

TEST_F(Form1Test, TooltipsOnExactlyThreeControls)
{
    const std::pair<const char *, const char *> tips[] = {
        {"Edit1", "Voer een jaartal tussen 0 en 4000 in"},
        {"Button1", "Klick hier om paaszondag in het gekozen jaar te berekenen"},
        {"Image2", "Klick voor informatie"},
    };
    QStringList withTip;
    // Searches at any depth, so a tooltip on an inner part such as the memo's viewport would be
    // noticed too.
    for (const QWidget *w : form->findChildren<QWidget *>())
        if (!w->toolTip().isEmpty())
            withTip << w->objectName();
    // findChildren follows the widget tree; sorting makes the comparison independent of that
    // order.
    std::sort(withTip.begin(), withTip.end());
    EXPECT_EQ(withTip, (QStringList{"Button1", "Edit1", "Image2"}));
    for (const auto &[name, tip] : tips) {
        const QWidget *w = Find<QWidget>(name);
        EXPECT_EQ(w->toolTip().toStdString(), tip);
        EXPECT_EQ(w->toolTipDuration(), 2500) << name;
        // The delay is asked of the widget's own style, which is where Qt reads it when the
        // pointer comes to rest.
        EXPECT_EQ(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, w), 500) << name;
    }

    // Resting the pointer on the button brings its tooltip up.
    QTest::mouseMove(button1, QPoint(10, 10));
    QTest::mouseMove(button1, QPoint(12, 12));
    // Returns as soon as the tooltip shows. The 5 seconds are only an upper limit, well above the
    // 500 ms delay, for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Klick hier om paaszondag in het gekozen jaar te berekenen"));
    // There is one tooltip for the whole application, so it is hidden here and not left for the
    // next test.
    QToolTip::hideText();
}

TEST_F(Form1Test, InformationPictureShowsTheText)
{
    // The sharp s is written as its two UTF-8 bytes, so the text must be read with fromUtf8. A hex
    // escape takes in all hex digits that follow it; the comma after it ends it here.
    const QString expected = QString::fromUtf8(
        "De data van de feestdagen die samenhangen met Pasen(zoals Carnaval, Hemelvaart en Pinksteren) "
        "worden berekend volgens de kerkelijke (christelijke) kalender. Het is dus belangrijk om te weten "
        "wanneer het Pasen is en hoe die datum berekend wordt. Grof gezegd valt Pasen op de eerste zondag "
        "na de volle maan na het begin van de lente (21 maart), maar geheel nauwkeurig is die definitie "
        "niet. De christelijke kerk gebruikt (van oudsher) een iets ingewikkeldere methode. Dit Programma "
        "berekend paaszondag voor de juliaanse kalender door de formule van C.F.Gau\xc3\x9f, en voor de "
        "gregoriaanse kalender door de formule van Oudin.");
    // Fills the field and the memo with known text, so that any change made by the information box
    // shows.
    Type(QStringLiteral("1234"));
    memo->setPlainText(QStringLiteral("unchanged"));
    const TBoxSeen box = Click(image2);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, QStringLiteral("Informatie over het programma"));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("unchanged"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    // A click on the background picture does nothing.
    EXPECT_FALSE(Click(Find<QWidget>("Image1")).shown);
}

TEST_F(Form1Test, InformationPictureOpensOnlyForALeftClickOnIt)
{
    struct Case
    {
        const char *name;
        Qt::MouseButton button;
        // Relative to the picture, which is 33 pixels wide: (16, 16) is inside, (60, 16) outside.
        QPoint release;
        bool opens;
    };
    const Case cases[] = {
        {"left click", Qt::LeftButton, {16, 16}, true},
        {"left press, released outside", Qt::LeftButton, {60, 16}, false},
        {"right click", Qt::RightButton, {16, 16}, false},
        {"middle click", Qt::MiddleButton, {16, 16}, false},
    };
    for (const Case &c : cases) {
        // Press and release are sent within one Open, so a box that opened on the press already
        // would be caught as well.
        const TBoxSeen box = boxes.Open([&] {
            QTest::mousePress(image2, c.button, {}, QPoint(16, 16));
            QTest::mouseRelease(image2, c.button, {}, c.release);
        });
        EXPECT_EQ(box.shown, c.opens) << c.name;
    }
}

// The field holds at most 32,767 characters, as single-line fields do, so that a huge paste
// cannot freeze the window; what it keeps of a longer text is still refused as no year.
TEST_F(Form1Test, YearFieldHoldsAtMost32767Characters)
{
    EXPECT_EQ(edit->maxLength(), 32767);
    const struct
    {
        const char *how;
        std::function<void(const QString &)> enter;
    } ways[] = {
        {"set", [this](const QString &text) { edit->setText(text); }},
        {"pasted", [this](const QString &text) {
             // Emptied first: the entry before this one leaves the field full, and a paste into a
             // full field adds nothing, so the check would pass on the old text.
             edit->clear();
             edit->setFocus();
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto &way : ways) {
        // 100,000 characters go in and the first 32,767 must remain. That many sevens are far too
        // large for a number, so the click reports that it is no year.
        way.enter(QString(100'000, QLatin1Char('7')));
        EXPECT_EQ(edit->text(), QString(32767, QLatin1Char('7'))) << way.how;
        const TBoxSeen box = Click(button1);
        EXPECT_EQ(box.text, QStringLiteral("De invoer moet een jaartal zijn!")) << way.how;
    }
}

// A single-line field keeps the first line of a paste, wherever the cursor stands; the
// grammar is otherwise untouched.
TEST_F(Form1Test, APasteKeepsItsFirstLine)
{
    // Each row is a field, a paste and what must remain. In "2|4" the cursor stands between the
    // digits of 24; pasting "02\n99" keeps "02" and gives 2024. A paste that begins with a line
    // break has an empty first line and adds nothing.
    const struct
    {
        const char *field; // the field before; "|" is the cursor
        const char *paste;
        const char *kept;
        // Null stands for a year that computes; such rows all come to 2024, so one sentence serves
        // for them.
        const char *message; // the box Alt+B opens, if any
    } cases[] = {
        {"|", "2024\n", "2024", nullptr},
        {"|", "2024\r\n", "2024", nullptr},
        {"|", "2024\r", "2024", nullptr},
        {"|", "2024\u2029", "2024", nullptr}, // a paragraph, as a word processor copies it
        {"|", "2024\n1999\n", "2024", nullptr},
        {"|", " 2024\n", " 2024", nullptr},
        {"2|4", "02\n99", "2024", nullptr},
        {"20|", "24\r\n", "2024", nullptr},
        {"|", "2024 \n", "2024 ", "De invoer moet een jaartal zijn!"},
        {"|", "\n2024", "", "De invoer moet een jaartal zijn!"},
        {"|", "5000\n", "5000", "Over dit jaar kan geen voorspelling worden gemaakt!"},
    };
    for (const auto &c : cases) {
        const QString field = QString::fromUtf8(c.field);
        // Percent-encoded, so that the line breaks can be seen in a failure message: "2024\n"
        // reads 2024%0A.
        SCOPED_TRACE(QString::fromUtf8(c.paste).toUtf8().toPercentEncoding().toStdString());
        edit->setText(QString(field).remove(QLatin1Char('|')));
        edit->setFocus();
        // The bar's index is the number of characters before it, which is the cursor position once
        // the bar has been removed.
        edit->setCursorPosition(int(field.indexOf(QLatin1Char('|'))));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.paste));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        // With no box, the recorded text is empty, so one comparison covers both kinds of row.
        EXPECT_EQ(box.text, QString::fromUtf8(c.message ? c.message : ""));
        if (!c.message) {
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
        }
    }
}

// The window is Dutch, so are Qt's own texts in it, whatever the locale.
TEST_F(Form1Test, ContextMenusAreDutch)
{
    // The entries without their access keys; the keys themselves must differ within a menu.
    const auto entries = [](QMenu *menu) {
        QStringList texts;
        QString keys;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Qt puts the shortcut after a tab in an entry's text; only the part before it is
            // kept. "&Plakken" then gives the access key p and the name Plakken.
            const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                // Compared in lower case, since an access key works the same either way. Two
                // entries with the same key would make it step between them and not run one.
                EXPECT_FALSE(keys.contains(text.at(amp + 1).toLower())) << text.toStdString();
                keys += text.at(amp + 1).toLower();
            }
            texts << QString(text).remove(QLatin1Char('&'));
        }
        delete menu;
        return texts;
    };
    const QStringList dutch{QStringLiteral("Ongedaan maken"), QStringLiteral("Opnieuw"),
                            QStringLiteral("Knippen"), QStringLiteral("Kopiëren"), QStringLiteral("Plakken"),
                            QStringLiteral("Verwijderen"), QStringLiteral("Alles selecteren")};
    EXPECT_EQ(entries(edit->createStandardContextMenu()), dutch);
    EXPECT_EQ(entries(memo->createStandardContextMenu()), dutch);
}

TEST_F(Form1Test, PastedNonsenseDrawsTheYearMessageAndChangesNothing)
{
    // Texts that look like a year or hold one but must be refused: digits of other scripts,
    // invisible direction marks, thousands separators and special spaces. The null character is
    // added as a QChar, so that the string goes on after it; a check that stopped there would read
    // just 20.
    const QString pastes[] = {
        QString(1'000'000, QLatin1Char('9')),
        QStringLiteral("20") + QChar(0) + QStringLiteral("24"),
        QString(QChar(0)),
        QStringLiteral("\u0662\u0660\u0662\u0664"),              // Arabic-Indic digits
        QStringLiteral("\u0968\u0966\u0968\u096a"),              // Devanagari digits
        QStringLiteral("\uff12\uff10\uff12\uff14"),              // fullwidth digits
        QStringLiteral("\u200f2024"),                               // right-to-left mark
        QStringLiteral("2024\u200e"),                               // left-to-right mark
        QStringLiteral("\u202e4202"),                               // right-to-left override
        QStringLiteral("2024") + QString::fromUtf8("\xf0\x9f\x90\xa3"), // an emoji
        QString::fromUtf8("\xf0\x9f\x90\xa3"),
        QStringLiteral("2.024"),
        QStringLiteral("2,024"),
        QStringLiteral("2\u202f024"),                               // narrow no-break space
        QStringLiteral("\u00a02024"),
    };
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    QTest::mouseClick(button2, Qt::LeftButton);
    const QString before = memo->toPlainText();
    for (const QString &paste : pastes) {
        // Cut to 20 characters, because the first paste is a million long.
        SCOPED_TRACE(paste.left(20).toStdString());
        QGuiApplication::clipboard()->setText(paste);
        edit->setFocus();
        // The paste replaces the one before it, so the rows do not run together.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // An empty field draws the same message, so without this check a paste that was dropped
        // altogether would pass unnoticed.
        ASSERT_FALSE(edit->text().isEmpty());
        const TBoxSeen box = PressMnemonic(Qt::Key_B);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, QStringLiteral("De invoer moet een jaartal zijn!"));
        EXPECT_EQ(memo->toPlainText(), before);
        EXPECT_EQ(PaasDatum, 45382.0);
    }
}

TEST_F(Form1Test, TenThousandListingsLeaveFiftyThousandLinesAndAWorkingWindow)
{
    // Stops at the first failure: a wrongly bound button would open a box on every click.
    for (int i = 0; i < 10'000 && !HasFailure(); ++i)
        QTest::mouseClick(button2, Qt::LeftButton);
    // 10,000 listings of 5 lines each. Line breaks stand between lines, hence one fewer of them
    // below.
    EXPECT_EQ(memo->document()->blockCount(), 50'000);
    EXPECT_EQ(memo->toPlainText().count(QLatin1Char('\n')), 49'999);
    EXPECT_EQ(MemoLines().mid(49'995), ListingDayZero);
    // Still answering: events are handled and the Easter command works.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Compute(QStringLiteral("2024")).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
}

TEST_F(Form1Test, EveryControlHasADutchAccessibleName)
{
    const std::pair<const char *, const char *> names[] = {
        {"Edit1", "Jaar"},
        {"Gregoriaans", "Gregoriaanse kalender"},
        {"Juliaans", "Juliaanse kalender"},
        {"Button1", "Berekenen paaszondag"},
        {"Button2", "Aan pasen gerelateerde feestdagen"},
        {"Memo1", "Uitkomst"},
        {"Image2", "Informatie over het programma"},
    };
    // The names come without the ampersand of the captions, as a screen reader would otherwise
    // read it out.
    for (const auto &[name, accessible] : names) {
        // Qt keeps and owns the interface, so the test does not delete it.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), accessible) << name;
    }
    // Goes beyond the table: the background picture, the bevel and the label must have a name too,
    // whatever it is.
    for (QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("nl.paaszondag.Paaszondag"));
}

// What a screen reader is told and can do: the window is a frame and the bevel a panel; the
// picture can be pressed as it can be clicked; and while a modal box is open, pressing or
// toggling does nothing, as keys and clicks do nothing.
TEST_F(Form1Test, ScreenReadersPressAsAUserClicks)
{
    const auto accessible = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
    EXPECT_EQ(accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(Find<QWidget>("Bevel1"))->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible(image2)->role(), QAccessible::Graphic);
    const QString pressAction = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(accessible(image2)->actionInterface()->actionNames(), QStringList{pressAction});
    EXPECT_EQ(accessible(Find<QWidget>("Image1"))->actionInterface()->actionNames(), QStringList{})
        << "the background is only a picture";
    // The wait is part of the press: an action that comes late has happened by the time the caller
    // checks, and when nothing should happen it has had time to show.
    const auto press = [&](QWidget *w) {
        accessible(w)->actionInterface()->doAction(pressAction);
        // A button's press shows for 100 ms before it clicks.
        QTest::qWait(250);
    };

    Type(QStringLiteral("2024"));
    {
        // The inner block limits the dialog's life. Its destructor closes it and lifts the
        // modality, so the presses after the block reach the window again.
        QDialog modal(form.get());
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        for (QWidget *w : std::initializer_list<QWidget *>{button1, button2, image2})
            press(w);
        accessible(juliaans)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(memo->toPlainText(), QString());
        EXPECT_TRUE(gregoriaans->isChecked());
        // The test's own dialog must still be on top; an information box opened by the press on
        // the picture would have taken its place.
        EXPECT_EQ(QApplication::activeModalWidget(), &modal) << "another box opened";
    }
    // The same action that did nothing under the dialog now works, which shows that it was the
    // dialog that held it back.
    accessible(juliaans)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(juliaans->isChecked());
    // Back to Gregorian, because the sentence expected at the end is the Gregorian one for 2024.
    gregoriaans->setChecked(true);
    const TBoxSeen information = boxes.Open([&] { press(image2); });
    EXPECT_EQ(information.caption, QStringLiteral("Informatie over het programma"));
    EXPECT_FALSE(boxes.Open([&] { press(button1); }).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
}

TEST_F(Form1Test, F1OpensTheInformationFromTheKeyboard)
{
    // The field and the memo take text input and the button does not; F1 must get past each of
    // them and leave the focus where it was.
    for (QWidget *focus : std::initializer_list<QWidget *>{edit, button2, memo}) {
        focus->setFocus();
        const TBoxSeen box = boxes.Open([&] { QTest::keyClick(focus, Qt::Key_F1); });
        ASSERT_TRUE(box.shown) << focus->objectName().toStdString();
        EXPECT_EQ(box.caption, QStringLiteral("Informatie over het programma"));
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

TEST_F(Form1Test, QuickMnemonicPressesEachRunTheirActionInOrder)
{
    Type(QStringLiteral("2024"));
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(40);
    }
    // No sentence has been computed yet, so the memo holds just the listings: 10 * 5 = 50 lines.
    EXPECT_EQ(memo->document()->blockCount(), 50) << "ten listings for ten presses";

    // Typed faster than any animation: Alt+A, Alt+A, Alt+B, Alt+A.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_A, Qt::Key_B, Qt::Key_A})
        QTest::keyClick(edit, key, Qt::AltModifier);
    // Twice the time a button looks pressed, so that anything still waiting has run before the
    // memo is read.
    QTest::qWait(TButton::PressedLook * 2);
    // The order shows in the result: the Easter command wipes out the two listings before it, and
    // the one after it remains. Run in another order, or with a press lost, the memo would hold a
    // different number of lines.
    EXPECT_EQ(MemoLines(), QStringList{QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")} + Listing2024);

    // A mouse click and Space right after the mnemonic count too.
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    QTest::mouseClick(button2, Qt::LeftButton);
    QTest::keyClick(button2, Qt::Key_Space);
    // The sentence, the listing already there and one for each of the three presses: 1 + 4 * 5 =
    // 21 lines.
    EXPECT_EQ(memo->document()->blockCount(), 1 + 4 * 5);
}

TEST_F(Form1Test, AMnemonicShowsTheButtonPressedForAMoment)
{
    const QImage raised = button2->grab().toImage();
    // Sent to the year field, so the button does not gain the focus and a focus mark cannot be
    // what changes its picture.
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    EXPECT_NE(button2->grab().toImage(), raised) << "pressed";
    QTest::qWait(TButton::PressedLook * 2);
    EXPECT_EQ(button2->grab().toImage(), raised) << "and up again";
}

// With two buttons in the group, any arrow from one leads to the other: Up from the first and Down
// from the second go round the end.
TEST_F(Form1Test, ArrowKeysGoRoundTheCalendarGroup)
{
    struct Case
    {
        QRadioButton *from;
        Qt::Key key;
        QRadioButton *to;
    };
    const Case cases[] = {
        {gregoriaans, Qt::Key_Down, juliaans},  {gregoriaans, Qt::Key_Right, juliaans},
        {gregoriaans, Qt::Key_Up, juliaans},    {gregoriaans, Qt::Key_Left, juliaans},
        {juliaans, Qt::Key_Down, gregoriaans},  {juliaans, Qt::Key_Right, gregoriaans},
        {juliaans, Qt::Key_Up, gregoriaans},    {juliaans, Qt::Key_Left, gregoriaans},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + " key " + std::to_string(c.key));
        // Checked and focused anew in each row, so the rows do not depend on where the one before
        // ended.
        c.from->setChecked(true);
        c.from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.to->isChecked());
        EXPECT_FALSE(c.from->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
}

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(QColor a, QColor b)
{
    // The relative luminance: each channel is turned from its stored sRGB value into linear light
    // and then weighted, green most and blue least. The result runs from 0 for black to 1 for
    // white.
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1; the label's grey (192, 192, 192) on navy (0, 0, 128) gives about 0.577 / 0.066, or
    // 8.8.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Form1Test, KeyboardFocusIsVisibleOnEveryControlThatTakesIt)
{
    const char *focusable[] = {"Edit1", "Gregoriaans", "Juliaans", "Button1", "Memo1", "Button2"};
    for (const char *name : focusable) {
        QWidget *w = Find<QWidget>(name);
        // Checked before either picture is taken, so that the dot of a radio button does not count
        // as a focus mark.
        if (auto *radio = qobject_cast<QRadioButton *>(w))
            radio->setChecked(true);
        // Takes the focus away from the control without giving it to another one.
        form->setFocus();
        // Grabbed through the form, so the picture includes what lies behind the control, and both
        // pictures cover the same area.
        const QImage without = form->grab(w->geometry()).toImage();
        // The reason matters: a widget or style may draw the mark only when the focus came from
        // the keyboard.
        w->setFocus(Qt::TabFocusReason);
        const QImage with = form->grab(w->geometry()).toImage();
        // Counts the pixels whose colour with the focus has a contrast of at least 3 to the same
        // pixel without it. A faint change of shade is not counted.
        int marked = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (Contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3.0)
                    ++marked;
        EXPECT_GE(marked, 8) << name << ": the focus mark stands out from what it covers";
    }
}

TEST_F(Form1Test, NewListingsComeIntoViewWhereverTheMemoWasScrolled)
{
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(button2, Qt::LeftButton);
    QScrollBar *bar = memo->verticalScrollBar();
    // Without lines beyond the visible part there would be nothing to scroll, and the checks below
    // would pass by themselves.
    ASSERT_GT(bar->maximum(), 0);
    // Scrolls to the top, far from where the next listing is added.
    bar->setValue(0);
    PressMnemonic(Qt::Key_A);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Takes the line found just above the lower edge of the visible part, so the text itself is
    // checked and not just the scroll bar: it must be the last line of the new listing.
    EXPECT_EQ(memo->cursorForPosition(QPoint(4, memo->viewport()->height() - 4)).block().text(),
              ListingDayZero.back());
}

// Fixed boxes hold the captions only in a face as narrow as MS Sans Serif; a font change
// that cuts one off shows here.
TEST_F(Form1Test, EveryCaptionFitsItsBoxInTheFontActuallyUsed)
{
    SKIP_WITHOUT_FONTS();
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{gregoriaans, juliaans, button1, button2}) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<QRadioButton *>(b) != nullptr;
        // Asks the style how much room it leaves for the caption. For a radio button that is less
        // than its box, as the round indicator takes its share.
        const QRect room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                            : QStyle::SE_PushButtonContents,
                                                      &option, b);
        // The ampersand marks the access key and is not drawn, so it must not add to the width.
        const QString shown = QString(b->text()).remove(QLatin1Char('&'));
        EXPECT_LE(b->fontMetrics().horizontalAdvance(shown), room.width())
            << shown.toStdString() << " in " << QFontInfo(b->font()).family().toStdString();
    }
    const auto *label = Find<QLabel>("Label1");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
}

// Also run with QT_SCALE_FACTOR=2: the picture then comes from a larger variant of the icon.
TEST_F(Form1Test, InformationPictureIsSharpAtTheScreensScale)
{
    const qreal scale = form->devicePixelRatio();
    const QPixmap picture = image2->pixmap();
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(picture.devicePixelRatio(), scale);
    // The size in real pixels: 32 x 32 at scale 1 and 64 x 64 at scale 2. The rounding covers
    // fractional scales, such as 48 at 1.5.
    EXPECT_EQ(picture.size(), QSize(qRound(32 * scale), qRound(32 * scale)));
}

// Also run with QT_SCALE_FACTOR=2: drawn, each of the picture's pixels is one pixel on the
// screen, not a quarter of the picture enlarged.
TEST_F(Form1Test, InformationPictureIsSharpOnTheScreen)
{
    // Both images use the same format, so their pixels can be compared as they are.
    const QImage stored = image2->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The picture alone, without the window's background, at the screen's scale.
    QImage shown(stored.size(), QImage::Format_ARGB32_Premultiplied);
    // Makes the 32 units the picture is drawn in cover the whole image: at scale 2 it has 64
    // pixels a side, and without this the drawing would fill a quarter of it.
    shown.setDevicePixelRatio(form->devicePixelRatio());
    // Pixels that are not drawn stay transparent, so a picture that is shifted or too small
    // differs from the stored one.
    shown.fill(Qt::transparent);
    // DrawChildren alone leaves out the flag for the window's background, which would otherwise
    // show through the picture's transparent parts.
    image2->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    qsizetype differing = 0;
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            differing += shown.pixel(x, y) != stored.pixel(x, y);
    EXPECT_EQ(differing, 0) << "of " << stored.width() * stored.height() << " pixels";
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessibility.h"
#include "application.h"
#include "feestdagen.h"
#include "jpeg.h"
#include "messagebox.h"
#include "rawpictures.h"
#include "teksten.h"
#include "ui_form1.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

// The background as far as its box shows it.
QPixmap Background(QSize box)
{
    // libjpeg reads the bytes where they lie in the executable.
    auto decoded = DecodeJpeg(ResourceBytes(QStringLiteral(":/pictures/achtergrond.jpg")), box);
    if (const auto *error = std::get_if<QString>(&decoded)) {
        qWarning("Background picture: %s", qPrintable(*error));
        return {};
    }
    return QPixmap::fromImage(std::get<QImage>(std::move(decoded)));
}

// Silver text on navy, in every state of the window: the year label and both calendars.
QPalette SilverOnNavy(QPalette palette)
{
    const QColor navy(0, 0, 128);
    const QColor silver(192, 192, 192);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, silver);
        palette.setColor(group, QPalette::Window, navy);
        palette.setColor(group, QPalette::Button, navy);
    }
    return palette;
}

// The frame the layout was made for, 407 x 352 pixels around its 399 x 318: the window's real
// frame is not known before it is shown (X11 learns it from the window manager only then),
// and the position is the frame's.
constexpr QMargins ClassicFrame(4, 30, 4, 4);

} // namespace

QPoint FitOnScreen(QPoint place, QSize frame, QRect available)
{
    const auto fit = [](int at, int length, int start, int end) { return std::max(start, std::min(at, end - length)); };
    return {fit(place.x(), frame.width(), available.left(), available.left() + available.width()),
            fit(place.y(), frame.height(), available.top(), available.top() + available.height())};
}

QPoint TForm1::OnTheScreen(QPoint place) const
{
    const QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    return FitOnScreen(place, size().grownBy(ClassicFrame), screen->availableGeometry());
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The form's place on the screen; the layout file gives a top-level form only its size.
    move(OnTheScreen(QPoint(370, 177)));
    for (QWidget *navy : std::initializer_list<QWidget *>{ui->Label1, ui->Gregoriaans, ui->Juliaans})
        navy->setPalette(SilverOnNavy(navy->palette()));
    ui->Image1->setPixmap(Background(ui->Image1->size()));
    setWindowIcon(RawIcon(QStringLiteral(":/pictures/kalender.argb")));
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    ui->Image2->setPixmap(RawPictureAt(QStringLiteral(":/pictures/informatie.argb"), iconSize, devicePixelRatio()));
    // The label hugs its text in whichever font stands in for MS Sans Serif.
    ui->Label1->adjustSize();

    // Only the checked calendar is a Tab stop, however it came to be checked; Qt by
    // itself moves the stop only when a button takes the focus.
    for (QRadioButton *calendar : {ui->Gregoriaans, ui->Juliaans}) {
        const auto followCheck = [calendar](bool checked) {
            calendar->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        };
        followCheck(calendar->isChecked());
        connect(calendar, &QRadioButton::toggled, calendar, followCheck);
        calendar->installEventFilter(this);
    }

    Bind(ui->Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(ui->Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Bind(ui->Image2, &TImage::clicked, &TForm1::Image2Click);
    // The picture takes no keyboard focus, so F1 reaches it from the keyboard.
    Bind(ui->actionInformatie, &QAction::triggered, &TForm1::Image2Click);
    FormCreate();
}

TForm1::~TForm1() = default;

template <class Sender, class Signal>
void TForm1::Bind(Sender *sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this, [this, handler] {
        // While a modal box is open the window's commands do nothing, as its keys and clicks;
        // a screen reader's press on a button would otherwise still reach them.
        if (QApplication::activeModalWidget())
            return;
        TApplication::HandleExceptions([this, handler] { (this->*handler)(); });
    });
}

void TForm1::FormCreate()
{
    ui->Gregoriaans->setChecked(true);
}

void TForm1::Button1Click()
{
    const auto invoer = LeesInvoer(ui->Edit1->text(), ui->Gregoriaans->isChecked(), ui->Juliaans->isChecked());
    if (const auto *fout = std::get_if<TInvoerFout>(&invoer)) {
        ShowMessageBox(this, ErrorCaption, Melding(*fout));
        return;
    }
    const TPaasvraag vraag = std::get<TPaasvraag>(invoer);
    QString text;
    Pasen(vraag.kalender, vraag.jaar, text);
    // Replaced only now: a failing computation leaves the last result in place.
    ui->Memo1->setPlainText(text);
    // The output area does not have the focus, so a screen reader would not read it.
    Announce(ui->Memo1, text);
}

void TForm1::Button2Click()
{
    // The format is read at each listing, so that a change to the user's setting shows.
    const QStringList regels = FeestdagRegels(PaasDatum, PaasKalender, TShortDateFormat::User());
    for (const QString &regel : regels)
        ui->Memo1->appendPlainText(regel);
    // Added lines come into view, wherever the user had scrolled to.
    ui->Memo1->verticalScrollBar()->setValue(ui->Memo1->verticalScrollBar()->maximum());
    // The feast days in one announcement, spoken in one go; the separator line is not read out.
    Announce(ui->Memo1, regels.mid(1).join(QLatin1Char('\n')));
}

void TForm1::Image2Click()
{
    ShowMessageBox(this, InformatieTitel, InformatieTekst);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Arrow keys go round the calendar group in its own order, as in a dialog; Qt would
    // pick the neighbour by screen position.
    auto *calendar = qobject_cast<QRadioButton *>(watched);
    if (calendar && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & ~Qt::KeypadModifier)) {
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                MoveInCalendarGroup(calendar, 1);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
                MoveInCalendarGroup(calendar, -1);
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::MoveInCalendarGroup(QRadioButton *from, int step)
{
    const std::array<QRadioButton *, 2> group{ui->Gregoriaans, ui->Juliaans};
    const auto here = std::find(group.begin(), group.end(), from) - group.begin();
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    QRadioButton *to = group[static_cast<std::size_t>(((here + step) % n + n) % n)];
    to->setFocus(Qt::TabFocusReason);
    to->setChecked(true);
}

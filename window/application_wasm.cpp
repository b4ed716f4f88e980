// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser the page is the window system: there is no display to reach, no command
// line, no console and no session to end. The language is the browser's, and the font
// that stands in for MS Sans Serif comes with the page, so that nothing is the system's.

#include "platform.h"

#include "accessibility.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <string>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MessagesInDutch()
{
    // The browser's languages, the user's first choice first.
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Dutch;
}

QStyle *PlatformStyle()
{
    return nullptr;
}

const char *WhereLicenceTextsAre(bool dutch)
{
    // Never shown, as there is no --version to ask for; the page's sources hold them.
    return dutch ? "de bronnen van de pagina" : "the page's sources";
}

bool OptionsMayStartWithSlash()
{
    return false;
}

std::FILE *WhereToWrite(std::FILE *stream)
{
    return stream;
}

void BeforeConnecting(int argc, char **argv)
{
    // Qt takes the program's path, and so the error box's caption, from argv[0] only where
    // that file exists; the page names its program, and the in-memory file system gets it.
    if (argc > 0 && argv[0] && argv[0][0] == '/') {
        const int file = ::open(argv[0], O_WRONLY | O_CREAT, S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
        if (file >= 0)
            ::close(file);
    }
}

namespace {

using emscripten::val;

// Qt draws a window's title bar as part of the page, in a face of the browser's own that Qt
// names: the title is set in the program's font instead, which the page was handed.
void TitlesInTheProgramsFont()
{
    const val container = val::global("document").call<val>("querySelector", std::string("#qt-shadow-container"));
    if (container.isNull() || container["shadowRoot"].isNull())
        return;
    val titles = container["shadowRoot"].call<val>("querySelectorAll", std::string(".window-name"));
    for (int i = 0, count = titles["length"].as<int>(); i < count; ++i)
        titles[i]["style"].set("fontFamily", std::string("'Liberation Sans'"));
}

// A page narrower than the window (a telephone's) is laid out as wide as the window reaches,
// with a margin, and so shown scaled to fit; the user may zoom in. On a wider page, as on a
// desktop, one CSS pixel stays one of Qt's.
void PageAsWideAs(int right)
{
    constexpr int margin = 8;
    const val document = val::global("document");
    val viewport = document.call<val>("querySelector", std::string("meta[name=viewport]"));
    const int width = document["documentElement"]["clientWidth"].as<int>();
    if (viewport.isNull() || width <= 0 || right + margin <= width)
        return;
    const int wide = right + margin;
    // On its own, a wider layout would be shown at the scale it had, and scroll sideways.
    const double scale = std::floor(1000.0 * width / wide) / 1000.0;
    viewport.set("content", "width=" + std::to_string(wide) + ", initial-scale=" + std::to_string(scale));
}

// Qt lets a click on a window behind a modal box through to the page, which then takes the
// keyboard from the box, so that Enter and Space no longer reach it: the box keeps it, as
// on the desktop. (Qt's page is where the page's top-left is.)
EM_BOOL KeepTheKeyboardInTheBox(int, const EmscriptenMouseEvent *event, void *)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    if (!modal)
        return EM_FALSE;
    const QWindow *under = QGuiApplication::topLevelAt(QPoint(event->clientX, event->clientY));
    return under && under != modal;
}

// Qt shows every window of a page full screen, as on a telephone; this one is a desktop
// window, framed and where it was placed (or moved in where the page is smaller), as the
// desktop shows it. Qt also takes a window's place for that of its contents, not of its
// frame as elsewhere: once shown, when its frame is known, each window is moved by it.
class TDesktopWindows : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        if (event->type() == QEvent::WindowStateChange && !widget->isVisible()
            && widget->windowState().testFlag(Qt::WindowFullScreen))
            widget->setWindowState(widget->windowState() & ~Qt::WindowFullScreen);
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        // Where it asks to go: a window before it is shown, as Qt keeps the contents of one
        // that is shown below the page's top; a dialog once it has placed itself, which it
        // does while it is being shown. Then moved by its frame, once that is known.
        if (event->type() == QEvent::Show && !m_asked.contains(widget)) {
            m_asked.insert(widget, widget->geometry().topLeft());
            connect(widget, &QObject::destroyed, this, [this, widget] {
                m_asked.remove(widget);
                m_placed.remove(widget);
            });
        } else if (event->type() == QEvent::ShowToParent && m_asked.contains(widget) && !m_placed.contains(widget)) {
            m_placed.insert(widget);
            const QPoint asked = type == Qt::Dialog ? widget->geometry().topLeft() : m_asked.value(widget);
            QTimer::singleShot(0, widget, [widget, asked, type] {
                if (QWindow *window = widget->windowHandle()) {
                    const QMargins frame = window->frameMargins();
                    window->setPosition(asked + QPoint(frame.left(), frame.top()));
                    if (type == Qt::Window)
                        PageAsWideAs(asked.x() + frame.left() + window->width() + frame.right());
                }
                TitlesInTheProgramsFont();
            });
        }
        return false;
    }

private:
    QHash<QObject *, QPoint> m_asked;
    QSet<QObject *> m_placed;
};

// On the desktop a screen reader reads a box out as it opens; Qt's elements for the page's
// screen readers do not say it, so the page's live region does: its caption, then its text.
class TBoxesReadOut : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                Announce(box, box->windowTitle() + QLatin1Char('\n') + box->text());
        return false;
    }
};

} // namespace

void AfterConnecting()
{
    // Liberation Sans has Arial's widths, which the fixed layout was made for. The browser
    // gets the same bytes for the title bars: no font is fetched, nor taken from the system.
    QFile file(QStringLiteral(":/web/LiberationSans-Regular.ttf"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray font = file.readAll();
        QFontDatabase::addApplicationFontFromData(font);
        // A copy: a view of the program's memory goes when that memory grows.
        const val bytes = val::global("Uint8Array")
                              .new_(val(emscripten::typed_memory_view(
                                  font.size(), reinterpret_cast<const unsigned char *>(font.constData()))));
        val::global("document")["fonts"].call<val>("add",
                                                   val::global("FontFace").new_(std::string("Liberation Sans"), bytes));
    }
    // Qt's theme for the browser names no font, and its default is 12 points: the boxes take
    // the 9 points of the desktop's, as on Linux and Windows.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    qApp->installEventFilter(new TDesktopWindows(qApp));
    qApp->installEventFilter(new TBoxesReadOut(qApp));
    emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, KeepTheKeyboardInTheBox);
    // The page's event loop never returns from exec(): closing the window ends the program
    // here, with exit code 0, and the page says so.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [] { QTimer::singleShot(0, [] { emscripten_force_exit(0); }); });
}

void CloseWhenTheSessionEnds(QApplication *) {}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser the page is the window system: there is no display to reach, no command
// line, no console and no session to end. The language is the browser's, and the font
// that stands in for MS Sans Serif comes with the page, so that nothing is the system's.

#include "platform.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <emscripten.h>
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
            QTimer::singleShot(0, widget, [widget, asked] {
                if (QWindow *window = widget->windowHandle()) {
                    const QMargins frame = window->frameMargins();
                    window->setPosition(asked + QPoint(frame.left(), frame.top()));
                }
            });
        }
        return false;
    }

private:
    QHash<QObject *, QPoint> m_asked;
    QSet<QObject *> m_placed;
};

} // namespace

void AfterConnecting()
{
    // Liberation Sans has Arial's widths, which the fixed layout was made for.
    QFontDatabase::addApplicationFont(QStringLiteral(":/web/LiberationSans-Regular.ttf"));
    qApp->installEventFilter(new TDesktopWindows(qApp));
    // The page's event loop never returns from exec(): closing the window ends the program
    // here, with exit code 0, and the page says so.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [] { QTimer::singleShot(0, [] { emscripten_force_exit(0); }); });
}

void CloseWhenTheSessionEnds(QApplication *) {}

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser the page is the window system: there is no display to reach, no command
// line, no console and no session to end. The language is the browser's, and the font
// that stands in for MS Sans Serif comes with the page, so that nothing is the system's.

#include "platform.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <cstdio>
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
// desktop shows it.
class TNormalWindows : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !widget->isVisible() && widget->windowState().testFlag(Qt::WindowFullScreen))
                widget->setWindowState(widget->windowState() & ~Qt::WindowFullScreen);
        }
        return false;
    }
};

} // namespace

void AfterConnecting()
{
    // Liberation Sans has Arial's widths, which the fixed layout was made for.
    QFontDatabase::addApplicationFont(QStringLiteral(":/web/LiberationSans-Regular.ttf"));
    qApp->installEventFilter(new TNormalWindows(qApp));
}

void CloseWhenTheSessionEnds(QApplication *) {}

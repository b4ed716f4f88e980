// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the window system is always there, and at a log-off or shut-down the process
// is ended at once: there is nothing to connect to, wait for or close. Messages follow the
// display language and go to the console window the program was started from.

#include "platform.h"

#include <QLocale>
#include <QStringList>
#include <QStyleFactory>

#include <cstdio>
#include <windows.h>

bool MessagesInDutch()
{
    // Windows asks for the display language first.
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Dutch;
}

QStyle *PlatformStyle()
{
    // The look it has always had, on Windows 11 too, where Qt 6.8 would pick its Windows 11
    // style: the fixed layout was made for this one.
    return QStyleFactory::create(QStringLiteral("windowsvista"));
}

const char *WhereLicenceTextsAre(bool dutch)
{
    // The download brings them beside the program.
    // Two lines, each shorter than a command window is wide.
    return dutch ? "NOTICE.txt en de map LICENSES\nnaast paaszondag.exe"
                 : "NOTICE.txt and the LICENSES folder\nbeside paaszondag.exe";
}

bool OptionsMayStartWithSlash()
{
    return true;
}

std::FILE *WhereToWrite(std::FILE *stream)
{
    // Redirected, the stream is there; started from a console window, it is not, and the
    // console is reached through CONOUT$. A second stream finds the console already attached.
    if (_fileno(stream) >= 0 || (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED))
        return stream;
    std::FILE *console = std::fopen("CONOUT$", "w");
    return console ? console : stream;
}

void BeforeConnecting(int, char **) {}

void AfterConnecting() {}

void CloseWhenTheSessionEnds(QApplication *) {}

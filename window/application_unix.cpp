// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's answers on Unix, and its signals; the watch over connecting to an X or
// Wayland display is in displaywatch_unix.cpp.

#include "platform.h"

#include "displaywatch_unix.h"
#include "shortdateformat.h"

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

bool MessagesInDutch()
{
    return QLocale(PosixLocaleName("LC_MESSAGES")).language() == QLocale::Dutch;
}

QStyle *PlatformStyle()
{
    return nullptr;
}

const char *WhereLicenceTextsAre(bool)
{
    // Debian's place for them, in either language.
    return "/usr/share/common-licenses (GPL-3, LGPL-3)";
}

bool OptionsMayStartWithSlash()
{
    // A path starts with one here.
    return false;
}

std::FILE *WhereToWrite(std::FILE *stream)
{
    return stream;
}

void BeforeConnecting(int argc, char **argv)
{
    // The C library sets no category at all when one of them names a locale that is not
    // installed (LC_MESSAGES=nl_NL.UTF-8 without it, say), which leaves the C locale, and Qt 6.8
    // then warns before anything else that its encoding is not UTF-8. The categories that can
    // be set are set, so that LANG=C.UTF-8 still gives UTF-8.
    if (!std::setlocale(LC_ALL, "")) {
        for (const int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
            std::setlocale(category, "");
    }
    // A write to an X server that has gone must fail as an error Qt reports, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    BeginDisplayWatch(argc, argv);
}

void AfterConnecting()
{
    EndDisplayWatch();
}

namespace {

int terminateSignal[2] = {-1, -1};

// How long the event loop has to close the windows after SIGTERM: one that is stuck, on a
// display that no longer answers say, would never read the signal's byte.
constexpr unsigned CloseWithinSeconds = 3;

// The default action of SIGTERM, which ends the program at once.
void TerminateNow(int)
{
    ::signal(SIGTERM, SIG_DFL);
    ::raise(SIGTERM);
}

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminateSignal[1], &byte, 1);
    ::alarm(CloseWithinSeconds);
}

} // namespace

void CloseWhenTheSessionEnds(QApplication *application)
{
    // A signal handler may only write to a pipe; the event loop reads it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminateSignal) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminateSignal[0], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(terminateSignal[0], &byte, 1);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = TerminateNow;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    // A second SIGTERM finds the default action again, and ends the program at once.
    action.sa_handler = OnTerminate;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
}

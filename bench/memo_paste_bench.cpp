// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A paste of one unbroken line into the output area, in-process (on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise): the time until the window has answered (the paste,
// and the output area drawn again), then of one more Alt+A listing, and the peak memory, for
// each size given.
// usage: memo_paste_bench SIZE...  (characters; each size in a process of its own)

#include "application.h"
#include "form1.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Waits until the window has drawn what changed.
void Answered(QWidget *window)
{
    QCoreApplication::processEvents();
    (void)window->grab();
}

int Measure(int argc, char *argv[], qsizetype size)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QGuiApplication::clipboard()->setText(QString(size, QLatin1Char('7')));
    memo->setFocus();
    Answered(&form);

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    Answered(&form);
    const double paste = double(timer.nsecsElapsed()) / 1e6;
    const qsizetype kept = memo->toPlainText().size();

    timer.start();
    QTest::keyClick(memo, Qt::Key_A, Qt::AltModifier);
    Answered(&form);
    const double listing = double(timer.nsecsElapsed()) / 1e6;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("paste %8lld characters: kept %8lld  answered after %9.1f ms  next Alt+A %9.1f ms  peak RSS %7ld KiB\n",
                static_cast<long long>(size), static_cast<long long>(kept), paste, listing, usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            int childArgc = 1;
            std::_Exit(Measure(childArgc, argv, std::atoll(argv[i])));
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}

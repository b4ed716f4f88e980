// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up baseline: an empty Qt Widgets window of the program's size.

#include <QApplication>
#include <QWidget>

#ifdef EXIT_WHEN_IDLE
#include "exit_when_idle.h"
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(399, 318);
    window.show();
#ifdef EXIT_WHEN_IDLE
    ExitWhenIdle(&window);
#endif
    return application.exec();
}

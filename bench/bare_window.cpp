// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up baselines: an empty Qt Widgets window of the program's size and, built with
// WITH_TEXT, the same window showing one line of text, which makes Qt load its fonts.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(399, 318);
#ifdef WITH_TEXT
    auto *label = new QLabel(QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."), &window);
    label->move(8, 8);
#endif
    window.show();
    return application.exec();
}

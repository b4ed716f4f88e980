// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <exception>

// The title the error box carries: the executable's file name without its folder, cut at
// its first ".", every character after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// An error message as the error box shows it: a "." is added unless it already ends in
// "." or a character that sorts before it.
QString ErrorBoxText(const QString &message);

class TApplication : public QApplication
{
    Q_OBJECT

public:
    // Connects to the display. On Linux, when there is none to reach, says so in one line
    // on stderr and ends the program with exit code 1.
    TApplication(int &argc, char **argv);

    // Runs a user action. A failure that leaves it is shown in the error box and the
    // program goes on; it never reaches Qt, which cannot carry exceptions.
    template <class Action>
    static void HandleExceptions(Action &&action) noexcept
    {
        try {
            action();
        } catch (const std::exception &e) {
            ShowException(QString::fromUtf8(e.what()));
        }
    }

    static void ShowException(const QString &message);
};

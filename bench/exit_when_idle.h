// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

// Ends the process the first time its event loop is about to wait with the window drawn:
// start-up counted up to there, with no teardown after it. For the benchmark's to-idle builds.
inline void ExitWhenIdle(QWidget *window)
{
    struct TPaintSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    };
    auto *paint = new TPaintSeen;
    paint->setParent(window);
    window->installEventFilter(paint);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, paint, [paint] {
        if (paint->seen)
            std::_Exit(0);
    });
}

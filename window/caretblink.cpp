// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caretblink.h"

#include <QApplication>
#include <QEvent>

// One idle timer, fed by an event filter on the whole application, decides whether the caret
// blinks: each key press, mouse press, input method event or focus gain restarts it and puts back
// the flash time read at construction, and when it runs out the flash time becomes 0.
TCaretBlinkTimeout::TCaretBlinkTimeout(std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
    , m_flashTime(QApplication::cursorFlashTime())
{
    qApp->installEventFilter(this);
    m_idle.start(static_cast<int>(m_timeout.count()), this);
}

bool TCaretBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        // Where the desktop itself asks for 0, there is nothing to put back.
        if (QApplication::cursorFlashTime() == 0 && m_flashTime != 0)
            QApplication::setCursorFlashTime(m_flashTime);
        m_idle.start(static_cast<int>(m_timeout.count()), this);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TCaretBlinkTimeout::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_idle.timerId())
        return QObject::timerEvent(event);
    m_idle.stop();
    // A flash time of 0 shows the caret steadily.
    QApplication::setCursorFlashTime(0);
}

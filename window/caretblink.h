// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QObject>

#include <chrono>

// Stops the text caret blinking after a spell without input, as GTK desktops do, so that an
// idle program draws nothing: each blink redraws the focused field's whole line, which for
// a very long pasted text keeps a core busy. A key press or mouse button starts it again.
class TCaretBlinkTimeout : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds Default{10'000};

    explicit TCaretBlinkTimeout(std::chrono::milliseconds timeout = Default, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_idle;
    std::chrono::milliseconds m_timeout;
    int m_flashTime; // the desktop's, put back when the user is active again
};

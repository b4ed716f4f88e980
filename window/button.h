// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QPushButton>

// A push button whose mnemonic clicks at once. Qt's own mnemonic animates a press and
// clicks 100 ms later, merging presses that come quicker and letting them overtake
// each other; here every press is one click, in the order the keys came, and the button
// only looks pressed for that moment.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // How long the button looks pressed after its mnemonic, in milliseconds.
    static constexpr int PressedLook = 100;

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    QBasicTimer m_pressedLook;
};

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "button.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>

bool TButton::event(QEvent *event)
{
    // An ambiguous mnemonic only moves the focus; Qt handles that.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return QPushButton::event(event);
    if (!isEnabled())
        return true;
    m_pressedLook.start(PressedLook, this);
    repaint();
    click();
    return true;
}

void TButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pressedLook.timerId())
        return QPushButton::timerEvent(event);
    m_pressedLook.stop();
    update();
}

void TButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    // Only the look: the button's own down state, which a mouse press uses, stays untouched.
    if (m_pressedLook.isActive()) {
        option->state |= QStyle::State_Sunken;
        option->state &= ~QStyle::State_Raised;
    }
}

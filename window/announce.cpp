// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QWidget>

// Sends message as a Qt accessibility event; with an older Qt the body compiles to nothing.
void Announce([[maybe_unused]] QWidget *widget, [[maybe_unused]] const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Politeness is left at Qt's default, Polite.
    QAccessibleAnnouncementEvent event(widget, message);
    QAccessible::updateAccessibility(&event);
#endif
}

// SPDX-FileCopyrightText: 2027 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's browser platform passes no announcement on to the page, so the page has a live
// region of its own (in paaszondag.html), which screen readers read out when it changes.

#include "accessibility.h"

#include <QStringList>

#include <emscripten/val.h>

void Announce(QWidget *, const QString &message)
{
    using emscripten::val;
    const val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("announcements"));
    if (region.isNull())
        return;
    // New elements each time, so that the same sentence twice is read out twice; a line
    // each, so that the feast days are read as the lines they are.
    val lines = val::array();
    for (const QString &line : message.split(QLatin1Char('\n'))) {
        val paragraph = document.call<val>("createElement", std::string("p"));
        paragraph.set("textContent", line.toStdString());
        lines.call<void>("push", paragraph);
    }
    region["replaceChildren"].call<void>("apply", region, lines);
}

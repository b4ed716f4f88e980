// SPDX-FileCopyrightText: 2027 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's browser platform passes no announcement on to the page, so the page has a live
// region of its own (in paaszondag.html), which screen readers read out when it changes.

#include "accessibility.h"

#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

namespace {

emscripten::val Region()
{
    return emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("announcements"));
}

} // namespace

void Announce(QWidget *widget, const QString &message)
{
    if (Region().isNull())
        return;
    // The region's own text, lines and all: one change, from the live region itself, as Orca
    // drops changes of several elements that come close together. Emptied first and written
    // a moment later, so that the browser reports the whole text as new, not what differs
    // from the text before it; the same answer again gets a trailing space or loses it, as
    // older Orcas take an insertion equal to the one before for a duplicate.
    static QString last;
    static bool spaced = false;
    static unsigned written = 0;
    spaced = message == last && !spaced;
    last = message;
    const std::string text = (spaced ? message + QLatin1Char(' ') : message).toStdString();
    const unsigned turn = ++written;
    Region().set("textContent", std::string());
    // Only the latest of answers that come quickly.
    QTimer::singleShot(100, widget, [text, turn] {
        emscripten::val region = Region();
        if (turn == written && !region.isNull())
            region.set("textContent", text);
    });
}

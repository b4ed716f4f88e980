// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

// Qt's own texts that this window can show, in Dutch as the rest of the window is, whatever
// the locale: the entries of the year field's and the output area's context menus (the
// message boxes' one button, OK, is Dutch as it stands). Our own translation of just those,
// so that the program carries no licence but its own.
class TDutchQtTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

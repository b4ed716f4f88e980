// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// The output area: editable and wrapping, but a paste or drop fills it to 32,767 characters
// at most, as the year field is filled, and no further. Qt lays out one unbroken line in time
// that grows with the square of its length: a paste of a megabyte would take minutes, at
// this bound the window answers in a tenth of a second. Listings are not bounded.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxLength = 32767;

    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

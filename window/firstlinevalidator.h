// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

// Keeps the first line of what is pasted or dropped into a single-line field, as the
// desktop's own single-line fields do: "2024" copied with its line ending gives 2024, not a
// field that looks like 2024 and holds a line break. Everything else passes unchanged.
class TFirstLineValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

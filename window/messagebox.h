// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

// Shows a plain-text message with one OK button, modal to the whole application, and
// returns when it is closed.
void ShowMessageBox(QWidget *parent, const QString &caption, const QString &text,
                    QMessageBox::Icon icon = QMessageBox::NoIcon);

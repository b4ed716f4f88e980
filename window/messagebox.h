#pragma once

#include <QMessageBox>

// Shows a plain-text message with one OK button, modal to the whole application, and
// returns when it is closed.
void ShowMessageBox(QWidget *parent, const QString &caption, const QString &text,
                    QMessageBox::Icon icon = QMessageBox::NoIcon);

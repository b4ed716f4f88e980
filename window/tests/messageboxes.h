// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// What a modal message box showed before the test closed it with its OK button.
struct TBoxSeen
{
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QPointer<QWidget> owner;
};

// Watches for modal message boxes for as long as it lives. The first box a trigger given
// to Open opens is read and closed with OK; any other box is closed at once and fails the
// test, so that a wrongly bound action never leaves a test waiting on a box.
class TMessageBoxes
{
public:
    TMessageBoxes();

    // Runs trigger and returns what the box it opened showed, if it opened one.
    TBoxSeen Open(const std::function<void()> &trigger);

private:
    void Poll();

    QTimer m_poll;
    TBoxSeen *m_expected = nullptr;
};

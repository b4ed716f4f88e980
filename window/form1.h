// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <memory>

class QRadioButton;
namespace Ui {
class TForm1;
}

// Where a window's frame of that size goes on a screen's available area: at place, or, where
// that would put part of it off the area, moved just far enough to lie on it; a frame larger
// than the area keeps the area's top or left edge.
QPoint FitOnScreen(QPoint place, QSize frame, QRect available);

// The program's one window.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Start-up state, once all controls exist and before the window is shown.
    void FormCreate();
    // The Easter command: check the input and show the Easter sentence.
    void Button1Click();
    // Append the feast days of the last Easter Sunday.
    void Button2Click();
    // Show what the program does.
    void Image2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs handler on signal, with its failures shown by the application.
    template <class Sender, class Signal>
    void Bind(Sender *sender, Signal signal, void (TForm1::*handler)());

    // Selects and focuses the calendar step places after the focused one, round the group.
    void MoveInCalendarGroup(QRadioButton *from, int step);

    // place for the window's frame, moved onto the screen where it would not fit.
    QPoint OnTheScreen(QPoint place) const;

    std::unique_ptr<Ui::TForm1> ui;
};

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TImage;

class QRadioButton;

// What screen readers are told where Qt's own account falls short: the window is a frame,
// the bevel a panel, a picture that answers clicks offers them as a press action, and a
// radio button does not change while a modal box is open.
void InstallAccessibility();

// Tells a screen reader message, once, as a polite announcement on behalf of widget: the
// focus stays where it is and nothing on the screen changes. Qt announces from 6.8 on;
// before that, nothing is said. In the browser, the page's live region says it.
void Announce(QWidget *widget, const QString &message);

// A picture; one that answers clicks can be pressed, as a click presses it.
class TAccessibleImage : public QAccessibleWidget
{
public:
    explicit TAccessibleImage(TImage *image);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TImage *image() const;
};

// A radio button as Qt tells it, whose toggle action, as a click, does nothing while a modal
// box is open.
class TAccessibleRadioButton : public QAccessibleWidget
{
public:
    explicit TAccessibleRadioButton(QRadioButton *button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QRadioButton *button() const;
};

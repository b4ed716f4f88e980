// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TImage;

// What screen readers are told where Qt's own account falls short: the window is a frame,
// the bevel a panel, and a picture that answers clicks offers them as a press action.
void InstallAccessibility();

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

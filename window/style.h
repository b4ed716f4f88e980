// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The desktop's own style, with two changes this window needs: tooltips appear after the
// pointer rests for 500 ms, and the keyboard focus is marked in the control's own text
// colour, so that it shows on the navy calendar buttons as well as on grey ones.
class TStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int ToolTipWakeUpDelay = 500;

    // base: the style to change; none, the desktop's.
    explicit TStyle(QStyle *base = nullptr)
        : QProxyStyle(base)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

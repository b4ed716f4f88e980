#pragma once

#include <QProxyStyle>

// The desktop's own style, with tooltips that appear after the pointer rests for 500 ms.
class TToolTipStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int WakeUpDelay = 500;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};

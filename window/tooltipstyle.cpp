/*
 * Answers the tooltip wake-up hint with a fixed delay and leaves every other hint to the proxied
 * style.
 */
#include "tooltipstyle.h"

int TToolTipStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return WakeUpDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

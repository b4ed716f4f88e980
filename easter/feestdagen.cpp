#include "feestdagen.h"

QCalendar QtKalender(Kalender kalender)
{
    return QCalendar(kalender == Kalender::Juliaans ? QCalendar::System::Julian
                                                    : QCalendar::System::Gregorian);
}

QDate PaasQDate(TDateTime paasDatum, Kalender kalender)
{
    const TYmd d = DecodeDate(paasDatum);
    return QDate(d.year, d.month, d.day, QtKalender(kalender));
}

QStringList FeestdagRegels(TDateTime paasDatum, Kalender kalender, const TShortDateFormat &datum)
{
    const QDate pasen = PaasQDate(paasDatum, kalender);
    const QCalendar kal = QtKalender(kalender);
    QStringList regels{QString::fromUtf16(Scheidingslijn)};
    for (const TFeestdag &f : Feestdagen)
        regels << QString::fromUtf16(f.label) + datum.format(pasen.addDays(f.dagenNaPasen), kal);
    return regels;
}

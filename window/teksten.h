// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "invoer.h"

#include <QString>

// The texts the window shows from its code; the controls' own captions, tooltips and
// accessible names are in its layout, form1.ui. Their old spellings ("Sacrementsdag",
// "Klick", "Dit Programma berekend", "Pasen(zoals") are kept as the program's users know them.

inline const QString ErrorCaption = QStringLiteral("ERROR!");

// The message for what is wrong with the input.
inline QString Melding(TInvoerFout fout)
{
    switch (fout) {
    case TInvoerFout::GeenJaartal:
        return QStringLiteral("De invoer moet een jaartal zijn!");
    case TInvoerFout::BuitenBereik:
        return QStringLiteral("Over dit jaar kan geen voorspelling worden gemaakt!");
    case TInvoerFout::GeenKalender:
        return QStringLiteral("Kies een kalender!");
    }
    return {};
}

inline const QString InformatieTitel = QStringLiteral("Informatie over het programma");
inline const QString InformatieTekst = QStringLiteral(
    "De data van de feestdagen die samenhangen met Pasen(zoals Carnaval, Hemelvaart en Pinksteren) "
    "worden berekend volgens de kerkelijke (christelijke) kalender. Het is dus belangrijk om te weten "
    "wanneer het Pasen is en hoe die datum berekend wordt. Grof gezegd valt Pasen op de eerste zondag "
    "na de volle maan na het begin van de lente (21 maart), maar geheel nauwkeurig is die definitie "
    "niet. De christelijke kerk gebruikt (van oudsher) een iets ingewikkeldere methode. Dit Programma "
    "berekend paaszondag voor de juliaanse kalender door de formule van C.F.Gau\u00df, en voor de "
    "gregoriaanse kalender door de formule van Oudin.");

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dutchqttexts.h"

#include <string_view>

namespace {

struct TText
{
    std::string_view source;
    const char16_t *dutch;
};

// The fields' context menus: QLineEdit's and the text area's (QWidgetTextControl) have the
// same entries. The access keys are those of Windows' own Dutch menus.
constexpr TText ContextMenu[] = {
    {"&Undo", u"Ongedaan &maken"},
    {"&Redo", u"&Opnieuw"},
    {"Cu&t", u"K&nippen"},
    {"&Copy", u"&Kopiëren"},
    {"&Paste", u"&Plakken"},
    {"Delete", u"Verwijderen"},
    {"Select All", u"Alles selecteren"},
};

} // namespace

QString TDutchQtTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    const std::string_view from = context ? context : "";
    const std::string_view text = sourceText ? sourceText : "";
    if (from == "QLineEdit" || from == "QWidgetTextControl") {
        for (const TText &entry : ContextMenu)
            if (entry.source == text)
                return QString::fromUtf16(entry.dutch);
    }
    return {};
}

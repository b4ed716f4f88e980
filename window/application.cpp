// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility.h"
#include "caretblink.h"
#include "commandline.h"
#include "dutchqttexts.h"
#include "messagebox.h"
#include "platform.h"
#include "style.h"

#include <QFileInfo>

QString ApplicationTitle(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString EscapedForOneLine(const QString &value)
{
    QString escaped;
    for (const char32_t c : value.toUcs4()) {
        switch (c) {
        case U'\\': escaped += QLatin1String("\\\\"); continue;
        case U'\n': escaped += QLatin1String("\\n"); continue;
        case U'\r': escaped += QLatin1String("\\r"); continue;
        case U'\t': escaped += QLatin1String("\\t"); continue;
        case U'\x1b': escaped += QLatin1String("\\e"); continue;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            escaped += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
            break;
        default:
            escaped += QString::fromUcs4(&c, 1);
        }
    }
    return escaped;
}

QString QuotedForOneLine(const QString &value)
{
    return QLatin1Char('"') + EscapedForOneLine(value).replace(QLatin1Char('"'), QLatin1String("\\\"")) + QLatin1Char('"');
}

namespace {

int &Connecting(int &argc, char **argv)
{
    AnswerOurOptions(argc, argv);
    BeforeConnecting(argc, argv);
    return argc;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(Connecting(argc, argv), argv)
{
    AfterConnecting();
    RefuseUnknownOptions(argc, argv);
    // Lets the desktop match the window to its entry, and so to its icon.
    setDesktopFileName(QStringLiteral(PAASZONDAG_APP_ID));
    setStyle(new TStyle);
    installTranslator(new TDutchQtTexts(this));
    // Where MS Sans Serif is missing, a face with Arial's narrow widths keeps the captions
    // inside their fixed boxes; without one, fontconfig picks the desktop's sans-serif.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    new TCaretBlinkTimeout(TCaretBlinkTimeout::Default, this);
    InstallAccessibility();
    CloseWhenTheSessionEnds(this);
}

void TApplication::ShowException(const QString &message)
{
    ShowMessageBox(activeWindow(), ApplicationTitle(applicationFilePath()), ErrorBoxText(message),
                   QMessageBox::Critical);
}

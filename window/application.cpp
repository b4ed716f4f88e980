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
    setStyle(new TStyle(PlatformStyle()));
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

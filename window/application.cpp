// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility.h"
#include "caretblink.h"
#include "dutchqttexts.h"
#include "messagebox.h"
#include "shortdateformat.h"
#include "style.h"

#include <QFileInfo>
#include <QList>
#include <QSocketNotifier>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#ifdef Q_OS_WIN
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <private/qlocale_p.h>
#include <cwchar>
#include <windows.h>
#else
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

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

QString QuotedForOneLine(const QString &value)
{
    QString quoted = QStringLiteral("\"");
    for (const char32_t c : value.toUcs4()) {
        switch (c) {
        case U'"': quoted += QLatin1String("\\\""); continue;
        case U'\\': quoted += QLatin1String("\\\\"); continue;
        case U'\n': quoted += QLatin1String("\\n"); continue;
        case U'\r': quoted += QLatin1String("\\r"); continue;
        case U'\t': quoted += QLatin1String("\\t"); continue;
        case U'\x1b': quoted += QLatin1String("\\e"); continue;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            quoted += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                                : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
            break;
        default:
            quoted += QString::fromUcs4(&c, 1);
        }
    }
    return quoted + QLatin1Char('"');
}

namespace {

bool MessagesInDutch()
{
    return PosixLocale(PosixLocaleName("LC_MESSAGES")).language() == QLocale::Dutch;
}

// Answers --help and --version on standard output and ends the program, before anything
// reaches for the display. Qt's own options, and anything else, are left to Qt.
void AnswerOurOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return;
        if (argument == "--version") {
            std::fputs("paaszondag " PAASZONDAG_VERSION "\n"
                       "Copyright (C) 2026 The Paaszondag developers\n",
                       stdout);
            std::fputs(MessagesInDutch()
                           ? "Licentie GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                             "Dit is vrije software: u mag haar veranderen en verder geven.\n"
                             "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n"
                           : "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n",
                       stdout);
            std::exit(0);
        }
        if (argument == "--help") {
            std::fputs(MessagesInDutch()
                           ? "Gebruik: paaszondag [--help] [--version]\n"
                             "Opent een venster dat vertelt op welke datum paaszondag valt in een jaar van\n"
                             "0 tot 4000, in de gregoriaanse of de juliaanse kalender, met de feestdagen\n"
                             "die van Pasen afhangen.\n"
                             "\n"
                             "  --help     deze tekst tonen en stoppen\n"
                             "  --version  het versienummer tonen en stoppen\n"
                             "\n"
                             "De eigen opties van Qt, zoals -platform, gelden ook.\n"
                           : "Usage: paaszondag [--help] [--version]\n"
                             "Opens a window that tells on which date Easter Sunday falls in a year from\n"
                             "0 to 4000, in the Gregorian or the Julian calendar, with the feast days that\n"
                             "depend on Easter.\n"
                             "\n"
                             "  --help     show this text and stop\n"
                             "  --version  show the version number and stop\n"
                             "\n"
                             "Qt's own options, such as -platform, apply too.\n",
                       stdout);
            std::exit(0);
        }
    }
}

} // namespace

// Connecting to an X or Wayland display, and the Unix signals: Linux's alone. On Windows
// the window system is always there, and the session's end comes as a request to close.
#ifndef Q_OS_WIN

namespace {

// "NAME=value", or that NAME is not set.
QString Setting(const char *variable, bool dutch)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        return dutch ? QStringLiteral("%1 is niet gezet").arg(QLatin1String(variable))
                     : QStringLiteral("%1 is not set").arg(QLatin1String(variable));
    return QLatin1String(variable) + QLatin1Char('=') + QuotedForOneLine(value);
}

// The one line the program prints when there is no display (connectionFailed false) or it
// cannot reach the one the environment names; in Dutch when the messages locale is Dutch.
QString NoDisplayMessage(bool connectionFailed, bool noWaylandSupport = false)
{
    const bool dutch = MessagesInDutch();
    const QString settings = QStringList{Setting("DISPLAY", dutch), Setting("WAYLAND_DISPLAY", dutch),
                                         Setting("QT_QPA_PLATFORM", dutch)}
                                 .join(QStringLiteral(", "));
    if (!connectionFailed)
        return dutch ? QStringLiteral("paaszondag: geen beeldscherm om het venster op te tonen (%1)").arg(settings)
                     : QStringLiteral("paaszondag: no display to show the window on (%1)").arg(settings);
    const QString message = dutch ? QStringLiteral("paaszondag: kan het beeldscherm niet bereiken (%1)").arg(settings)
                                  : QStringLiteral("paaszondag: cannot reach the display (%1)").arg(settings);
    if (!noWaylandSupport)
        return message;
    return message + (dutch ? QStringLiteral("; Qt kan Wayland niet gebruiken zonder het pakket qt6-wayland")
                            : QStringLiteral("; Qt cannot use Wayland without the package qt6-wayland"));
}

// Qt's messages while it connects to the display are held back: when that fails, our one
// line says why instead; when it succeeds, they are passed on.
struct THeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<THeldMessage> heldMessages;
QtMessageHandler qtMessageHandler = nullptr;

// How long the display has to answer. One that takes the connection but never answers
// would otherwise keep us waiting for ever, without a word.
constexpr unsigned DisplayDeadlineSeconds = 5;

// Made before connecting: past the deadline, the alarm's handler may only write it out.
QByteArray noAnswerLine;

void OnDisplayDeadline(int)
{
    const char *next = noAnswerLine.constData();
    qsizetype left = noAnswerLine.size();
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, next, size_t(left));
        if (written <= 0)
            break;
        next += written;
        left -= written;
    }
    ::_exit(1);
}

[[noreturn]] void NoDisplay(bool connectionFailed)
{
    ::alarm(0);
    const bool noWaylandSupport = std::any_of(heldMessages.begin(), heldMessages.end(), [](const THeldMessage &m) {
        return m.text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland\""));
    });
    std::fprintf(stderr, "%s\n", qPrintable(NoDisplayMessage(connectionFailed, noWaylandSupport)));
    std::fflush(stderr);
    // Out at once: the application object is half made, nothing else needs ending.
    std::_Exit(1);
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        NoDisplay(true);
    heldMessages.append({type, QByteArray(context.category), text});
}

int &ConnectingToTheDisplay(int &argc, char **argv)
{
    AnswerOurOptions(argc, argv);
    // A write to an X server that has gone must fail as an error Qt reports, not kill us.
    std::signal(SIGPIPE, SIG_IGN);
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || std::any_of(argv + 1, argv + argc, [](std::string_view argument) {
               return argument == "-platform" || argument == "--platform";
           });
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        NoDisplay(false);
    qtMessageHandler = qInstallMessageHandler(HoldWhileConnecting);
    noAnswerLine = NoDisplayMessage(true).toLocal8Bit() + '\n';
    std::signal(SIGALRM, OnDisplayDeadline);
    ::alarm(DisplayDeadlineSeconds);
    return argc;
}

void ConnectedToTheDisplay()
{
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    qInstallMessageHandler(qtMessageHandler);
    for (const THeldMessage &m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (qtMessageHandler)
            qtMessageHandler(m.type, context, m.text);
    }
}

int terminateSignal[2] = {-1, -1};

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminateSignal[1], &byte, 1);
}

} // namespace

void TApplication::CloseWhenTheSessionEnds()
{
    // A signal handler may only write to a pipe; the event loop reads it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminateSignal) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminateSignal[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(terminateSignal[0], &byte, 1);
        closeAllWindows();
    });
    struct sigaction action{};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void TApplication::FollowTheRegionalSetting()
{
    // The environment's date locale does not change while the program runs.
}

#else

namespace {

int &ConnectingToTheDisplay(int &argc, char **argv)
{
    AnswerOurOptions(argc, argv);
    return argc;
}

void ConnectedToTheDisplay() {}

// Windows announces a changed regional setting to every top-level window as WM_SETTINGCHANGE
// with "intl". Qt 6.4 reads the setting once and passes no LocaleChange on: here a new
// system locale object makes it read the setting again, and the windows are told.
class TRegionalSettingFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam
            && std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0) {
            { const QSystemLocale readAgain; }
            for (QWidget *window : QApplication::topLevelWidgets()) {
                QEvent change(QEvent::LocaleChange);
                QCoreApplication::sendEvent(window, &change);
            }
        }
        return false;
    }
};

} // namespace

void TApplication::CloseWhenTheSessionEnds()
{
    // Windows asks before a log-off or shut-down; the window closes then, as by its close box.
    connect(this, &QGuiApplication::commitDataRequest, this, [] { closeAllWindows(); });
}

void TApplication::FollowTheRegionalSetting()
{
    static TRegionalSettingFilter filter;
    installNativeEventFilter(&filter);
}

#endif

TApplication::TApplication(int &argc, char **argv)
    : QApplication(ConnectingToTheDisplay(argc, argv), argv)
{
    ConnectedToTheDisplay();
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
    CloseWhenTheSessionEnds();
    FollowTheRegionalSetting();
}

void TApplication::ShowException(const QString &message)
{
    ShowMessageBox(activeWindow(), ApplicationTitle(applicationFilePath()), ErrorBoxText(message),
                   QMessageBox::Critical);
}

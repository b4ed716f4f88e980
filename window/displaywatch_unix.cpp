// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaywatch_unix.h"

#include "oneline.h"
#include "platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <pthread.h>
#include <unistd.h>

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

// The settings that choose the display, for the lines about it.
QString DisplaySettings(bool dutch)
{
    return QStringList{Setting("DISPLAY", dutch), Setting("WAYLAND_DISPLAY", dutch), Setting("QT_QPA_PLATFORM", dutch)}
        .join(QStringLiteral(", "));
}

// The one line the program prints when there is no display (connectionFailed false) or it
// cannot reach the one the environment names; in Dutch when the messages locale is Dutch.
QString NoDisplayMessage(bool connectionFailed, bool noWaylandSupport = false)
{
    const bool dutch = MessagesInDutch();
    const QString settings = DisplaySettings(dutch);
    if (!connectionFailed)
        return dutch ? QStringLiteral("paaszondag: geen beeldscherm om het venster op te tonen (%1)").arg(settings)
                     : QStringLiteral("paaszondag: no display to show the window on (%1)").arg(settings);
    const QString message = dutch ? QStringLiteral("paaszondag: kan het beeldscherm niet bereiken (%1)").arg(settings)
                                  : QStringLiteral("paaszondag: cannot reach the display (%1)").arg(settings);
    if (!noWaylandSupport)
        return message;
    return message
           + (dutch ? QStringLiteral("; Qt kan Wayland niet gebruiken zonder het pakket qt6-wayland")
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

// A display that answers, however slowly, is waited for: the main thread, connecting, then
// keeps waking up for its answers. One that takes the connection and then says nothing
// would keep us waiting for ever without a word, so after a few seconds of silence we say
// that we wait, and after a long one we give up. Over a link with a one-way delay of 200 ms
// the longest silence while Qt connects is about half a second.
constexpr auto NoticeAfter = std::chrono::seconds(5);
constexpr auto GiveUpAfter = std::chrono::seconds(30);

// Watches the main thread while it connects; made before connecting, ended once connected.
class TDisplayWatch
{
public:
    TDisplayWatch(QByteArray waiting, QByteArray givingUp)
        : m_clock(ThisThreadsClock())
        , m_waiting(std::move(waiting))
        , m_givingUp(std::move(givingUp))
        , m_thread([this] { Watch(); })
    {
    }

    ~TDisplayWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_connected = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    // The processor-time clock of the calling thread, which another thread can read; none
    // where there is no such clock.
    static std::optional<clockid_t> ThisThreadsClock()
    {
        clockid_t clock;
        if (::pthread_getcpuclockid(::pthread_self(), &clock) != 0)
            return std::nullopt;
        return clock;
    }

    // The main thread's processor time in nanoseconds, which grows each time it wakes up for
    // an answer; -1 where it cannot be read. From the kernel, not /proc, which may be hidden.
    long long Worked() const
    {
        timespec time{};
        if (!m_clock || ::clock_gettime(*m_clock, &time) != 0)
            return -1;
        return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
    }

    void Watch()
    {
        using Clock = std::chrono::steady_clock;
        long long seen = Worked();
        auto heard = Clock::now();
        bool noticed = false;
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_connected; })) {
            const long long now = Worked();
            // What cannot be read is never taken for silence.
            if (now < 0 || now != seen) {
                seen = now;
                heard = Clock::now();
                continue;
            }
            const auto silence = Clock::now() - heard;
            if (silence >= GiveUpAfter) {
                std::fputs(m_givingUp.constData(), stderr);
                std::fflush(stderr);
                ::_exit(1);
            }
            if (silence >= NoticeAfter && !noticed) {
                std::fputs(m_waiting.constData(), stderr);
                std::fflush(stderr);
                noticed = true;
            }
        }
    }

    std::optional<clockid_t> m_clock;
    QByteArray m_waiting;
    QByteArray m_givingUp;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_connected = false;
    std::thread m_thread;
};

std::optional<TDisplayWatch> displayWatch;

// The platform asked for, by -platform or QT_QPA_PLATFORM; empty where Qt chooses.
QString askedPlatform;

// Whether platform is one that shows windows on a display the environment names.
bool OnADisplay(const QString &platform)
{
    return platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))
           || platform.startsWith(QLatin1String("wayland"));
}

// Qt's own account of what went wrong, on one line: its messages while connecting, and
// fatal, without its advice to reinstall, which does not apply.
QString QtReason(const QString &fatal)
{
    QStringList texts;
    for (const THeldMessage &m : heldMessages)
        texts << m.text;
    texts << fatal;
    QStringList lines;
    for (const QString &text : texts) {
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("This application failed to start")))
                lines << line.trimmed();
        }
    }
    return EscapedForOneLine(lines.join(QLatin1String("; ")));
}

[[noreturn]] void SayAndEnd(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // Out at once: the application object is half made, nothing else needs ending.
    std::_Exit(1);
}

[[noreturn]] void NoDisplay()
{
    SayAndEnd(NoDisplayMessage(false));
}

// The platform did not come up: on a display platform, the display could not be reached.
// The line ends with Qt's reason, where it gave one.
[[noreturn]] void PlatformDown(const QString &platform, const QString &fatal)
{
    const bool dutch = MessagesInDutch();
    QString line;
    if (OnADisplay(platform)) {
        const bool noWaylandSupport = std::any_of(heldMessages.begin(), heldMessages.end(), [](const THeldMessage &m) {
            return m.text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland\""));
        });
        line = NoDisplayMessage(true, noWaylandSupport);
    } else {
        line = (dutch ? QStringLiteral("paaszondag: het platform %1 komt niet op")
                      : QStringLiteral("paaszondag: the platform %1 did not come up"))
                   .arg(QuotedForOneLine(platform));
    }
    const QString reason = QtReason(fatal);
    SayAndEnd(reason.isEmpty() ? line : line + QLatin1String("; Qt: ") + reason);
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        PlatformDown(askedPlatform, text);
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

void BeginDisplayWatch(int argc, char **argv)
{
    askedPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            askedPlatform = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (askedPlatform.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        NoDisplay();
    qtMessageHandler = qInstallMessageHandler(HoldWhileConnecting);
    const bool dutch = MessagesInDutch();
    const QString settings = DisplaySettings(dutch);
    displayWatch.emplace((dutch ? QStringLiteral("paaszondag: wacht nog op het beeldscherm (%1); Ctrl+C stopt")
                                : QStringLiteral("paaszondag: still waiting for the display (%1); Ctrl+C stops"))
                                 .arg(settings)
                                 .toLocal8Bit()
                             + '\n',
                         NoDisplayMessage(true).toLocal8Bit() + '\n');
}

void EndDisplayWatch()
{
    displayWatch.reset();
    // A platform can come up without a screen (linuxfb without a framebuffer, say); the
    // window would then fail where Qt aborts.
    if (!QGuiApplication::primaryScreen())
        PlatformDown(QGuiApplication::platformName(), {});
    qInstallMessageHandler(qtMessageHandler);
    for (const THeldMessage &m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (qtMessageHandler)
            qtMessageHandler(m.type, context, m.text);
    }
}

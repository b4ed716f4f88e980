// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "messageboxes.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDot)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/paaszondag", "paaszondag"},
        {"/opt/paas.app/PAASZONDAG.EXE", "Paaszondag"},
        {"Paas.Zondag.exe", "Paas"},
        {"relative/dir/MixedCase", "Mixedcase"},
        {"/usr/bin/.hidden", ""},
    };
    for (const auto &[path, title] : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)).toStdString(), title) << path;
}

TEST(ErrorBoxText, AddsAFullStopUnlessTheLastCharacterSortsBeforeOne)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Invalid argument to date encode", "Invalid argument to date encode."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(x)", "(x)"},
        {"a-", "a-"},
        {"1/2", "1/2."},
        {"", ""},
        {"caf\u00e9", "caf\u00e9."},
    };
    for (const auto &[message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)).toStdString(), shown) << message;
}

TEST(HandleExceptions, ShowsTheFailureAndReturns)
{
    TMessageBoxes boxes;
    const TBoxSeen box = boxes.Open([] { TApplication::HandleExceptions([] { throw std::runtime_error("Kapot"); }); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(box.text.toStdString(), "Kapot.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
}

#ifndef Q_OS_WIN
// Keeps the event loop from running for that long, then ends normally.
[[noreturn]] void BusyFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
    }
    std::exit(0);
}

// SIGTERM closes the window through the event loop; a loop that never gets to it, stuck on a
// display or busy, still ends a few seconds later, and at once at a second SIGTERM, as
// SIGTERM's own action ends a program.
TEST(SessionEnd, ABusyLoopStillEndsOnSigterm)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using namespace std::chrono_literals;
    EXPECT_EXIT((std::raise(SIGTERM), BusyFor(10s)), testing::KilledBySignal(SIGTERM), "");
    EXPECT_EXIT((std::raise(SIGTERM), std::raise(SIGTERM), BusyFor(2s)), testing::KilledBySignal(SIGTERM), "");
}
#endif

} // namespace

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"
#include "localeenvironment.h"
#include "platform.h"

#include <QtCore/qglobal.h>
#include <gtest/gtest.h>

namespace {

// Runs the program's two command-line passes over a table of argument lists and compares the exit
// code and both output texts with literal ones. Rows marked BeforeQt go to OurOptionsAnswered,
// which answers help and version requests and leaves the rest alone. Rows marked AfterQt go to
// UnknownOptionRefused, which counts on Qt having taken its own options and refuses what still
// looks like one. The other tests cover the column layout of an option list and, outside Windows,
// the choice of Dutch from the locale variables.
const std::string HelpEnglish = "Usage: paaszondag [--help] [--version]\n"
                                "Opens a window that tells on which date Easter Sunday falls in a year from\n"
                                "0 to 4000, in the Gregorian or the Julian calendar, with the feast days that\n"
                                "depend on Easter.\n"
                                "\n"
                                "  --help     show this text and stop\n"
                                "  --version  show the version number and stop\n"
                                "\n"
                                "Qt's own options, such as -platform, apply too.\n";
// The option names stay the same in Dutch, so the descriptions start in the same column as in the
// English text. Both texts are written out in full, so that a change in the program's wording or
// layout shows as a difference.
const std::string HelpDutch = "Gebruik: paaszondag [--help] [--version]\n"
                              "Opent een venster dat vertelt op welke datum paaszondag valt in een jaar van\n"
                              "0 tot 4000, in de gregoriaanse of de juliaanse kalender, met de feestdagen\n"
                              "die van Pasen afhangen.\n"
                              "\n"
                              "  --help     deze tekst tonen en stoppen\n"
                              "  --version  het versienummer tonen en stoppen\n"
                              "\n"
                              "De eigen opties van Qt, zoals -platform, gelden ook.\n";
// A line of source for each line printed.
// clang-format off
const std::string VersionEnglish = "paaszondag " PAASZONDAG_VERSION "\n"
                                   "Copyright (C) 2026 The Paaszondag developers\n"
                                   "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                   "This is free software: you are free to change and redistribute it.\n"
                                   "There is NO WARRANTY, to the extent permitted by law.\n"
                                   "\n"
                                   "Uses Qt " + std::string(qVersion()) + ": Copyright (C) The Qt Company Ltd. and other contributors,\n"
                                   "license LGPL-3.0-only <https://www.gnu.org/licenses/lgpl-3.0.html>.\n"
                                   "The licenses' texts are in " + std::string(WhereLicenceTextsAre(false)) + ".\n";
// PAASZONDAG_VERSION has to be a string literal, as it is joined to the literals beside it. The Qt
// version is that of the library loaded at run time and the licences' place depends on the
// platform, so both are asked for.
const std::string VersionDutch = "paaszondag " PAASZONDAG_VERSION "\n"
                                 "Copyright (C) 2026 The Paaszondag developers\n"
                                 "Licentie GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                 "Dit is vrije software: u mag haar veranderen en verder geven.\n"
                                 "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n"
                                 "\n"
                                 "Gebruikt Qt " + std::string(qVersion()) + ": Copyright (C) The Qt Company Ltd. en anderen,\n"
                                 "licentie LGPL-3.0-only <https://www.gnu.org/licenses/lgpl-3.0.html>.\n"
                                 "De teksten van de licenties staan in " + std::string(WhereLicenceTextsAre(true)) + ".\n";
// clang-format on

std::string Unknown(const std::string &quoted)
{
    // The option must come already quoted and escaped, since it goes in unchanged. This is the
    // English message; the Dutch one is written out in its row of the table.
    return "paaszondag: unknown option " + quoted + " (paaszondag --help lists the options)\n";
}

// Before connecting, or once Qt has taken its own options.
enum EPhase { BeforeQt, AfterQt };

// exitCode -1: nothing to answer, the window opens.
struct TCase
{
    EPhase phase;
    // Without the program's own name: the first element is already an argument.
    TArguments arguments;
    bool dutch;
    // 0 goes with an answer in out, 2 with a refusal in err.
    int exitCode;
    // Compared only when exitCode is not negative; the same holds for err.
    std::string out;
    std::string err;
    // Options written Windows' way too.
    bool slashes = false;
};

TEST(CommandLine, AnswersOrRefusesOrGoesOn)
{
    // The rows fix these rules: the first of two requests wins, so --version before --help gives
    // the version; a name must match in full, so --versio and --help=x get no answer; what follows
    // -- is no option; a lone - or / is none either; and the first unknown option is the one
    // named, -platformx and not --bar. The expected quotes are raw strings, so \e in them is a
    // backslash and a letter, as printed.
    const TCase cases[] = {
        {BeforeQt, {"--help"}, false, 0, HelpEnglish, ""},
        {BeforeQt, {"--help"}, true, 0, HelpDutch, ""},
        {BeforeQt, {"--version"}, false, 0, VersionEnglish, ""},
        {BeforeQt, {"--version"}, true, 0, VersionDutch, ""},
        // Answered before anything is refused: Qt has not yet taken its own options.
        {BeforeQt, {"--ignored", "-platform", "offscreen", "--version"}, false, 0, VersionEnglish, ""},
        {BeforeQt, {"--version", "--help"}, false, 0, VersionEnglish, ""},
        {BeforeQt, {"-platform", "offscreen", "-style", "fusion", "paasdatum.txt"}, false, -1, "", ""},
        {BeforeQt, {"--versio", "--help=x", "-v"}, false, -1, "", ""},
        {BeforeQt, {"--", "--help"}, false, -1, "", ""},
        {BeforeQt, {}, false, -1, "", ""},
        {AfterQt, {"--foo"}, false, 2, "", Unknown(R"("--foo")")},
        {AfterQt,
         {"--foo"},
         true,
         2,
         "",
         "paaszondag: onbekende optie \"--foo\" (paaszondag --help noemt de opties)\n"},
        {AfterQt, {"paasdatum.txt", "-", "-platformx", "--bar"}, false, 2, "", Unknown(R"("-platformx")")},
        {AfterQt, {"-\x1b[2J"}, false, 2, "", Unknown(R"("-\e[2J")")},
        {AfterQt, {"-say \"hi\"\n"}, false, 2, "", Unknown(R"("-say \"hi\"\n")")},
        {AfterQt, {"caf\u00e9", "-", ""}, false, -1, "", ""},
        {AfterQt, {"--", "--foo"}, false, -1, "", ""},
        {AfterQt, {"paasdatum.txt", "--", "-v"}, false, -1, "", ""},
        {BeforeQt, {"/?"}, false, 0, HelpEnglish, "", true},
        {BeforeQt, {"/?"}, true, 0, HelpDutch, "", true},
        {BeforeQt, {"/?"}, false, -1, "", ""},
        {BeforeQt, {"--", "/?"}, false, -1, "", "", true},
        {AfterQt, {"/help"}, false, 2, "", Unknown(R"("/help")"), true},
        {AfterQt, {"/"}, false, -1, "", "", true},
        {AfterQt, {"/help"}, false, -1, "", ""},
    };
    for (const TCase &c : cases) {
        // Describes the row in failure messages. Brackets around each argument make an empty one,
        // or one with blanks, visible.
        std::string shown = c.phase == BeforeQt ? "before Qt:" : "after Qt:";
        for (const std::string_view argument : c.arguments)
            shown += " [" + std::string(argument) + "]";
        shown += c.dutch ? " in Dutch" : " in English";
        shown += c.slashes ? ", with slashes" : "";
        const std::optional<TCommandLineAnswer> answer = c.phase == BeforeQt
                                                             ? OurOptionsAnswered(c.arguments, c.dutch, c.slashes)
                                                             : UnknownOptionRefused(c.arguments, c.dutch, c.slashes);
        // Nothing to answer means no answer object at all, which differs from an answer with empty
        // texts.
        if (c.exitCode < 0) {
            EXPECT_FALSE(answer) << shown;
            continue;
        }
        // ASSERT leaves the test here, because the lines below dereference the answer.
        ASSERT_TRUE(answer) << shown;
        EXPECT_EQ(answer->exitCode, c.exitCode) << shown;
        EXPECT_EQ(answer->out, c.out) << shown;
        EXPECT_EQ(answer->err, c.err) << shown;
    }
}

TEST(OptionListing, PutsTheTextsInAColumnAfterTheLongestName)
{
    // The longest name has 22 characters, so with an indent of 2 and a gap of 2 the texts start
    // after 26; -x is followed by 22 spaces to get there.
    EXPECT_EQ(OptionListing({{"--a-rather-long-option", "one"}, {"-x", "two"}}), "  --a-rather-long-option  one\n"
                                                                                 "  -x                      two\n");
    // No options give no text, not even a line end.
    EXPECT_EQ(OptionListing({}), "");
}

#ifndef Q_OS_WIN
TEST(MessagesInDutch, FollowsTheMessagesLocaleNotTheTimeLocale)
{
    // Hides the TCase of the command-line table inside this test.
    struct TCase
    {
        std::array<const char *, 4> environment; // LC_ALL, LC_TIME, LC_MESSAGES, LANG
        bool dutch;
    };
    // LC_TIME has the opposite language of the expected answer in every row, so reading it by
    // mistake fails each of them. The last two rows do the same for LC_ALL: it decides against all
    // three other variables.
    const TCase cases[] = {
        {{nullptr, "en_US.UTF-8", "nl_NL.UTF-8", "en_US.UTF-8"}, true},
        {{nullptr, "nl_NL.UTF-8", "en_US.UTF-8", "nl_NL.UTF-8"}, false},
        {{nullptr, "nl_BE.UTF-8", "C.UTF-8", nullptr}, false},
        {{nullptr, "en_US.UTF-8", nullptr, "nl_BE.UTF-8"}, true},
        {{"nl_NL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, true},
        {{"C.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8"}, false},
    };
    for (const TCase &c : cases) {
        // Named, so that it exists until the end of the row, while MessagesInDutch reads the
        // environment.
        const TLocaleEnvironment environment(c.environment);
        EXPECT_EQ(MessagesInDutch(), c.dutch) << environment.Shown();
    }
}
#endif

} // namespace

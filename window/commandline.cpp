// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "oneline.h"
#include "platform.h"

#include <QtCore/qglobal.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Answers the command line in two passes, each of which either ends the program or returns having
// written nothing. OurOptionsAnswered and UnknownOptionRefused only decide: they turn arguments
// into an optional answer and write nothing themselves. AnswerOurOptions and RefuseUnknownOptions
// hand such a decision to AnswerIfAny, which passes the result to Answer to be written. The pass
// for our own options has to come first, since the refusing pass does not look at the Options
// table and would refuse --help as well.
std::string Help(bool dutch);
std::string Version(bool dutch);

// The program's own options: what each prints, Dutch or English, and what --help says of it.
struct TOption
{
    // Compared whole with an argument, so "--help=x" does not match "--help".
    std::string_view name;
    std::string (*answer)(bool dutch);
    const char *dutch;
    const char *english;
};
// The usage line, the listing and the matching all read this table, so a new row reaches all
// three. Help reads the table and the table points to Help, hence the declarations ahead of it.
constexpr TOption Options[] = {
    {"--help", Help, "deze tekst tonen en stoppen", "show this text and stop"},
    {"--version", Version, "het versienummer tonen en stoppen", "show the version number and stop"},
};

std::string Help(bool dutch)
{
    // Grows to "Usage: paaszondag [--help] [--version]", in table order.
    std::string usage = dutch ? "Gebruik: paaszondag" : "Usage: paaszondag";
    std::vector<std::pair<std::string_view, std::string_view>> listed;
    for (const TOption &option : Options) {
        usage += " [" + std::string(option.name) + "]";
        listed.emplace_back(option.name, dutch ? option.dutch : option.english);
    }
    return usage + "\n"
           + (dutch ? "Opent een venster dat vertelt op welke datum paaszondag valt in een jaar van\n"
                      "0 tot 4000, in de gregoriaanse of de juliaanse kalender, met de feestdagen\n"
                      "die van Pasen afhangen.\n"
                    : "Opens a window that tells on which date Easter Sunday falls in a year from\n"
                      "0 to 4000, in the Gregorian or the Julian calendar, with the feast days that\n"
                      "depend on Easter.\n")
           + "\n" + OptionListing(listed) + "\n"
           + (dutch ? "De eigen opties van Qt, zoals -platform, gelden ook.\n"
                    : "Qt's own options, such as -platform, apply too.\n");
}

// Qt's notice stands beside ours, as the LGPL asks of a program that shows its own.
std::string Version(bool dutch)
{
    // The version of the Qt library that is running, which can differ from the one compiled
    // against. As a std::string it also lets the literals around it be joined with +.
    const std::string qt = qVersion();
    // A line of source for each line printed.
    // clang-format off
    return std::string("paaszondag " PAASZONDAG_VERSION "\n"
                       "Copyright (C) 2026 The Paaszondag developers\n")
           + (dutch ? "Licentie GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                      "Dit is vrije software: u mag haar veranderen en verder geven.\n"
                      "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n"
                      "\n"
                      "Gebruikt Qt " + qt + ": Copyright (C) The Qt Company Ltd. en anderen,\n"
                      "licentie LGPL-3.0-only <https://www.gnu.org/licenses/lgpl-3.0.html>.\n"
                      "De teksten van de licenties staan in "
                    : "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                      "This is free software: you are free to change and redistribute it.\n"
                      "There is NO WARRANTY, to the extent permitted by law.\n"
                      "\n"
                      "Uses Qt " + qt + ": Copyright (C) The Qt Company Ltd. and other contributors,\n"
                      "license LGPL-3.0-only <https://www.gnu.org/licenses/lgpl-3.0.html>.\n"
                      "The licenses' texts are in ")
           + WhereLicenceTextsAre(dutch) + ".\n";
    // clang-format on
}

TArguments Arguments(int argc, char **argv)
{
    // The views point into argv without copying, so argv has to outlive them. With argc 0 or 1
    // there is nothing after the name and the list is empty.
    return argc > 1 ? TArguments(argv + 1, argv + argc) : TArguments();
}

// Writes the answer, if any, and ends the program with its exit code.
void Answer(const std::optional<TCommandLineAnswer> &answer, bool dutch)
{
    if (!answer)
        return;
    if (!answer->out.empty()) {
        // This may be another stream than stdout, so the flush and the error check below use
        // output.
        std::FILE *output = WhereToWrite(stdout);
        std::fputs(answer->out.c_str(), output);
        // What could not be written is an error, as a full disk or a closed pipe.
        if (std::fflush(output) != 0 || std::ferror(output)) {
            // Kept before WhereToWrite and fprintf run, as either may change errno.
            const int error = errno;
            std::fprintf(WhereToWrite(stderr), "paaszondag: %s: %s\n", dutch ? "kan niet schrijven" : "write error",
                         std::strerror(error));
            std::exit(1);
        }
    }
    if (!answer->err.empty())
        std::fputs(answer->err.c_str(), WhereToWrite(stderr));
    // exit also flushes the open streams, including one that WhereToWrite opened for the error
    // text.
    std::exit(answer->exitCode);
}

// Writes what decide(dutch) answers, if anything, and ends the program. The messages language
// is looked up only when there is something to say, not at every start.
template <class Decide>
void AnswerIfAny(Decide decide)
{
    // The English text made here is thrown away; only whether there is an answer counts. So decide
    // must not let that depend on the language.
    if (!decide(false))
        return;
    const bool dutch = MessagesInDutch();
    Answer(decide(dutch), dutch);
}

} // namespace

std::string OptionListing(const std::vector<std::pair<std::string_view, std::string_view>> &options)
{
    std::size_t longest = 0;
    for (const auto &[name, text] : options)
        longest = std::max(longest, name.size());
    std::string listing;
    // With "--version" (9) the longest, "--help" (6) gets 9 + 2 - 6 = 5 spaces and "--version"
    // gets 2. The sum comes before the subtraction and longest is at least each size, so the
    // unsigned result cannot wrap.
    for (const auto &[name, text] : options)
        listing += "  " + std::string(name) + std::string(longest + 2 - name.size(), ' ') + std::string(text) + "\n";
    return listing;
}

std::optional<TCommandLineAnswer> OurOptionsAnswered(const TArguments &arguments, bool dutch, bool slashes)
{
    // The first match wins: "--version --help" prints the version.
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            break;
        // Not a row of the table, so --help does not list it.
        if (slashes && argument == "/?")
            return TCommandLineAnswer{0, Help(dutch), {}};
        for (const TOption &option : Options) {
            if (argument == option.name)
                return TCommandLineAnswer{0, option.answer(dutch), {}};
        }
    }
    return std::nullopt;
}

std::optional<TCommandLineAnswer> UnknownOptionRefused(const TArguments &arguments, bool dutch, bool slashes)
{
    for (const std::string_view argument : arguments) {
        // A lone "-" or "/" is no option, and the size test also keeps argument[0] from being read
        // in an empty argument. With slashes, a path such as "/tmp/x" counts as an option.
        if (argument == "--")
            break;
        // Anything else, a file name say, is left alone, as ever.
        if (argument.size() < 2 || !(argument[0] == '-' || (slashes && argument[0] == '/')))
            continue;
        const QString option =
            QuotedForOneLine(QString::fromLocal8Bit(QByteArrayView(argument.data(), argument.size())));
        const QString line =
            dutch ? QStringLiteral("paaszondag: onbekende optie %1 (paaszondag --help noemt de opties)").arg(option)
                  : QStringLiteral("paaszondag: unknown option %1 (paaszondag --help lists the options)").arg(option);
        // Only the first unknown option is named. The line goes back to the local 8-bit encoding
        // because it is written as plain bytes.
        return TCommandLineAnswer{2, {}, line.toLocal8Bit().toStdString() + "\n"};
    }
    return std::nullopt;
}

void AnswerOurOptions(int argc, char **argv)
{
    const TArguments arguments = Arguments(argc, argv);
    AnswerIfAny([&](bool dutch) { return OurOptionsAnswered(arguments, dutch, OptionsMayStartWithSlash()); });
}

void RefuseUnknownOptions(int argc, char **argv)
{
    // Read afresh from argc and argv, so that options Qt has removed by now are no longer seen.
    const TArguments arguments = Arguments(argc, argv);
    AnswerIfAny([&](bool dutch) { return UnknownOptionRefused(arguments, dutch, OptionsMayStartWithSlash()); });
}

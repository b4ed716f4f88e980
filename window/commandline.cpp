// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "oneline.h"
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string Help(bool dutch);
std::string Version(bool dutch);

// The program's own options: what each prints, Dutch or English, and what --help says of it.
struct TOption
{
    std::string_view name;
    std::string (*answer)(bool dutch);
    const char *dutch;
    const char *english;
};
constexpr TOption Options[] = {
    {"--help", Help, "deze tekst tonen en stoppen", "show this text and stop"},
    {"--version", Version, "het versienummer tonen en stoppen", "show the version number and stop"},
};

std::string Help(bool dutch)
{
    std::string usage = dutch ? "Gebruik: paaszondag" : "Usage: paaszondag";
    std::string list;
    for (const TOption &option : Options) {
        usage += " [" + std::string(option.name) + "]";
        list += "  " + std::string(option.name) + std::string(11 - option.name.size(), ' ')
                + (dutch ? option.dutch : option.english) + "\n";
    }
    return usage + "\n"
           + (dutch ? "Opent een venster dat vertelt op welke datum paaszondag valt in een jaar van\n"
                      "0 tot 4000, in de gregoriaanse of de juliaanse kalender, met de feestdagen\n"
                      "die van Pasen afhangen.\n"
                    : "Opens a window that tells on which date Easter Sunday falls in a year from\n"
                      "0 to 4000, in the Gregorian or the Julian calendar, with the feast days that\n"
                      "depend on Easter.\n")
           + "\n" + list + "\n"
           + (dutch ? "De eigen opties van Qt, zoals -platform, gelden ook.\n"
                    : "Qt's own options, such as -platform, apply too.\n");
}

std::string Version(bool dutch)
{
    return std::string("paaszondag " PAASZONDAG_VERSION "\n"
                       "Copyright (C) 2026 The Paaszondag developers\n")
           + (dutch ? "Licentie GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                      "Dit is vrije software: u mag haar veranderen en verder geven.\n"
                      "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n"
                    : "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                      "This is free software: you are free to change and redistribute it.\n"
                      "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace

void AnswerOurOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return;
        for (const TOption &option : Options) {
            if (argument == option.name) {
                const bool dutch = MessagesInDutch();
                std::FILE *output = WhereToWrite(stdout);
                std::fputs(option.answer(dutch).c_str(), output);
                // What could not be written is an error, as a full disk or a closed pipe.
                if (std::fflush(output) != 0 || std::ferror(output)) {
                    const int error = errno;
                    std::fprintf(WhereToWrite(stderr), "paaszondag: %s: %s\n", dutch ? "kan niet schrijven" : "write error",
                                 std::strerror(error));
                    std::exit(1);
                }
                std::exit(0);
            }
        }
    }
}

void RefuseUnknownOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return;
        // Anything else, a file name say, is left alone, as ever.
        if (argument.size() < 2 || argument[0] != '-')
            continue;
        const bool dutch = MessagesInDutch();
        const QString option = QuotedForOneLine(QString::fromLocal8Bit(argv[i]));
        std::fprintf(WhereToWrite(stderr), "%s\n",
                     qPrintable(dutch ? QStringLiteral("paaszondag: onbekende optie %1 (paaszondag --help noemt de opties)").arg(option)
                                      : QStringLiteral("paaszondag: unknown option %1 (paaszondag --help lists the options)").arg(option)));
        std::exit(2);
    }
}

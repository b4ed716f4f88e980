// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the command line ends the program with: an exit code, and what goes to stdout and to
// stderr before it.
struct TCommandLineAnswer
{
    int exitCode = 0;
    std::string out;
    std::string err;
};

// The arguments after the program's name.
using TArguments = std::vector<std::string_view>;

// Before anything reaches for the display: --help and --version are answered on stdout with
// exit code 0, and with slashes (Windows' own way) "/?" as --help. Qt's own options, and
// anything else, are left to Qt: nothing to answer.
std::optional<TCommandLineAnswer> OurOptionsAnswered(const TArguments &arguments, bool dutch, bool slashes);

// Once Qt has taken its own options from the arguments: any other option, an argument that
// starts with "-" (or with slashes, "/") before any "--", is refused in one line on stderr
// that points to --help, with exit code 2. Nothing to answer when there is none.
std::optional<TCommandLineAnswer> UnknownOptionRefused(const TArguments &arguments, bool dutch, bool slashes);

// The options as --help lists them, a line each: the name, and its text in a column two
// spaces after the longest name.
std::string OptionListing(const std::vector<std::pair<std::string_view, std::string_view>> &options);

// What the two above decide, written out: the program ends when there is an answer. A failed
// write to stdout ends it with exit code 1 and a line on stderr that says why.
void AnswerOurOptions(int argc, char **argv);
void RefuseUnknownOptions(int argc, char **argv);

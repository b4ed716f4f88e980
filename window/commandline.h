// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers --help and --version on standard output and ends the program, before anything
// reaches for the display. Qt's own options, and anything else, are left to Qt.
void AnswerOurOptions(int argc, char **argv);

// Once Qt has taken its own options from the arguments: any other option, an argument that
// starts with "-" before any "--", is refused in one line on stderr that points to --help,
// and the program ends with exit code 2.
void RefuseUnknownOptions(int argc, char **argv);

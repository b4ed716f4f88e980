// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What starting and ending take on each window system: application_unix.cpp,
// application_win.cpp and application_wasm.cpp (the browser) each define these, and the
// build picks one.

#include <cstdio>

class QApplication;
class QStyle;

// Whether the program's messages are Dutch. On Windows: the user's display language is.
// Elsewhere: the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is a Dutch one.
bool MessagesInDutch();

// The style the window is drawn in; none: the desktop's own.
QStyle *PlatformStyle();

// Where the licences' texts are, for --version, as the end of the sentence that begins "The
// licenses' texts are in" (Dutch: "De teksten van de licenties staan in"), broken into lines
// where it would not fit in 80 columns.
const char *WhereLicenceTextsAre(bool dutch);

// Whether an option may also start with "/", as Windows programs' options do, "/?" for help.
bool OptionsMayStartWithSlash();

// Where a message of the program's own meant for stream (stdout or stderr) is written. On
// Windows a program with a window starts without either: when it was started from a console
// window, a stream that is not redirected is that console.
std::FILE *WhereToWrite(std::FILE *stream);

// Before the application object connects to the window system. On Linux: when there is no
// display to reach, says so in one line and ends the program with exit code 1.
void BeforeConnecting(int argc, char **argv);

// Once the application object has connected.
void AfterConnecting();

// Closes every window, as its close box does, when the session ends the program.
void CloseWhenTheSessionEnds(QApplication *application);

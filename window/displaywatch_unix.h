// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watching the application object connect to an X or Wayland display. Where there is no
// display, it cannot be reached or it stays silent too long, the program says so in one line
// and ends with exit code 1; Qt's messages meanwhile are held back, and passed on once
// connected.

// Before connecting, with the command line as the application object gets it.
void BeginDisplayWatch(int argc, char **argv);

// Once connected.
void EndDisplayWatch();

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the window system is always there, and at a log-off or shut-down the process
// is ended at once: there is nothing to connect to, wait for or close.

#include "platform.h"

void BeforeConnecting(int, char **) {}

void AfterConnecting() {}

void CloseWhenTheSessionEnds(QApplication *) {}

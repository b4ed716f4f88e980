// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main.cpp starts it, ending the moment it first idles with its window drawn.

#include "application.h"
#include "exit_when_idle.h"
#include "form1.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    ExitWhenIdle(&Form1);
    return application.exec();
}

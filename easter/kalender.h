// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calendar a year is reckoned in.
enum class Kalender { Gregoriaans, Juliaans };

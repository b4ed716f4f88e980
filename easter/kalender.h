#pragma once

// The calendar a year is reckoned in.
enum class Kalender { Gregoriaans, Juliaans };

// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up floor: the program's window with its ten controls, their fonts, sizes and
// colours, built in plain Qt code with no pictures, icon or layout file. No Qt Widgets
// program that shows this window can start with less.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#ifdef EXIT_WHEN_IDLE
#include "exit_when_idle.h"
#endif

namespace {

// Builds the whole window in one pass of main, with small helpers for the fonts, the placing of
// controls and the colours. Each control is a child of the window, which owns and deletes it.
// Creation order matters: later siblings lie above earlier ones, so Image1, which nearly fills the
// window, comes first.
QFont Font(int points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(points);
    return font;
}

// T needs a constructor taking the parent widget. The rectangle is left, top, width and height
// within the parent.
template <class T>
T *Place(QWidget *parent, const char *name, QRect geometry)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

void SilverOnNavy(QWidget *w)
{
    QPalette palette = w->palette();
    // All three groups are set so that the colours stay when the window loses focus or the control
    // is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Window, QColor(0, 0, 128));
        palette.setColor(group, QPalette::Button, QColor(0, 0, 128));
    }
    w->setPalette(palette);
    // A child widget is otherwise see-through, and the navy would not be painted.
    w->setAutoFillBackground(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QWidget window;
    window.setWindowTitle(QStringLiteral("Morvaldi"));
    // Controls inherit this font unless they set their own, as Label1 and Edit1 do.
    window.setFont(Font(8));
    window.resize(399, 318);
    window.move(370, 177);

    Place<QLabel>(&window, "Image1", {0, 0, 397, 316});
    auto *bevel = Place<QFrame>(&window, "Bevel1", {8, 8, 377, 73});
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *label = Place<QLabel>(&window, "Label1", {16, 16, 67, 16});
    label->setText(QStringLiteral("Jaar: 'JJJJ'"));
    label->setFont(Font(10));
    SilverOnNavy(label);
    // Replaces the 67 by 16 given above with the size the text needs, so it must follow the text
    // and font; the position stays.
    label->adjustSize();
    Place<QLabel>(&window, "Image2", {8, 280, 33, 33});
    auto *edit = Place<QLineEdit>(&window, "Edit1", {16, 32, 97, 32});
    edit->setFont(Font(14));
    auto *gregorian = Place<QRadioButton>(&window, "Gregoriaans", {144, 24, 137, 17});
    gregorian->setText(QStringLiteral("Gregoriaanse kalender"));
    SilverOnNavy(gregorian);
    auto *julian = Place<QRadioButton>(&window, "Juliaans", {144, 48, 113, 17});
    julian->setText(QStringLiteral("Juliaanse kalender"));
    SilverOnNavy(julian);
    Place<QPushButton>(&window, "Button1", {8, 88, 131, 25})->setText(QStringLiteral("&Berekenen paaszondag"));
    auto *memo = Place<QPlainTextEdit>(&window, "Memo1", {40, 144, 281, 121});
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place<QPushButton>(&window, "Button2", {168, 88, 193, 25})
        ->setText(QStringLiteral("&Aan pasen gerelateerde feestdagen"));
    // Radio buttons with the same parent exclude each other, so this leaves Juliaans unchecked.
    gregorian->setChecked(true);
    edit->setFocus();

    window.show();
#ifdef EXIT_WHEN_IDLE
    ExitWhenIdle(&window);
#endif
    return application.exec();
}

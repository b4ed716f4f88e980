// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "image.h"

#include <QApplication>
#include <QFrame>
#include <QRadioButton>
#include <QWidget>

namespace {

QAccessibleInterface *AccessibleFor(const QString &, QObject *object)
{
    // The program's window, known by its class's name: its own file includes this one.
    if (object->inherits("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (auto *image = qobject_cast<TImage *>(object))
        return new TAccessibleImage(image);
    if (auto *button = qobject_cast<QRadioButton *>(object))
        return new TAccessibleRadioButton(button);
    // Qt calls a bare frame a border, which screen readers name a frame, as they do windows.
    if (object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QFrame *>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(AccessibleFor);
}

TAccessibleImage::TAccessibleImage(TImage *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

TImage *TAccessibleImage::image() const
{
    return static_cast<TImage *>(widget());
}

QStringList TAccessibleImage::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (image()->AnswersClicks() && image()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void TAccessibleImage::doAction(const QString &actionName)
{
    if (actionName != pressAction())
        return QAccessibleWidget::doAction(actionName);
    // A click, later, from the event loop: the box it may open must not hold up the screen
    // reader's call. What the click runs is the window's business, a modal box included.
    if (image()->isEnabled())
        QMetaObject::invokeMethod(image(), &TImage::clicked, Qt::QueuedConnection);
}

TAccessibleRadioButton::TAccessibleRadioButton(QRadioButton *button)
    : QAccessibleWidget(button, QAccessible::RadioButton)
{
}

QRadioButton *TAccessibleRadioButton::button() const
{
    return static_cast<QRadioButton *>(widget());
}

QAccessible::State TAccessibleRadioButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // As Qt tells its own radio buttons; Windows' UI Automation offers a toggle for checkable.
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QStringList TAccessibleRadioButton::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void TAccessibleRadioButton::doAction(const QString &actionName)
{
    if (actionName != toggleAction())
        return QAccessibleWidget::doAction(actionName);
    if (button()->isEnabled() && !QApplication::activeModalWidget())
        button()->toggle();
}

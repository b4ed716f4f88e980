// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "image.h"

#include <QApplication>
#include <QFrame>
#include <QRadioButton>

namespace {

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("TImage"))
        return new TAccessibleImage(static_cast<TImage *>(object));
    if (className == QLatin1String("QRadioButton"))
        return new TAccessibleRadioButton(static_cast<QRadioButton *>(object));
    // Qt calls a bare frame a border, which screen readers name a frame, as they do windows.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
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

QString TAccessibleRadioButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QString(button()->text()).remove(QLatin1Char('&'));
    return QAccessibleWidget::text(t);
}

QAccessible::State TAccessibleRadioButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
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

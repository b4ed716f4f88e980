// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "yearedit.h"

#include <QAction>
#include <QChildEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QValidator>

#include <algorithm>
#include <utility>

bool IsLineBreak(QChar c) noexcept
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
        return true;
    default:
        return false;
    }
}

// Refuses a text with a line break, so that Qt takes back the insertion that made it and
// keeps its undo history; during the user's action, notes the text up to the break.
class TYearEdit::TFirstLine : public QValidator
{
public:
    explicit TFirstLine(TYearEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &) const override
    {
        const auto first = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
        if (first == input.cend())
            return Acceptable;
        if (m_edit->m_userAction)
            m_edit->m_upToTheBreak = input.left(first - input.cbegin());
        return Invalid;
    }

private:
    TYearEdit *m_edit;
};

TYearEdit::TYearEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new TFirstLine(this));
}

template <class Action>
auto TYearEdit::UserAction(Action &&action)
{
    if (m_userAction)
        return action();
    m_userAction = true;
    const auto result = action();
    m_userAction = false;
    if (!m_upToTheBreak.isNull()) {
        // Qt has put back the text and selection the insertion started from; the same
        // insertion, cut at its first line break, replaces that selection.
        const QString upToTheBreak = std::exchange(m_upToTheBreak, QString());
        insert(upToTheBreak.mid(hasSelectedText() ? selectionStart() : cursorPosition()));
    }
    return result;
}

void TYearEdit::paste()
{
    UserAction([this] { return QLineEdit::paste(), true; });
}

bool TYearEdit::event(QEvent *event)
{
    // The standard context menu is made as a child of the field; its actions are watched for
    // as they are added.
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
    // A drop is cut before Qt sees it, so that Qt's own drop, which marks its place in the
    // undo history by moving the cursor there, inserts the first line alone.
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString text = drop->mimeData()->text();
        const auto first = std::find_if(text.cbegin(), text.cend(), IsLineBreak);
        if (first != text.cend()) {
            QMimeData firstLine;
            firstLine.setText(text.left(first - text.cbegin()));
            QDropEvent cut(drop->position(), drop->possibleActions(), &firstLine, drop->buttons(), drop->modifiers());
            cut.setDropAction(drop->dropAction());
            const bool handled = QLineEdit::event(&cut);
            drop->setDropAction(cut.dropAction());
            drop->setAccepted(cut.isAccepted());
            return handled;
        }
    }
    // Paste by key or middle button, and input methods, come as events.
    return UserAction([&] { return QLineEdit::event(event); });
}

bool TYearEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Qt 6.8's standard context menu connects its Paste to QLineEdit::paste itself, past this
    // class's; by the time the next action is added, Paste is connected, and is connected here
    // instead.
    if (event->type() == QEvent::ActionAdded) {
        auto *action = watched->findChild<QAction *>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly);
        if (action && disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &TYearEdit::paste);
    }
    return QLineEdit::eventFilter(watched, event);
}

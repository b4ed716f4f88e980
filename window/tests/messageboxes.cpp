// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

TMessageBoxes::TMessageBoxes()
{
    m_poll.setInterval(5);
    // The timer also fires inside the nested event loop of a modal box, which is how a box can be
    // read and closed while the code that opened it is still waiting.
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
    m_poll.start();
}

TBoxSeen TMessageBoxes::Open(const std::function<void()> &trigger)
{
    TBoxSeen seen;
    // Poll writes through this pointer into a local, so it must be cleared before Open returns;
    // from then on a box counts as unexpected.
    m_expected = &seen;
    trigger();
    m_expected = nullptr;
    // A window manager hands activation back to the window the box covered; the offscreen
    // platform has none, so the test does it.
    if (seen.owner) {
        seen.owner->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(seen.owner));
    }
    return seen;
}

void TMessageBoxes::Poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box that is not yet visible is left for a later tick.
    if (!box || !box->isVisible())
        return;
    // A second box during the same trigger is unexpected too, so it can't overwrite what was read
    // from the first.
    if (!m_expected || m_expected->shown) {
        ADD_FAILURE() << "an unexpected message box \"" << box->windowTitle().toStdString()
                      << "\": " << box->text().toStdString();
        QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        box->done(QMessageBox::Ok);
        if (owner)
            owner->activateWindow();
        return;
    }
    TBoxSeen &seen = *m_expected;
    seen.shown = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    // The mnemonic mark is dropped, so "&OK" is recorded as "OK".
    for (QAbstractButton *b : box->buttons())
        seen.buttons << b->text().remove(QLatin1Char('&'));
    // The click comes last because it closes the box, and everything to be recorded must have been
    // read by then.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

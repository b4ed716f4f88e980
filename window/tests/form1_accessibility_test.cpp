// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told, and what it can do.

#include "form1test.h"

#include <QAccessible>
#include <QDialog>
#include <QScopeGuard>

#include <vector>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// What the window asks screen readers to announce, while a test listens.
std::vector<QString> announced;

void RecordAnnouncement(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Announcement)
        announced.push_back(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
}
#endif

// A screen reader is told each answer once, as the output area shows it, while the focus
// stays where it was; an error box is left to speak for itself.
TEST_F(Form1Test, ScreenReadersAreToldTheAnswer)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    GTEST_SKIP() << "Qt announces from 6.8 on";
#else
    announced.clear();
    const auto previous = QAccessible::installUpdateHandler(RecordAnnouncement);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    using Said = std::vector<QString>;

    Type(QStringLiteral("2024"));
    EXPECT_FALSE(PressMnemonic(Qt::Key_B).shown);
    EXPECT_EQ(announced, Said{QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart.")});
    EXPECT_EQ(QApplication::focusWidget(), edit);

    for (int press = 1; press <= 2; ++press) {
        announced.clear();
        EXPECT_FALSE(PressMnemonic(Qt::Key_A).shown);
        EXPECT_EQ(announced, Said{Listing2024.mid(1).join(QLatin1Char('\n'))}) << "press " << press;
        EXPECT_EQ(MemoLines().mid(MemoLines().size() - 5), Listing2024) << "press " << press;
    }
    EXPECT_EQ(QApplication::focusWidget(), edit);

    announced.clear();
    Type(QStringLiteral("5000"));
    EXPECT_TRUE(PressMnemonic(Qt::Key_B).shown);
    EXPECT_EQ(announced, Said{});
#endif
}

TEST_F(Form1Test, EveryControlHasADutchAccessibleName)
{
    const std::pair<const char *, const char *> names[] = {
        {"Edit1", "Jaar"},
        {"Gregoriaans", "Gregoriaanse kalender"},
        {"Juliaans", "Juliaanse kalender"},
        {"Button1", "Berekenen paaszondag"},
        {"Button2", "Aan pasen gerelateerde feestdagen"},
        {"Memo1", "Uitkomst"},
        {"Image2", "Informatie over het programma"},
    };
    for (const auto &[name, accessible] : names) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), accessible) << name;
    }
    for (QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("nl.paaszondag.Paaszondag"));
}

// What a screen reader is told and can do: the window is a frame and the bevel a panel; the
// picture can be pressed as it can be clicked; and while a modal box is open, pressing or
// toggling does nothing, as keys and clicks do nothing.
TEST_F(Form1Test, ScreenReadersPressAsAUserClicks)
{
    const auto accessible = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
    EXPECT_EQ(accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(accessible(Find<QWidget>("Bevel1"))->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible(image2)->role(), QAccessible::Graphic);
    const QString pressAction = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(accessible(image2)->actionInterface()->actionNames(), QStringList{pressAction});
    EXPECT_EQ(accessible(Find<QWidget>("Image1"))->actionInterface()->actionNames(), QStringList{})
        << "the background is only a picture";
    const auto press = [&](QWidget *w) {
        accessible(w)->actionInterface()->doAction(pressAction);
        // A button's press shows for 100 ms before it clicks.
        QTest::qWait(250);
    };

    Type(QStringLiteral("2024"));
    {
        QDialog modal(form.get());
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        for (QWidget *w : std::initializer_list<QWidget *>{button1, button2, image2})
            press(w);
        accessible(juliaans)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(memo->toPlainText(), QString());
        EXPECT_TRUE(gregoriaans->isChecked());
        EXPECT_EQ(QApplication::activeModalWidget(), &modal) << "another box opened";
    }
    accessible(juliaans)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(juliaans->isChecked());
    gregoriaans->setChecked(true);
    const TBoxSeen information = boxes.Open([&] { press(image2); });
    EXPECT_EQ(information.caption, QStringLiteral("Informatie over het programma"));
    EXPECT_FALSE(boxes.Open([&] { press(button1); }).shown);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Paaszondag in het jaar 2024 is de 31de Maart."));
}

// A screen reader hears which calendar is chosen: after start, after each toggle, and after
// a click. Both buttons say they can be checked, as Qt's own radio buttons do.
TEST_F(Form1Test, ScreenReadersHearWhichCalendarIsChosen)
{
    const auto states = [&] {
        std::vector<std::pair<bool, bool>> seen;
        for (QRadioButton *r : {gregoriaans, juliaans}) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(r)->state();
            EXPECT_TRUE(state.checkable) << r->objectName().toStdString();
            EXPECT_EQ(QAccessible::queryAccessibleInterface(r)->role(), QAccessible::RadioButton);
            seen.emplace_back(state.checked, r->isChecked());
        }
        return seen;
    };
    using Seen = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(states(), (Seen{{true, true}, {false, false}})) << "after start";
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QAccessible::queryAccessibleInterface(juliaans)->actionInterface()->doAction(toggle);
    EXPECT_EQ(states(), (Seen{{false, false}, {true, true}})) << "after toggling Julian";
    QAccessible::queryAccessibleInterface(gregoriaans)->actionInterface()->doAction(toggle);
    EXPECT_EQ(states(), (Seen{{true, true}, {false, false}})) << "after toggling Gregorian";
    QTest::mouseClick(juliaans, Qt::LeftButton);
    EXPECT_EQ(states(), (Seen{{false, false}, {true, true}})) << "after a click on Julian";
}

} // namespace

#include "application.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDot)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/paaszondag", "paaszondag"},
        {"/opt/paas.app/PAASZONDAG.EXE", "Paaszondag"},
        {"Paas.Zondag.exe", "Paas"},
        {"relative/dir/MixedCase", "Mixedcase"},
        {"/usr/bin/.hidden", ""},
    };
    for (const auto &[path, title] : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)).toStdString(), title) << path;
}

TEST(ErrorBoxText, AddsAFullStopUnlessTheLastCharacterSortsBeforeOne)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Invalid argument to date encode", "Invalid argument to date encode."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(x)", "(x)"},
        {"a-", "a-"},
        {"1/2", "1/2."},
        {"", ""},
        {"caf\u00e9", "caf\u00e9."},
    };
    for (const auto &[message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)).toStdString(), shown) << message;
}

TEST(HandleExceptions, ShowsTheFailureAndReturns)
{
    bool after = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    TApplication::HandleExceptions([] { throw std::runtime_error("Kapot"); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(text.toStdString(), "Kapot.");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

} // namespace

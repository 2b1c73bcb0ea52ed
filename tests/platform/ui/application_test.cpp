/*
 * Checks that an application object exists and runs on Qt's offscreen platform.
 */
#include <QApplication>

#include <gtest/gtest.h>

TEST(Application, RunsHeadless) {
    ASSERT_NE(qApp, nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

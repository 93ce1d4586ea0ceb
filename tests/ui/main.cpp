#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time a window is shown or raised; the
// rest of Qt's messages still come through.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless, on a desktop-sized screen: the offscreen default of 800 x 600
    // would hold the help window below the width it takes on a desktop.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TITRELLA_SCREEN);
    previousHandler = qInstallMessageHandler(quietPlatform);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Titrella"));
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}

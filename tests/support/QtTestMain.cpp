// Runs GoogleTest inside a QApplication on the offscreen platform: real widgets and real
// events, no display needed.

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler toolkitHandler = nullptr;

// The offscreen platform cannot stack windows; saying so on every showing is only noise.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    toolkitHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    toolkitHandler = qInstallMessageHandler(quietOffscreen);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// Runs GoogleTest inside a QCoreApplication: for the tests that need Qt's images and resources
// but no window system (the browser build runs them under node).

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

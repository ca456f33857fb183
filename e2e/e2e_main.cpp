#include <QCoreApplication>

#include <gtest/gtest.h>

// The helper programs run through QProcess, which wants an application object. The test itself
// draws nothing: everything it sees comes from the X server.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The file writer, given no file, leaves OpenAL without any sound card.
    qputenv("ALSOFT_DRIVERS", "wave");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

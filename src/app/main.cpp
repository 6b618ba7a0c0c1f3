#include "app/application.h"
#include "platform/desktop/look.h"
#include "platform/desktop/qt_text.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A limit on file size must fail the write, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Torvane");
    torvane::look::install(qt);

    torvane::Application application(torvane::toPath(QApplication::applicationDirPath()));
    application.showMainWindow();
    return QApplication::exec();
}

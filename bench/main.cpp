// Times the real windows, off screen, against a bare loop that stores the same file.

#include "floor.h"
#include "tree.h"

#include "app/application.h"
#include "platform/desktop/qt_text.h"
#include "support/driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;
using namespace torvane;

namespace {

double secondsOf(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double timed(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return secondsOf(clock);
}

/// In MB; 0 where the system has no /proc to tell.
long peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // With "VmHWM:   204800 kB", stol skips the blanks after the label and stops at the unit,
        // so the result is 200.
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

// Drives the application's own windows through the test driver and prints the times. run() has to
// time the floor before it calls measure(), which divides by it.
class Benchmark {
public:
    Benchmark(const fs::path& gedcom, const fs::path& folder)
        : gedcom_(gedcom), folder_(folder), application_(folder)
    {
    }

    void run()
    {
        application_.showMainWindow();
        std::int64_t lines = 0;
        double import = never;
        // The best of three, taken in turns so that a busy moment of the machine weighs on both.
        for (int round = 0; round < 3; ++round) {
            floor_ = std::min(floor_,
                              timed([&] { lines = bench::storeLinesBarely(gedcom_, folder_ / "floor.db"); }));
            import = std::min(import, importOnce());
        }

        std::printf("%lld lines; floor %.2f s\n", static_cast<long long>(lines), floor_);
        std::printf("import            %.2f s = %.2f x floor, %.2f us a line\n", import, import / floor_,
                    import * 1e6 / static_cast<double>(lines));
        std::printf("peak memory       %ld MB\n", peakMemory());
        std::printf("longest freeze    %.0f ms\n\n", longestFreeze_ * 1000);
        std::printf("x floor      rows    open  search    sort    save\n");
        // A route is tried if its starting window exists and its button is enabled at that moment,
        // so the order of the routes can matter: one may open the window another starts from.
        for (const driver::Route& route : driver::routes) {
            if (driver::window(route.from) && driver::control(route.from, route.button).isEnabled())
                measure(route);
        }
        for (const std::string& message : dialogs_.takeMessages())
            std::printf("message: %s\n", message.c_str());
    }

private:
    // Start value for a minimum, which the first time measured replaces.
    static constexpr double never = std::numeric_limits<double>::infinity();

    /// The time from choosing `file` in the dialog of a button to the end of its work.
    double afterChoosing(const fs::path& file, const QString& window, const QString& button)
    {
        // Invalid until the dialog's callback starts it, so the time before the choice isn't
        // counted and importOnce() ignores the ticks of that span.
        sinceChoice_.invalidate();
        dialogs_.willChoose(file, [&](QFileDialog&) { sinceChoice_.start(); });
        driver::press(window, button);
        return secondsOf(sinceChoice_);
    }

    double importOnce()
    {
        // The timer only fires while events are handled, which is when the window can repaint.
        double lastTick = 0;
        // Takes the gap since the previous tick as a freeze: ticks at 0.010 s and 0.250 s give 240
        // ms. exchange() returns the old time while storing the new one.
        const auto tick = [&] {
            if (sinceChoice_.isValid()) {
                const double now = secondsOf(sinceChoice_);
                longestFreeze_ = std::max(longestFreeze_, now - std::exchange(lastTick, now));
            }
        };
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, tick);
        ticks.start(1);
        const double seconds = afterChoosing(gedcom_, "Accueil", "cmdLectureGed");
        // Counts the last stretch, from the last timeout to the end of the import, which no
        // further timeout would report.
        tick();
        return seconds;
    }

    // Opens the route's window, then times its save buttons, check boxes and column headers,
    // keeping the slowest of each kind. A kind with nothing to time stays at 0 and prints as a
    // dash.
    void measure(const driver::Route& route)
    {
        const double open = timed([&] { driver::press(route.from, route.button); });
        const QWidget& window = *driver::window(route.view);
        const QTableView& grid = driver::gridOf(route.view);
        const int rows = grid.model()->rowCount();

        double save = 0;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (rows > 0 && (button->text().startsWith("enregistrer") || button->text().startsWith("état"))) {
                save = std::max(save, afterChoosing(folder_ / "page.htm", route.view, button->objectName()));
                // Lets the next button write a new file instead of meeting an existing one.
                fs::remove(folder_ / "page.htm");
            }
        }

        double search = 0;
        const auto boxes = window.findChildren<QCheckBox*>();
        for (const QCheckBox* box : boxes) {
            if (!box->isChecked())
                search = std::max(search, timed([&] { driver::press(route.view, box->objectName()); }));
        }

        double sort = 0;
        // Headers are timed where the window has no check boxes, so a row shows a search time or a
        // sort time, not both.
        for (int column = 0; boxes.isEmpty() && column < grid.model()->columnCount(); ++column) {
            const QString header = grid.model()->headerData(column, Qt::Horizontal).toString();
            if (!grid.isColumnHidden(column))
                sort = std::max(sort, timed([&] { driver::clickHeader(route.view, header); }));
        }

        std::printf("%-9s %7d", route.view, rows);
        // The dash format has no conversion, so printf ignores the argument. With a floor of 2 s,
        // 5 s prints as 2.50.
        for (const double seconds : {open, search, sort, save})
            std::printf(seconds > 0 ? "%8.2f" : "       -", seconds / floor_);
        std::printf("\n");
    }

    fs::path gedcom_;
    fs::path folder_;
    Application application_;
    driver::Dialogs dialogs_;
    QElapsedTimer sinceChoice_;
    double floor_ = never;
    double longestFreeze_ = 0;
};

} // namespace

int main(int argc, char* argv[])
try {
    // Has to be set before the QApplication is built, since its constructor loads the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication qt(argc, argv);
    look::install(qt);

    // Everything happens in a folder of its own, so no log lands beside the user's file.
    const QTemporaryDir temporary;
    const fs::path folder = toPath(temporary.path());
    const fs::path gedcom = folder / "arbre.ged";
    // A positive number is a count of persons to invent, 50000 by default. toInt() gives 0 for
    // text that isn't a number, and whatever isn't positive is taken as the path of a file to
    // copy.
    const QString argument = QApplication::arguments().value(1, "50000");
    if (const int persons = argument.toInt(); persons > 0)
        bench::writeTree(gedcom, persons);
    else
        fs::copy_file(toPath(argument), gedcom);

    Benchmark(gedcom, folder).run();
} catch (const std::exception& error) {
    // The locals of the try block are destroyed by now, so the temporary folder is removed on
    // failure too.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Start to first paint, and peak memory, of the main window against a bare QMainWindow
// holding a QLineEdit, the bare window made the size the main window was just painted at, so
// that both paint as many pixels. Each sample is a fresh process on the offscreen platform;
// the parent times it from just before the start to the first paint the child reports, and
// reads the child's peak resident size. With --x11 both sides run on the X server in DISPLAY (an
// Xvfb of their own, no window manager) and the parent also times, from the server's side, the
// start to the moment the window is mapped.
//
//   startup_timing [--x11] [runs]   both sides, medians and ratios
//   startup_timing --child pelbrook | --child bare WIDTH HEIGHT   (used by the parent)
//
//   xvfb-run -a build/release/bench/startup_timing --x11 15
#include "app/ConvDataModule.h"
#include "app/MainForm.h"
#include "app/WindowPlacementQt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using namespace pelbrook;

long long nowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Watches the X server for the first top-level window mapped, as another client would see it.
class MapWatch {
public:
    MapWatch() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "startup_timing: no X server in DISPLAY\n");
            std::exit(2);
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &events);
        roundTrip();
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // The moment the next ordinary window is mapped; aborts when none is within ten seconds or the
    // server is gone.
    long long awaitMap()
    {
        pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return nowNanoseconds();
            }
            if (xcb_connection_has_error(m_connection) || ::poll(&wait, 1, 10000) != 1)
                std::abort();
        }
    }

    // Forgets what the last run left: its other windows' maps and unmaps.
    void drain()
    {
        roundTrip();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

private:
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection;
};

// Reports the moment the window's first paint pass is over and the window's size, then ends
// the loop.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            const QSize size = static_cast<QWidget*>(watched)->window()->size();
            QTimer::singleShot(0, [size] {
                std::printf("%lld %d %d\n", nowNanoseconds(), size.width(), size.height());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

int runChild(const std::string& side, const QSize& size, int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    if (side == "bare") {
        QMainWindow window;
        window.setCentralWidget(new QLineEdit(&window));
        window.resize(size);
        window.show();
        return QApplication::exec();
    }
    // As the program starts, with its settings file present.
    TConvDataModule data(QApplication::applicationDirPath().toStdString(), std::getenv("XDG_CONFIG_HOME"), "timing");
    TMainForm form(data);
    ShowWithPlacement(form, ReadPlacementText(data.RegCtrl()));
    return QApplication::exec();
}

struct Sample {
    double milliseconds;
    double mappedMilliseconds;  // on X only
    double cpuMilliseconds;     // the whole run's, steadier than the clock on a busy machine
    long peakKilobytes;
    QSize window;  // as painted
};

double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// One child; the bare side is given the size to take.
Sample runOnce(const char* self, const char* side, const QSize& size, MapWatch* maps)
{
    int out[2];
    if (::pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string width = std::to_string(size.width());
    std::string height = std::to_string(size.height());
    char* const argv[] = {const_cast<char*>(self), const_cast<char*>("--child"),
                          const_cast<char*>(side), width.data(),
                          height.data(),           nullptr};
    const long long start = nowNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, argv, environ) != 0)
        std::abort();
    ::close(out[1]);
    const long long mapped = maps ? maps->awaitMap() : start;
    char text[64] = {};
    const ssize_t got = ::read(out[0], text, sizeof text - 1);
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status))
        std::abort();
    if (maps)
        maps->drain();
    long long painted = 0;
    int paintedWidth = 0;
    int paintedHeight = 0;
    if (std::sscanf(text, "%lld %d %d", &painted, &paintedWidth, &paintedHeight) != 3)
        std::abort();
    return {static_cast<double>(painted - start) / 1e6, static_cast<double>(mapped - start) / 1e6,
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss,
            QSize(paintedWidth, paintedHeight)};
}

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], QSize(std::atoi(argv[3]), std::atoi(argv[4])), 1, argv);

    const bool onX = argc > 1 && std::strcmp(argv[1], "--x11") == 0;
    const int runs = argc > 1 + onX ? std::max(1, std::atoi(argv[1 + onX])) : 15;
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "pelbrook-startup-timing";
    std::filesystem::create_directories(config / "Pelbrook");
    std::ofstream(config / "Pelbrook" / "timing.cfg") << "[Common]\nMainForm=200,0,1,100,100,794,466\n\n"
                                                         "[Defaults]\nTab Displayed=3\nDecimal Places=6\n";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen", 1);
    std::optional<MapWatch> maps;
    if (onX)
        maps.emplace();

    std::vector<double> times[2];
    std::vector<double> mappedTimes[2];
    std::vector<double> cpuTimes[2];
    std::vector<long> peaks[2];
    QSize painted[2];
    const char* sides[2] = {"bare", "pelbrook"};
    for (int run = 0; run < runs; ++run) {
        for (int side : {1, 0}) {  // interleaved, so drift hits both alike; the bare one takes the size
            const Sample sample = runOnce(argv[0], sides[side], painted[1], maps ? &*maps : nullptr);
            times[side].push_back(sample.milliseconds);
            mappedTimes[side].push_back(sample.mappedMilliseconds);
            cpuTimes[side].push_back(sample.cpuMilliseconds);
            peaks[side].push_back(sample.peakKilobytes);
            painted[side] = sample.window;
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (onX)
            std::printf("%-9s start to mapped      %7.1f ms\n", sides[side], median(mappedTimes[side]));
        std::printf("%-9s start to first paint %7.1f ms   processor time %7.1f ms   peak memory %7ld KiB"
                    "   window %d x %d\n",
                    sides[side], median(times[side]), median(cpuTimes[side]), median(peaks[side]),
                    painted[side].width(), painted[side].height());
    }
    if (onX)
        std::printf("ratio     start to mapped      %7.2f\n", median(mappedTimes[1]) / median(mappedTimes[0]));
    std::printf("ratio     start to first paint %7.2f      processor time %7.2f      peak memory %7.2f"
                "   (medians of %d, %s)\n",
                median(times[1]) / median(times[0]), median(cpuTimes[1]) / median(cpuTimes[0]),
                static_cast<double>(median(peaks[1])) / static_cast<double>(median(peaks[0])), runs,
                onX ? "on X" : "offscreen");
    return 0;
}

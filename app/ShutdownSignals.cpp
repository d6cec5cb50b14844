// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ShutdownSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pelbrook {

namespace {

constexpr std::array<int, 3> ShutdownSignalNumbers{SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes to: [0] read in the loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

extern "C" void noteSignal(int number)
{
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

TShutdownSignals::TShutdownSignals(std::function<void()> onShutdown, QObject* parent)
    : QObject(parent), m_onShutdown(std::move(onShutdown))
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without the pipe the signals keep their default action
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TShutdownSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : ShutdownSignalNumbers)
        ::sigaction(number, &action, nullptr);
}

TShutdownSignals::~TShutdownSignals()
{
    for (int number : ShutdownSignalNumbers)
        std::signal(number, SIG_DFL);
    delete m_notifier;
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TShutdownSignals::readSignal()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {}
    if (m_onShutdown)
        m_onShutdown();
    // Every event loop ends, also the one of a box or dialog that is open: nobody may be
    // there to answer it.
    QCoreApplication::exit(0);
}

}  // namespace pelbrook

// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace pelbrook {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the user-interface thread, so that the
// program ends the normal way (closing its window, which saves the settings), and then
// leaves every event loop, so that an open box or dialog cannot keep it running. The
// signal handler only writes the signal number to a pipe; a socket notifier reads it in
// the loop.
class TShutdownSignals : public QObject {
public:
    explicit TShutdownSignals(std::function<void()> onShutdown, QObject* parent = nullptr);
    ~TShutdownSignals() override;

private:
    void readSignal();

    std::function<void()> m_onShutdown;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace pelbrook

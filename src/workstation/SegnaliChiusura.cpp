/*
 * Turns SIGINT and SIGTERM into a call on the user-interface thread: the handler writes one byte
 * into a pipe, and a socket notifier on the pipe's read end empties it and runs the close action.
 * When the pipe cannot be made, no handler is installed and chiudiAiSegnali does nothing.
 */
#include "workstation/SegnaliChiusura.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace talven {

namespace {
int pipeSegnali[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read by the event loop.
void alSegnale(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = write(pipeSegnali[1], &c, 1);
}
}  // namespace

void installaSegnaliChiusura() {
    if (pipe2(pipeSegnali, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction sa = {};
    sa.sa_handler = alSegnale;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void chiudiAiSegnali(QObject* contesto, std::function<void()> chiudi) {
    if (pipeSegnali[0] < 0) return;
    auto* notifica = new QSocketNotifier(pipeSegnali[0], QSocketNotifier::Read, contesto);
    QObject::connect(notifica, &QSocketNotifier::activated, contesto, [chiudi] {
        char buffer[16];
        // Empties the non-blocking pipe until read fails, so signals already queued when the loop
        // gets here give a single call.
        while (read(pipeSegnali[0], buffer, sizeof buffer) > 0) {
        }
        chiudi();
    });
}

}  // namespace talven

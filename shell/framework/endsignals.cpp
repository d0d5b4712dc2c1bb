// SPDX-License-Identifier: GPL-3.0-or-later
#include "endsignals.h"

#include "endsignalset.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe is global because a signal handler receives no object; -1 marks it as not open.
int g_pipe[2] = {-1, -1};

void OnEndSignal(int)
{
    // The handler makes only the write call, and restores errno so the interrupted code sees its
    // own value. The write end is non-blocking, so a full pipe drops the byte instead of blocking,
    // and one pending byte is enough.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

void SetHandlers(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next signal gets the default action, ending a stuck shutdown.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART | SA_RESETHAND;
    for (const int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal))
{
    // If the pipe cannot be made, no notifier or handler is installed and the destructor does
    // nothing.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    SetHandlers(&OnEndSignal);
}

EndSignals::~EndSignals()
{
    if (!m_notifier) return;
    // The default actions are restored before the pipe is closed, so no handler writes to a closed
    // descriptor.
    SetHandlers(SIG_DFL);
    m_notifier.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void EndSignals::OnReadable()
{
    char bytes[16];
    // Every pending byte is drained, so several signals that arrive together produce one call, and
    // the notifier does not fire again for bytes already seen.
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (m_onSignal) m_onSignal();
}

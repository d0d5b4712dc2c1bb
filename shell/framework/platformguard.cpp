// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformguard.h"

#include "report.h"

#include <QByteArray>
#include <QtGlobal>

#include <mutex>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// A message whose context strings are copied into owned byte arrays, so it can be passed on after
// the handler call that received it has returned.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QByteArray g_program;
std::vector<HeldMessage> g_held;
// The handler that was installed before the guard. It is put back at destruction and receives the
// held messages; when it is null, they are dropped.
QtMessageHandler g_previous = nullptr;
// Qt's X11 event thread may complain while the main thread is still starting.
std::mutex g_heldMutex;

QString FirstLine(const QString& text)
{
    return text.section('\n', 0, 0).trimmed();
}

[[noreturn]] void ExitForNoDisplay(const QString& fatalText)
{
    // The earliest held complaint usually says more than the fatal text does, so it is used when
    // there is one.
    const QString cause = g_held.empty() ? FirstLine(fatalText) : FirstLine(g_held.front().text);
    const QByteArray line = g_program + ": no usable display: " + cause.toLocal8Bit() + '\n';
    WriteOut(STDERR_FILENO, std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
    // Nothing has been set up that needs ending, and Qt is halfway through
    // starting: leave without running anything else.
    ::_exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(g_heldMutex);
    // The check runs under the lock, so the exit never overlaps another thread appending. A fatal
    // message is never held: the process ends here.
    if (type == QtFatalMsg) ExitForNoDisplay(text);
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

CPlatformGuard::CPlatformGuard(const QString& program)
{
    g_program = program.toLocal8Bit();
    g_previous = qInstallMessageHandler(&HoldMessage);
}

CPlatformGuard::~CPlatformGuard()
{
    qInstallMessageHandler(g_previous);
    const std::lock_guard lock(g_heldMutex);
    if (!g_previous) g_held.clear();
    for (const HeldMessage& held : g_held) {
        // Null context fields are rebuilt as null pointers rather than empty strings. Messages are
        // replayed in the order they arrived.
        const QMessageLogContext context(held.file.isNull() ? nullptr : held.file.constData(), held.line,
                                         held.function.isNull() ? nullptr : held.function.constData(),
                                         held.category.isNull() ? nullptr : held.category.constData());
        g_previous(held.type, context, held.text);
    }
    g_held.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A D-Bus connection that never holds up the thread asking for it.
//
// The bus is looked at (see busprobe.h) and connected to on a thread of its
// own; the outcome comes back through the asking thread's event loop. A
// bus found dead at once is reported at once, before ConnectToBusLater
// returns, and a connection made before is handed out again without a thread.

#include "busprobe.h"

#include <QDBusConnection>
#include <QString>

#include <functional>

class QObject;

// How long a bus may take to answer the start of its handshake.
constexpr int kBusAnswerTimeoutMs = 500;

// Why a bus could not be had, in words for a report ("no system bus"); empty when connected.
using BusDone = std::function<void(const QDBusConnection& bus, const QString& problem)>;

// Calls done on context's thread with the connection, or a disconnected one
// and the problem. Nothing is called once context is gone. At most one
// connection per bus is made for the whole process.
void ConnectToBusLater(BusKind kind, QObject* context, BusDone done);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the message buses are, and whether one answers at all.
//
// Qt's D-Bus connection set-up waits without limit on a bus that accepts a
// connection and never answers (a stopped or wedged daemon), and Qt itself
// connects to the session bus from the window thread (accessibility, input
// methods). A raw look at the socket with a deadline tells such a bus apart
// before anything of Qt's touches it.

#include <QString>

enum class BusKind { Session, System };

enum class BusState {
    Answers,  // the bus replied to the start of the handshake
    Silent,   // it took the connection and said nothing before the deadline
    Absent,   // no address, nothing listening, or the connection was refused
};

// The bus's address the way libdbus finds it, except that no bus is ever
// launched: the environment's, else the usual socket. Empty when there is none.
QString BusAddress(BusKind kind);

// Tries the address's unix: entries in turn and waits at most timeoutMs for
// the first one that takes the connection to answer the handshake. Blocks the
// calling thread up to timeoutMs. Entries of other transports are not
// looked into: an address made only of those counts as Answers.
BusState ProbeBus(const QString& address, int timeoutMs);

// Whether anything takes connections at the address: connecting alone,
// never waiting for an answer. False means Absent.
bool BusListening(const QString& address);

// For main(), before the Qt application exists: a session bus that is absent
// or silent is replaced, for this process, by an address that fails at once,
// so nothing in the process waits on it and none is launched on demand (a
// launched bus would outlive the program). Returns what the probe found.
BusState KeepSessionBusFromHanging(int timeoutMs);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doors the session's services close while the lock runs: the screen
// kept on (the session bus) and the power and sleep keys kept from logind
// (the system bus). What each answers goes to the start screen, a refusal
// also to stderr.

#include <QObject>

#include <memory>

class CIdleInhibitor;
class CLockReport;
class CPowerKeyInhibitor;

class CScreenAndPowerKeys : public QObject {
public:
    explicit CScreenAndPowerKeys(CLockReport& report);
    ~CScreenAndPowerKeys() override;

    void AskForScreenOn();
    void AskForPowerKeys();
    void LetScreenGo();
    void LetPowerKeysGo();

private:
    void OnScreenChanged();
    void OnPowerKeysChanged();

    CLockReport& m_report;
    std::unique_ptr<CIdleInhibitor> m_idle;           // the screen kept on while locked
    std::unique_ptr<CPowerKeyInhibitor> m_powerKeys;  // logind kept off the power keys while locked
};

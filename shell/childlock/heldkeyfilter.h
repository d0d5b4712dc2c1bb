// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Eats the presses of keys that were already down when it was made, until
// each is let go; every other key passes. Installed on the application, it
// looks at key events where they first arrive, at a top-level window, and
// removes itself once all those keys are up.

#include "exitchord.h"
#include "heldkeys.h"

#include <QObject>

#include <vector>

class CHeldKeyFilter : public QObject {
    Q_OBJECT
public:
    // owner: destroys the filter if the keys are never seen going up.
    CHeldKeyFilter(std::vector<HeldKeys::Key> keys, ExitChord::Clock clock, QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the press is to be eaten.
    bool OnPress(HeldKeys::Key key, bool autoRepeat);

    HeldKeys m_keys;
    ExitChord::Clock m_clock;
};

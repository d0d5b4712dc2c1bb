// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "framework/loadstring.h"
#include "framework/winapp.h"
#include "resources.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Options");

constexpr OptionItem kItems[] = {
    {ID_OPTIONS_SHOW_KEY, "ShowKey", [](const PlayOptions& o) { return o.showKey; },
     [](PlayOptions& o, bool on) { o.showKey = on; }},
    {ID_OPTIONS_SPEAK, "Speak", [](const PlayOptions& o) { return o.speak; },
     [](PlayOptions& o, bool on) { o.speak = on; }},
    {ID_OPTIONS_SOUND, "Sound", [](const PlayOptions& o) { return o.sound; },
     [](PlayOptions& o, bool on) { o.sound = on; }},
    {ID_OPTIONS_DRAW_ON_MOVE, "DrawOnMove", [](const PlayOptions& o) { return o.drawOnMove; },
     [](PlayOptions& o, bool on) { o.drawOnMove = on; }},
    {ID_OPTIONS_CLEAR, "Clear", [](const PlayOptions& o) { return o.clearEvery > 0; },
     [](PlayOptions& o, bool on) { o.clearEvery = on ? kMenuClearEvery : 0; }},
};

// The menu item's text as the menu shows it, without its mnemonic, for the lock's note.
QString ItemText(int command)
{
    for (const PopupResource& popup : LoadMenuResource(IDR_MAINFRAME))
        for (const MenuItemResource& item : popup.items)
            if (item.command == command && item.text) return AfxMenuText(item.text).remove(QLatin1Char('&'));
    return QString();
}

}  // namespace

std::span<const OptionItem> OptionItems()
{
    return kItems;
}

const OptionItem* FindOptionItem(int command)
{
    const auto* found = std::ranges::find(kItems, command, &OptionItem::command);
    return found == std::end(kItems) ? nullptr : found;
}

PlayOptions ReadStoredOptions(CWinApp& app)
{
    PlayOptions options;
    for (const OptionItem& item : kItems) {
        const int stored = app.GetProfileInt(kSection, QString::fromLatin1(item.entry), -1);
        // Anything but 0 or 1 was not written by this program: keep the default.
        if (stored == 0 || stored == 1) item.turn(options, stored == 1);
    }
    return options;
}

void StoreOption(CWinApp& app, const OptionItem& item, const PlayOptions& options)
{
    app.WriteProfileInt(kSection, QString::fromLatin1(item.entry), item.isOn(options) ? 1 : 0);
}

PlayOptions WithCommandLine(PlayOptions options, const CCommandLineInfo& commandLine)
{
    options.showKey |= commandLine.m_showKey;
    options.speak |= commandLine.m_speak;
    if (commandLine.m_silent) options.sound = false;
    options.drawOnMove |= commandLine.m_drawOnMove;
    if (commandLine.m_clearEvery > 0) options.clearEvery = commandLine.m_clearEvery;
    return options;
}

QString OptionsNote(const PlayOptions& options, bool safeMode)
{
    QStringList on;
    for (const OptionItem& item : kItems) {
        if (item.command == ID_OPTIONS_SOUND || !item.isOn(options)) continue;
        QString text = ItemText(item.command);
        if (item.command == ID_OPTIONS_CLEAR)
            text.replace(QString::number(kMenuClearEvery), QString::number(options.clearEvery));
        on << text;
    }
    QStringList sentences;
    if (!on.isEmpty())
        sentences << QCoreApplication::translate("ChildLock", "Options on: %1.").arg(on.join(QStringLiteral(", ")));
    if (safeMode)
        sentences << QCoreApplication::translate("ChildLock", "Sounds are off: the toy stopped unexpectedly.");
    else if (!options.sound)
        sentences << QCoreApplication::translate("ChildLock", "Sounds are off.");
    return sentences.join(QLatin1Char(' '));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reporter (report.h) for texts Qt holds: written in the locale's encoding.

#include "report.h"

#include <QByteArray>
#include <QString>

#include <string_view>

inline bool Report(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return Report(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

inline bool WriteOut(int fd, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return WriteOut(fd, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

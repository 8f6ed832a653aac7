// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the programs take on a Linux desktop that offers two.
#pragma once

#include <QByteArray>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>
#include <optional>

namespace korvane::app {

// Qt's Wayland client before 6.5 (Debian 12 has 6.4) may abort the program when a window
// hides just as the compositor reports a frame: it destroys the window's frame callback
// while another thread handles it. With such a Qt, on a Wayland desktop that runs an X
// server beside it (XWayland, which GNOME and Plasma start), the programs take X11 first
// and Wayland only where X11 fails. A platform the player names in QT_QPA_PLATFORM is
// left as it is.
//
// The platforms to name in QT_QPA_PLATFORM for a Qt of version qt, given what that
// variable and DISPLAY hold now; nothing to leave it as it is.
inline std::optional<QByteArray>
PreferredPlatforms(const QVersionNumber& qt, const QByteArray& named, const QByteArray& display) {
    if (qt < QVersionNumber(6, 5) && named.isEmpty() && !display.isEmpty()) {
        return QByteArray("xcb;wayland");
    }
    return std::nullopt;
}

// Sets QT_QPA_PLATFORM as PreferredPlatforms says, on the Unix desktops that have both
// window systems. Called before the application object is made.
inline void PreferX11OverAnOldWaylandClient() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (const auto platforms = PreferredPlatforms(QLibraryInfo::version(),
                                                  qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", *platforms);
    }
#endif
}

} // namespace korvane::app

#pragma once

#include <QString>

#include <functional>

// What differs between the shipped executable and the harnesses that run
// the program against virtual devices.
struct QarvixMainOptions
{
    // Whether the first start registers the program to start with the
    // user's session. Only the real program does.
    bool registerAutoStart = true;
};

// The program's entry, shared by the shipped executable and the harnesses
// that run the program against virtual devices. beforeExec runs once the
// application object exists, just before the event loop.
int qarvixMain(int argc, char *argv[], const std::function<void()> &beforeExec = {},
               const QarvixMainOptions &options = {});

// Starts program again, detached, with the single argument.
bool restartApplication(const QString &program, const QString &argument);

// High-DPI scaling is enabled unless this returns 1; always 0 here.
int getWindowsVersion();

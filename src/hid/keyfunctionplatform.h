#pragma once

// What the software key functions do on the computer itself rather than
// through the device: open a program or file, put text on the clipboard, and
// tell whether one of the program's own windows is active. The default
// implementation uses Qt; tests install their own so that nothing real is
// started.

#include <QString>

class KeyFunctionPlatform
{
public:
    virtual ~KeyFunctionPlatform() = default;

    // Opens the path as the desktop would: an executable file, or a bare
    // program name found in PATH, is started directly (never through a
    // shell, without arguments, in the program's working folder); anything
    // else (a document, a folder, a URL) goes to the desktop's handler.
    // The result is not examined by the callers.
    virtual bool openPath(const QString &path);
    // Puts the text on the system clipboard; false without a GUI application.
    virtual bool setClipboardText(const QString &text);
    // True when one of the program's own windows has the focus.
    virtual bool isOwnWindowActive();

    // The installed implementation (the default one when none is installed).
    static KeyFunctionPlatform *instance();
    // Installs an implementation (null: the default one); not owned.
    static void install(KeyFunctionPlatform *platform);
};

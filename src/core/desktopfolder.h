#pragma once

#include <QString>

// Where file and folder choosers start: the user's desktop folder, the home
// folder when there is none.
QString desktopFolder();

#pragma once

class DDataManager;
class QString;

// The fixed lines of the daily log, one function each, so that every text
// the log is read for lives in one place. Each writes through the data
// manager's writeLog; the milestone lines end in the local date and time.
namespace dailylog {

// The data manager has opened the log.
void startCollecting(DDataManager &data);
// The main window starts building.
void mainWindowInitStart(DDataManager &data);
// The main window has been built.
void mainWindowInitEnd(DDataManager &data);
// The user quits.
void stopCollecting(DDataManager &data);
// The device information query gave up opening a device. A non-empty why
// (the backend's reason) adds a second line with the path.
void hidOpenFailed(DDataManager &data, const QString &path, const QString &why);
// The device information query got an unusable answer and asks again.
void hidInfoRetry(DDataManager &data);
// A keyboard picture looked for beside the program is not there: its path.
void keyboardPictureMissing(DDataManager &data, const QString &path);

} // namespace dailylog

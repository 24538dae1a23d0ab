#pragma once

// Runs the scanner's hot-plug scans on a worker thread, one at a time, and
// keeps what arrives meanwhile: a request made while a scan runs makes one
// more scan of that mode run after it (requests of the same mode that wait
// together merge into one). The scanning flag is raised here, on the GUI
// thread, before the worker starts, so two scans never overlap.

#include <QList>
#include <QObject>

class MainHidInterFace;
class QThread;

class HidScanScheduler : public QObject
{
    Q_OBJECT
public:
    explicit HidScanScheduler(MainHidInterFace *scanner, QObject *parent = nullptr);
    // Waits for a scan that is still running.
    ~HidScanScheduler() override;

    // Starts a scan in the mode (MainHidInterFace::ScanArrival or
    // ScanRemoval) now, or after the running one.
    void requestScan(int mode);

    bool isBusy() const { return m_worker != nullptr; }
    QList<int> pendingModes() const { return m_pending; }

signals:
    // GUI thread, just before the worker starts.
    void sigScanStarting(int mode);
    // GUI thread, after the scanner's sigGetHidListSuccessful() of that scan
    // has been delivered.
    void sigScanFinished(int mode);

private slots:
    void onWorkerFinished();
    void startNext();

private:
    MainHidInterFace *m_scanner;
    QThread *m_worker = nullptr;
    int m_mode = 0;
    QList<int> m_pending;
};

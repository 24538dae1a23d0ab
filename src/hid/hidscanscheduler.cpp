/*
 * Queues scan modes and hands them one by one to a fresh worker thread. The end of a worker, or of
 * a scan started elsewhere, calls startNext again through queued connections.
 */
#include "hidscanscheduler.h"

#include "mainhidinterface.h"

#include <QThread>

HidScanScheduler::HidScanScheduler(MainHidInterFace *scanner, QObject *parent)
    : QObject(parent), m_scanner(scanner)
{
    // A scan started by someone else: look again once it is over.
    connect(m_scanner, &MainHidInterFace::sigGetHidListSuccessful, this,
            &HidScanScheduler::startNext, Qt::QueuedConnection);
}

HidScanScheduler::~HidScanScheduler()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void HidScanScheduler::requestScan(int mode)
{
    if (!m_pending.contains(mode))
        m_pending.append(mode);
    startNext();
}

void HidScanScheduler::startNext()
{
    // beginScan comes last, so the scanning flag is raised only when a worker will really start.
    if (m_worker || m_pending.isEmpty() || !m_scanner->beginScan())
        return;
    m_mode = m_pending.takeFirst();
    emit sigScanStarting(m_mode);
    MainHidInterFace *scanner = m_scanner;
    const int mode = m_mode;
    m_worker = QThread::create([scanner, mode] { scanner->getHidList(mode); });
    connect(m_worker, &QThread::finished, this, &HidScanScheduler::onWorkerFinished,
            Qt::QueuedConnection);
    m_worker->start();
}

void HidScanScheduler::onWorkerFinished()
{
    // Cleared before the signal, so that a slot calling requestScan can start the next scan at
    // once.
    QThread *worker = m_worker;
    m_worker = nullptr;
    if (worker) {
        worker->wait();
        delete worker;
    }
    emit sigScanFinished(m_mode);
    startNext();
}

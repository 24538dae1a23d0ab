/*
 * Sends a firmware image to a device in bootloader mode, chunk by chunk, and starts over when an
 * attempt fails. BootloaderUpgrade moves from prepare() through awaitBootloader() to start(); each
 * attempt() opens a bootloader and gives its handle to a new BootloaderWriter on a new thread. The
 * writer's result returns through a queued signal to onAttemptFinished(), which retries or
 * finishes. The two threads share only the backend and the cancel flag, as the job is copied into
 * each writer.
 */
#include "bootloaderwriter.h"

#include "firmwarelog.h"
#include "hidbackend.h"
#include "protocol/bootloader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>

namespace firmware {

LoadedImage UpgradeJob::load() const
{
    LoadedImage image;
    if (imageSize <= 0 || imageSize > kLargestImage) {
        image.error = QStringLiteral("no image size for %1").arg(imageName);
        return image;
    }
    QFile file(imageFolder + imageName);
    // The name is tested first because an empty one would leave just the folder as the path.
    if (imageName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        image.error = QStringLiteral("cannot open %1").arg(imageName);
        return image;
    }
    // The last argument is true for a raw image: "a.bin" passes true, "a.HEX" passes false.
    return loadImage(file, imageSize, !imageName.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive));
}

// ---- One attempt, on its worker thread ---------------------------------------------------

BootloaderWriter::BootloaderWriter(HidBackend *backend, HidHandle *handle, const UpgradeJob &job,
                                   std::shared_ptr<std::atomic_bool> cancel)
    : m_backend(backend), m_handle(handle), m_job(job), m_cancel(std::move(cancel))
{
}

// Closes the handle only if run() never got to it, since run() clears the pointer after closing.
BootloaderWriter::~BootloaderWriter()
{
    if (m_handle)
        m_backend->close(m_handle);
}

void BootloaderWriter::run()
{
    const int result = transfer();
    // Closing comes before finished() is emitted, because the next attempt may open the same
    // device as soon as the signal arrives.
    m_backend->close(m_handle);
    m_handle = nullptr;
    if (result == AttemptSucceeded)
        qCDebug(lcFirmware) << "------------- *** WriteFile Stop succerssful *** --------------- ";
    else if (result == EndWriteFailed)
        qCDebug(lcFirmware).noquote() << "Upgrade failed !  ErrorCode[104]";
    else if (result >= WriteFailed)
        qCDebug(lcFirmware).noquote() << QStringLiteral("Upgrade failed ! ErrorCode[%1]").arg(result);
    emit finished(result);
}

int BootloaderWriter::transfer()
{
    const LoadedImage image = m_job.load();
    if (!image.ok()) {
        qCDebug(lcFirmware).noquote() << "Open file error !" << image.error;
        return ImageUnreadable;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(image.bytes.constData());
    const int size = image.bytes.size();
    const int chunks = protocol::BootloaderData::chunkCount(size);
    const bool viaReceiver = m_job.viaReceiver();
    QRandomGenerator random(QRandomGenerator::global()->generate());
    // The upper bound is exclusive, so filler bytes range from 1 to 200 and are never 0.
    const auto filler = [&random] { return static_cast<unsigned char>(random.bounded(1, 201)); };

    unsigned char report[HidReport::Size];
    unsigned char status[HidReport::Size];
    for (int number = 0; number < chunks; ++number) {
        // The flag is read once per chunk, so a cancel takes effect only after the current write
        // and status read have returned.
        if (m_cancel->load())
            return WriteFailed;
        protocol::BootloaderData::encodeChunk(report, bytes, size, number, viaReceiver, filler);
        if (m_backend->write(m_handle, report, HidReport::Size) < 0)
            return WriteFailed;
        // Counts a chunk once it is written, before its status is known. A retry begins again at
        // chunk 0, so the reported progress can fall back.
        emit progress(chunks, number + 1);
        // A result of 0 fails the attempt just as a negative one does, so a status that doesn't
        // come in time isn't skipped.
        if (m_backend->readTimeout(m_handle, status, HidReport::Size, m_job.statusTimeoutMs) <= 0)
            return StatusReadFailed;
        switch (protocol::BootloaderStatus::decode(status).status) {
        case protocol::BootloaderStatus::Failed:
            return StatusFailed;
        case protocol::BootloaderStatus::Rejected:
            return StatusRejected;
        case protocol::BootloaderStatus::Repeat:
            qCDebug(lcFirmware).noquote() << "Upgrade failed ! ErrorCode[105]";
            break;
        default:
            break;
        }
    }
    protocol::BootloaderData::encodeEnd(report, viaReceiver);
    if (m_backend->write(m_handle, report, HidReport::Size) < 0)
        return EndWriteFailed;
    return AttemptSucceeded;
}

// ---- The upgrade, on the GUI thread ------------------------------------------------------

BootloaderUpgrade::BootloaderUpgrade(QObject *parent)
    : QObject(parent), m_cancel(std::make_shared<std::atomic_bool>(false))
{
    m_arrivalTimer.setSingleShot(true);
    m_arrivalTimer.setInterval(kArrivalTimeoutMs);
    // Finishing here leaves the Prepared state, so a bootloader that turns up later is ignored by
    // start().
    connect(&m_arrivalTimer, &QTimer::timeout, this, [this] {
        qCDebug(lcFirmware) << "Not find the upgrade device ! (no bootloader in time)";
        finish(false);
    });
}

BootloaderUpgrade::~BootloaderUpgrade()
{
    // The flag has to be set before waiting; otherwise wait() would last for the rest of the
    // transfer. It can still block for one status read, up to 3000 ms by default.
    m_cancel->store(true);
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void BootloaderUpgrade::prepare(const UpgradeJob &job)
{
    // Each retry copies m_job anew, so replacing it during a run would switch images between
    // attempts.
    if (m_state == Running)
        return;
    m_job = job;
    m_state = Prepared;
    m_attempt = 0;
    // A timeout still pending from an earlier job would otherwise fail this one.
    m_arrivalTimer.stop();
}

void BootloaderUpgrade::awaitBootloader()
{
    if (m_state == Prepared)
        m_arrivalTimer.start();
}

void BootloaderUpgrade::start()
{
    if (m_state != Prepared)
        return;
    m_arrivalTimer.stop();
    m_state = Running;
    m_attempt = 0;
    attempt();
}

void BootloaderUpgrade::abandon()
{
    if (m_state == Idle || m_state == Prepared)
        finish(false);
}

void BootloaderUpgrade::attempt()
{
    ++m_attempt;
    HidBackend *backend = m_backend ? m_backend : HidBackend::current();
    qCDebug(lcFirmware) << "-------------------------- ******** [ Hid into update firmware ] ******** --------------------------";
    bool found = false;
    HidHandle *handle = nullptr;
    // Lists devices without an id filter and picks bootloaders by id. If one can't be opened, the
    // next match is tried.
    for (const HidDeviceEntry &entry : backend->enumerate(0, 0)) {
        if (!protocol::isBootloaderId(entry.vendorId, entry.productId))
            continue;
        found = true;
        qCDebug(lcFirmware).noquote() << "-------------------------- ******** path:" << entry.path;
        handle = backend->openPath(entry.path.toLocal8Bit().constData());
        if (handle)
            break;
        qCDebug(lcFirmware).noquote() << "------------- bootloader found, open failed:" << backend->error(nullptr);
    }
    if (!handle) {
        qCDebug(lcFirmware) << (found ? "Open device failed !" : "Not find the upgrade device !");
        // Reported from the event loop, as a writer's result is.
        const int result = found ? BootloaderOpenFailed : BootloaderNotFound;
        // A direct call would nest attempt() inside itself on each retry and could emit failed()
        // before start() has returned.
        QMetaObject::invokeMethod(this, [this, result] { onAttemptFinished(result); }, Qt::QueuedConnection);
        return;
    }

    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("bootloader writer"));
    auto *writer = new BootloaderWriter(backend, handle, m_job, m_cancel);
    writer->moveToThread(thread);
    connect(thread, &QThread::started, writer, &BootloaderWriter::run);
    connect(writer, &BootloaderWriter::progress, this, &BootloaderUpgrade::progress, Qt::QueuedConnection);
    connect(writer, &BootloaderWriter::finished, this, &BootloaderUpgrade::onAttemptFinished, Qt::QueuedConnection);
    connect(writer, &BootloaderWriter::finished, thread, &QThread::quit, Qt::DirectConnection);
    // The writer belongs to the worker thread and is deleted there as that thread ends; the thread
    // object is deleted by the GUI thread, after which the QPointer m_thread reads null.
    connect(thread, &QThread::finished, writer, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The previous attempt's thread has ended its work; let it go.
    if (m_thread)
        m_thread->wait();
    m_thread = thread;
    thread->start();
}

void BootloaderUpgrade::onAttemptFinished(int result)
{
    if (m_state != Running)
        return;
    if (result == AttemptSucceeded) {
        finish(true);
        return;
    }
    emit attemptFailed(result);
    // m_attempt already includes the attempt that just ended: after the fourth failure 4 < 5
    // starts another, after the fifth the upgrade fails.
    if (m_attempt < kAttempts) {
        attempt();
        return;
    }
    finish(false);
}

void BootloaderUpgrade::finish(bool success)
{
    m_arrivalTimer.stop();
    // Set before the signals, so a directly connected slot sees Finished and may call prepare()
    // for a new job.
    m_state = Finished;
    if (success)
        emit succeeded();
    else
        emit failed();
}

} // namespace firmware

// The LCD window's transfers: pictures and GIF frames to the screen (0x24)
// and the screen's own firmware (0x22, 0x23).

#include "dlcdscreenabout.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "devicewritescope.h"
#include "firmwarelog.h"
#include "hidreport.h"
#include "lcdimageconvert.h"
#include "lcdinfo.h"
#include "protocol/lcd.h"
#include "ui_dlcdscreenabout.h"
#include "widgetimageoperate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The test compares the last frame's index with this, so 101 frames (last index 100) still pass
// and 102 (last index 101) are refused.
constexpr int kMaxGifFrames = 101;
// Delay in milliseconds between a transfer's final toast and a close asked for meanwhile, so the
// toast can still be read.
constexpr int kCloseAfterToastMs = 888;
// 0x1CE82 is 118402, and with the 50 bytes of text it stays inside the first 0x20000 (131072)
// bytes of the image. The version check therefore reads only the first part.
constexpr qint64 kVersionTextOffset = 0x1CE82;
constexpr int kVersionTextLength = 50;
// Zero-based index into the comma-separated text: of "a,b,c,d,e,f" it picks "f". A text with fewer
// fields yields an empty version.
constexpr int kVersionSection = 5;

// Wall-clock time for the start and end log lines only; no time limit depends on it.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The platform can name a desktop folder that does not exist on disk, hence the check before it is
// used.
QString DLcdScreenAbout::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

// An empty result means cancelled, and both callers then leave the current content as it is.
QString DLcdScreenAbout::chooseFile(const QString &filter)
{
    if (m_fileChooser)
        return m_fileChooser(this, tr("Open file"), m_desktopDir, filter);
    return QFileDialog::getOpenFileName(this, tr("Open file"), m_desktopDir, filter);
}

void DLcdScreenAbout::resetImageProgress()
{
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    // Below every real percentage, so the first progress notice updates the bar even when it
    // computes 0%.
    m_maxProgress = -1;
}

// ---- Opening a picture or a GIF -------------------------------------------------------

void DLcdScreenAbout::reopenLastDownload()
{
    // What the user opened while the start-up waited stays.
    if (m_contentType != 0)
        return;
    // Counterpart of keepSourceFile(), which leaves exactly one file in this folder after a
    // successful picture download.
    const QString dirPath = DDataManager::getInstance()->getUserLastDownloadTempDir();
    if (dirPath.isEmpty())
        return;
    QDir dir(dirPath);
    const QStringList files = dir.entryList(QDir::Files);
    // With no file or several there is no telling which one was downloaded last, so the folder is
    // emptied and nothing is opened.
    if (files.size() != 1) {
        clearFolder(dirPath, "--------------- 0001 [QDir::remove] strTempFilePath:");
        return;
    }
    m_strReopenFile = dir.filePath(files.first());
    // Makes the two open slots take m_strReopenFile instead of showing a file dialog. It is set
    // back below, or the user's next click would reopen this file.
    m_bAskForFile = false;
    // By the file's own suffix: a folder named like "gifford" says nothing.
    if (QFileInfo(m_strReopenFile).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        on_pushButton_OpenGif_clicked();
    else
        on_pushButton_OpenPicture_clicked();
    m_bAskForFile = true;
    // Must follow the open call, which sets the flag to false. It keeps keepSourceFile() from
    // clearing the folder this very file lies in.
    m_bFromLastDownload = true;
}

void DLcdScreenAbout::on_pushButton_OpenPicture_clicked()
{
    if (m_bTransferRunning)
        return;
    const QString path = m_bAskForFile ? chooseFile(tr("Picture files(*.png *.jpg *.bmp)")) : m_strReopenFile;
    if (path.isEmpty())
        return;
    openPictureFile(path);
}

void DLcdScreenAbout::openPictureFile(const QString &path)
{
    // Also stops a GIF that is still being decoded: the queued decodeNextGifFrame() finds no
    // reader and returns.
    m_movie.reset();
    m_bFromLastDownload = false;
    m_strSourceFile = path;
    resetImageProgress();
    ui->radioButton_Picture->show();
    ui->radioButton_Background->show();
    ui->radioButton_Gif->hide();
    ui->radioButton_BootLogo->hide();
    // Replacing one picture by another keeps the target the user chose; only coming from no
    // content or a GIF falls back to target 0.
    if (m_contentType != 1) {
        m_downloadTarget = 0;
        ui->radioButton_Picture->setChecked(true);
    }
    m_contentType = 1;
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    m_imageEditor->openPicture(path);
}

void DLcdScreenAbout::on_pushButton_OpenGif_clicked()
{
    if (m_bTransferRunning)
        return;
    const QString path = m_bAskForFile ? chooseFile(tr("Gif files(*.gif)")) : m_strReopenFile;
    if (path.isEmpty())
        return;
    openGifFile(path);
}

// Only prepares the decoding. The frames are read one by one from the event loop, and the last one
// switches to the GIF page in onGitFrameChanged().
void DLcdScreenAbout::openGifFile(const QString &path)
{
    m_bFromLastDownload = false;
    m_strSourceFile = path;
    resetImageProgress();
    ui->radioButton_Picture->hide();
    ui->radioButton_Background->hide();
    ui->radioButton_Gif->show();
    ui->radioButton_BootLogo->hide();
    // Target 2 belongs to the GIF radio button, the only one left visible here.
    if (m_contentType != 2) {
        m_downloadTarget = 2;
        ui->radioButton_Gif->setChecked(true);
    }
    m_contentType = 2;
    ui->label_GifAnalysisLoading->setText(QStringLiteral("0/0"));
    ui->stackedWidget->setCurrentWidget(ui->page_GifAnalysis);
    qCDebug(lcFirmware) << "-------------------- Gif Runing --------------------------";

    // The old frames and their strip go at once: until the new ones arrive
    // there is nothing to download.
    clearGifFrameFolder();
    m_gifFrameFiles.clear();
    onBackDealAfterImageGif({});

    // The reader is a member because it must outlive this call; while it exists the GIF counts as
    // unfinished and cannot be downloaded.
    m_movie.reset(new QImageReader(path));
    // The content decides the format, so a wrong suffix does not prevent reading.
    m_movie->setDecideFormatFromContent(true);
    // Index of the last frame: 12 images give 11. A count of 0 gives -1, which the next test
    // treats as unreadable.
    m_gifLastFrame = m_movie->imageCount() - 1;
    m_gifNextFrame = 0;
    if (m_gifLastFrame < 0) {
        gifDecodeFailed();
        return;
    }
    if (m_gifLastFrame >= kMaxGifFrames) {
        m_movie.reset();
        showToast(tr("Gif image resources are too large, please reselect"));
        return;
    }
    // One frame per turn of the event loop: the count shows as it grows.
    QTimer::singleShot(0, this, &DLcdScreenAbout::decodeNextGifFrame);
}

// Reads one frame, hands it to onGitFrameChanged() and queues itself again until m_gifLastFrame is
// reached. Each read() moves the reader on to the following frame.
void DLcdScreenAbout::decodeNextGifFrame()
{
    // The call was queued earlier: by now a picture may have been opened, the decoding may have
    // failed, or the window may be closing.
    if (!m_movie || m_bClosing)
        return;
    QImage frame;
    // One unreadable frame discards the whole GIF, including the frames already saved.
    if (!m_movie->read(&frame) || frame.isNull()) {
        qCWarning(lcFirmware) << "GIF frame" << m_gifNextFrame << "of" << m_gifLastFrame + 1
                              << "cannot be decoded:" << m_movie->errorString();
        gifDecodeFailed();
        return;
    }
    m_gifCurrentImage = frame;
    const int n = m_gifNextFrame++;
    onGitFrameChanged(n);
    // onGitFrameChanged() drops the reader after the last frame, so it is tested again before
    // another turn is queued.
    if (m_movie && n < m_gifLastFrame)
        QTimer::singleShot(0, this, &DLcdScreenAbout::decodeNextGifFrame);
}

// Returns the window to the state without content: with content type 0 the download button asks
// for an image first, and the start-up may again reopen the last download.
void DLcdScreenAbout::gifDecodeFailed()
{
    m_movie.reset();
    m_gifFrameFiles.clear();
    clearGifFrameFolder();
    m_contentType = 0;
    m_strSourceFile.clear();
    m_dealPixmap = QPixmap();
    ui->label_DealImageShow->clear();
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    showToast(tr("The Gif image cannot be read, please reselect"));
}

// frameNumber counts from 0 and names the file; the label shows it plus one, so frame 0 of 12
// reads "1/12".
void DLcdScreenAbout::onGitFrameChanged(int frameNumber)
{
    const QString file = m_gifFrameDir + QStringLiteral("/%1.png").arg(frameNumber);
    // For PNG, quality 100 means no compression: larger files, but quicker to write. A failed save
    // is only logged, and the name still joins the list so that list positions match frame
    // numbers.
    if (!m_gifCurrentImage.save(file, "PNG", 100))
        qCWarning(lcFirmware) << "GIF frame not saved:" << file;
    m_gifFrameFiles.append(file);
    ui->label_GifAnalysisLoading->setText(QStringLiteral("%1/%2").arg(frameNumber + 1).arg(m_gifLastFrame + 1));
    if (frameNumber == m_gifLastFrame) {
        // Dropping the reader marks the decoding as complete, which the download button checks.
        m_movie.reset();
        m_gifCurrentImage = QImage();
        ui->stackedWidget->setCurrentWidget(ui->page_Gif);
        m_imageEditor->openGifFrames(m_gifFrameFiles);
        qCDebug(lcFirmware) << "-------------------- Gif End --------------------------";
        onGitFrameDealFinish();
    }
}

void DLcdScreenAbout::onGitFrameDealFinish()
{
    qCDebug(lcFirmware) << "-------------------- Gif Finish --------------------------";
}

// ---- Picture download -----------------------------------------------------------------

void DLcdScreenAbout::on_pushButton_DownloadImage_clicked()
{
    if (m_bTransferRunning || m_bUpgradeRunning)
        return;
    if (m_keyboardMode == 1) {
        showToast(tr("Is not support download image in 2.4G mode"));
        return;
    }
    // A picture needs its edited pixmap. A GIF needs its edited frames and a finished decoding,
    // shown by the reader being gone.
    const bool ready = (m_contentType == 1 && !m_dealPixmap.isNull())
                       || (m_contentType == 2 && !m_gifFramePixmaps.isEmpty() && !m_movie);
    if (!ready) {
        showToast(tr("Please load the image resource first"));
        return;
    }

    // The window deletes itself when it closes, and that can happen inside any wait below. After
    // each wait this pointer is tested before a member is touched.
    QPointer<DLcdScreenAbout> self(this);
    // The transfer's waits run the event loop: no window may open a loop
    // of its own over them.
    const DeviceWriteScope writing;
    emit sigCurrentFileDownloadStatus_LCD(0);
    // Has to come before the first wait, since user input is processed again as soon as the event
    // loop runs.
    lockForTransfer(true);
    m_bTransferRunning = true;
    m_transferKind = ImageTransfer;
    // Every report of this download carries the target chosen now.
    m_transferTarget = m_downloadTarget;
    m_bCloseRequested = false;
    resetImageProgress();
    m_bAckReceived = false;
    m_bTransferOk = true;
    m_bImageTransferStarted = true;
    // True means that no image is outstanding, so the first image's header goes out without
    // waiting for a predecessor.
    m_bImageWritten = true;
    m_bEndWriteAwaited = false;
    m_counterADD = 0;
    m_chunkCount = 0;
    m_totalImages = 0;
    m_imageIndex = 0;

    const QString downloadDir = DDataManager::getInstance()->getUserDownloadingTempDir();
    // Removes leftovers of a download that did not get as far as its own clean-up.
    clearFolder(downloadDir, "[QDir::remove] downloading:");
    qCDebug(lcFirmware) << "-------------------------------------------------- Start LCD Image Download... "
                        << nowMs();

    const QSize size(m_lcdWidth, m_lcdHeight);
    if (m_contentType == 1) {
        // The image is brought to exactly the screen's size, since the pixel byte count and the
        // number of reports follow from it. It passes through a file because the converter reads
        // from a path.
        const QPixmap scaled = m_dealPixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = downloadDir + QStringLiteral("/Temp.jpg");
        scaled.save(path);
        sendLcdImage(path, scaled.width(), scaled.height(), 1, 0);
    } else {
        // A copy of the list, as the waits run the event loop: the loop keeps its frames whatever
        // happens to the member or the window.
        const QList<QPixmap> frames = m_gifFramePixmaps;
        for (int j = 0; j < frames.size(); ++j) {
            const QPixmap scaled = frames.at(j).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QString path = downloadDir + QStringLiteral("/Temp%1.jpg").arg(j);
            scaled.save(path);
            // The previous sendLcdImage() may have waited while the window went away. Up to this
            // test an iteration uses only local variables; from here on members are needed.
            if (!self || !m_bTransferOk)
                break;
            sendLcdImage(path, scaled.width(), scaled.height(), frames.size(), j);
        }
    }
    // Another transfer kind means that this transfer was ended during a wait; its result is then
    // no longer for this call to report.
    if (!self || m_transferKind != ImageTransfer)
        return;
    // Success needs the last report handed to the device and its write told
    // done, without a failed write before; the window stays responsive
    // meanwhile.
    if (m_bTransferOk) {
        // A failed write also ends the wait, so an error is reported at once and not after the
        // full time limit.
        const bool alive = waitFor(m_transferWaitMs, [this] {
            return (m_bImageWritten && !m_bEndWriteAwaited) || !m_bTransferOk;
        });
        if (!self || m_transferKind != ImageTransfer)
            return;
        // waitFor() returns true when the time limit passes and false only when the window or its
        // transport went away. The flags are therefore tested again to recognise a timeout.
        if (!alive || !m_bImageWritten || m_bEndWriteAwaited) {
            if (m_bImageWritten)
                qCWarning(lcFirmware) << "LCD image: the write of the end report not confirmed in time";
            m_bTransferOk = false;
        }
    }
    qCDebug(lcFirmware) << "---------------------------------------------------- End LCD Image Download... "
                        << nowMs();
    clearFolder(downloadDir, "[QDir::remove] downloading:");
    finishImageTransfer(m_bTransferOk);
}

// Converts one image file and queues it as a header, n data reports and an end report. It reports
// failure through m_bTransferOk alone, which the caller reads; after a failure nothing more is
// queued.
void DLcdScreenAbout::sendLcdImage(const QString &path, int width, int height, int totalImages, int imageIndex)
{
    std::vector<unsigned char> pixels(kLcdPixelBufferBytes);
    if (!imageFileToLcdPixels(path, pixels.data())) {
        qCWarning(lcFirmware) << "LCD image cannot be converted:" << path;
        m_bAckReceived = false;
        m_bTransferOk = false;
        return;
    }
    QPointer<DLcdScreenAbout> self(this);
    // The previous image's reports must all be out before this header: its
    // notices would otherwise count for this one.
    if (!m_bImageWritten) {
        // onLcdImageDownloadRuning() sets the flag when the previous image's last report is
        // announced.
        const bool alive = waitFor(m_transferWaitMs, [this] { return m_bImageWritten || !m_bTransferOk; });
        if (!self)
            return;
        if (!alive || !m_bImageWritten) {
            qCWarning(lcFirmware) << "LCD image" << imageIndex - 1 << "not written in time";
            m_bTransferOk = false;
            return;
        }
    }
    if (!m_bTransferOk)
        return;

    // Three bytes per pixel: a 160 x 96 screen takes 46080 bytes.
    const int bytes = width * height * 3;
    const int n = protocol::LcdTransfer::chunkCount(bytes);
    // Size of the last, shorter chunk; 0 means that the last chunk is a full one.
    const int r = bytes % protocol::LcdTransfer::ChunkBytes;
    // Progress notices read these members, so they are set before the header is queued. The
    // counter may restart here because the previous image's notices have all been counted.
    m_chunkCount = n;
    m_totalImages = totalImages;
    m_imageIndex = imageIndex;
    m_counterADD = 0;
    m_bImageWritten = false;
    qCDebug(lcFirmware) << "------------------------ ************************************************* "
                           "currentSendImageIndex:"
                        << imageIndex << " totalIamgesNum:" << totalImages;

    const unsigned char cmd = HidReport::CmdLcdImage;
    unsigned char report[HidReport::Size];
    // Images are numbered from 0 here, unlike firmware blocks, whose numbers start at 1.
    protocol::LcdTransfer::encodeHeader(report, cmd, m_transferTarget, totalImages, imageIndex);
    writeLcdTransferReport(report);
    // Only a header waits in writeLcdTransferReport(), so the data and end reports below need no
    // such test.
    if (!self)
        return;
    // Chunk numbers start at 1, so chunk k begins at byte (k - 1) * ChunkBytes. The condition
    // stops the loop as soon as one report cannot be queued.
    for (int k = 1; k <= n && m_bTransferOk; ++k) {
        const int length = (k == n && r != 0) ? r : protocol::LcdTransfer::ChunkBytes;
        protocol::LcdTransfer::encodeData(report, cmd, m_transferTarget, k,
                                          pixels.data() + (k - 1) * protocol::LcdTransfer::ChunkBytes, length);
        writeLcdTransferReport(report);
    }
    if (m_bTransferOk) {
        protocol::LcdTransfer::encodeEnd(report, cmd, m_transferTarget);
        writeLcdTransferReport(report);
    }
}

// Every data, header and end report of both transfer kinds passes through here. Data and end
// reports return once queued; a header blocks, with the event loop running, until it is
// acknowledged, fails or times out.
void DLcdScreenAbout::writeLcdTransferReport(const unsigned char *report)
{
    if (!m_bTransferOk)
        return;
    // The guarded pointer becomes null when the transport object is destroyed.
    if (!m_hidInterface) {
        m_bTransferOk = false;
        return;
    }
    unsigned char copy[HidReport::Size];
    memcpy(copy, report, sizeof copy);
    const bool header = protocol::LcdTransfer::isHeader(report);
    // Both are set before the write: an older acknowledgement must not count for this header, and
    // the expected command must be known when the reply arrives.
    if (header) {
        m_bAckReceived = false;
        m_awaitedAckCmd = report[HidReport::CmdByte];
    }
    if (m_hidInterface->writeCmdData(copy, HidReport::Size) < 0) {
        // Nothing queued means no notice will ever come for it.
        qCWarning(lcFirmware) << "USB serial port [Write LCD image data] Failed ...";
        m_bTransferOk = false;
        return;
    }
    memcpy(m_lastReport, copy, sizeof copy);
    if (header) {
        QPointer<DLcdScreenAbout> self(this);
        const bool alive = waitFor(m_transferWaitMs, [this] { return m_bAckReceived || !m_bTransferOk; });
        if (!self)
            return;
        // Zero means that no acknowledgement is expected any more.
        m_awaitedAckCmd = 0;
        // A timeout leaves alive true, so the missing acknowledgement itself is what reveals it.
        // The transport is tested too because the next report needs it.
        if (!alive || !m_bAckReceived || !m_hidInterface) {
            qCWarning(lcFirmware) << "LCD transfer header" << report[HidReport::CmdByte] << "not acknowledged";
            m_bTransferOk = false;
        }
    }
    if (m_bTransferOk)
        m_bAckReceived = false;
}

// Called once for each report of the running image. It drives the progress bar and recognises the
// end of the image by counting.
void DLcdScreenAbout::onLcdImageDownloadRuning()
{
    if (!m_bImageTransferStarted || m_transferKind != ImageTransfer || m_chunkCount <= 0 || m_totalImages <= 0)
        return;
    ++m_counterADD;
    const float all = float(m_chunkCount) * float(m_totalImages);
    // Chunks of the finished images plus the reports of this one, over the chunks of all images.
    // With 100 chunks, 2 images, index 1 and 50 reports: (100 + 50) / 200 gives 75%.
    const int p = int((float(m_imageIndex) * float(m_chunkCount) + float(m_counterADD)) / all * 100.0f);
    // The bar only moves forward. With 100 chunks and 2 images, the first image ends at 102 / 200
    // = 51%, while the second starts at 101 / 200 = 50%.
    if (p > m_maxProgress) {
        m_maxProgress = p;
        ui->progressBar->setValue(p);
        ui->label_ProgressNum->setText(QStringLiteral("%1%").arg(p));
    }
    // An image consists of a header, m_chunkCount data reports and an end report, hence the 2.
    if (m_counterADD == m_chunkCount + 2) {
        qCDebug(lcFirmware) << "------------ *** Image data send pkgNum(m_counterADD):" << m_counterADD
                            << " TotalPkg:" << m_chunkCount << " currentSendImageIndex:" << m_imageIndex
                            << " totalIamgesNum:" << m_totalImages;
        m_bImageWritten = true;
        // The end report is announced but its write not yet confirmed; onLcdPacketWriteOutcome()
        // clears this. The next image does not wait for it, only the end of the download does.
        m_bEndWriteAwaited = true;
    }
}

void DLcdScreenAbout::onLcdPacketWriteOutcome(int cmd, bool endPacket, bool written)
{
    // An outcome counts only when its command belongs to the kind of transfer now running.
    const bool ours = (m_transferKind == ImageTransfer && cmd == HidReport::CmdLcdImage)
                      || (m_transferKind == FirmwareTransfer && cmd == HidReport::CmdLcdFirmware);
    if (!ours || !m_bTransferRunning)
        return;
    if (!written) {
        qCWarning(lcFirmware) << "LCD transfer report not written, command" << cmd;
        failTransfer();
        return;
    }
    // The transport tells in order: this is the end report announced last.
    if (endPacket)
        m_bEndWriteAwaited = false;
}

// Only sets flags: the waits and send loops test m_bTransferOk and stop by themselves, and the
// function that started the transfer then cleans up and reports.
void DLcdScreenAbout::failTransfer()
{
    m_bTransferOk = false;
    m_bAckReceived = false;
}

void DLcdScreenAbout::finishImageTransfer(bool ok)
{
    if (m_transferKind != ImageTransfer)
        return;
    // Cleared first, so that progress notices and write outcomes arriving from here on are ignored
    // and a second call returns at once.
    m_transferKind = NoTransfer;
    // The status was 0 at the start of the download; 1 reports success and 2 failure.
    emit sigCurrentFileDownloadStatus_LCD(ok ? 1 : 2);
    if (ok) {
        keepSourceFile();
        showToast(tr("Lcd image downloaded successfully"));
    } else {
        showToast(tr("Lcd image downloaded failed"));
    }
    m_bTransferRunning = false;
    lockForTransfer(false);
    // A close asked for during the transfer was only noted; it is carried out now, after the toast
    // had time to show.
    if (m_bCloseRequested)
        QTimer::singleShot(kCloseAfterToastMs, this, &DLcdScreenAbout::on_pushButton_Close_clicked);
}

// Copies the downloaded file to the folder from which reopenLastDownload() restores it. The file's
// own name is kept because its suffix later tells a GIF from a picture.
void DLcdScreenAbout::keepSourceFile()
{
    // A file reopened from that folder is already there, and clearing the folder would delete it
    // before it could be copied.
    if (m_strSourceFile.isEmpty() || m_bFromLastDownload)
        return;
    const QString dirPath = DDataManager::getInstance()->getUserLastDownloadTempDir();
    if (dirPath.isEmpty())
        return;
    // Without this the folder would hold two files, and reopenLastDownload() accepts exactly one.
    clearFolder(dirPath, "--------------- 0002 [QDir::remove] strTempFilePath:");
    const QString target = dirPath + QLatin1Char('/') + QFileInfo(m_strSourceFile).fileName();
    const bool copied = QFile::copy(m_strSourceFile, target);
    qCDebug(lcFirmware) << "[QFile::copy]" << m_strSourceFile << "->" << target << copied;
}

// Removes the plain files directly in the folder; subfolders stay.
void DLcdScreenAbout::clearFolder(const QString &dirPath, const char *tag)
{
    // QDir takes an empty path as the current directory, whose files would then be deleted.
    if (dirPath.isEmpty())
        return;
    QDir dir(dirPath);
    for (const QString &name : dir.entryList(QDir::Files)) {
        const bool removed = dir.remove(name);
        qCDebug(lcFirmware) << tag << name << removed;
    }
}

// ---- Screen firmware ------------------------------------------------------------------

QString DLcdScreenAbout::lcdFirmwarePath() const
{
    // The folder is joined without a separator, so it has to end with a slash.
    return m_lcdFirmwareDir + QStringLiteral("%1_Lcd.bin").arg(m_strModelName);
}

namespace {

// length bytes of the file from offset; what the file does not supply is 0.
// ok: the file could be opened and read.
QByteArray readFilePart(const QString &path, qint64 offset, qint64 length, bool *ok)
{
    // The result always has the full length asked for, so sendLcdFirmware() can work with fixed
    // part sizes even when the file is shorter.
    QByteArray out(int(length), '\0');
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    if (offset < file.size() && file.seek(offset) && file.read(out.data(), length) < 0)
        *ok = false;
    return out;
}

} // namespace

// The image is read (and, from the resources, unpacked) on a worker thread
// while the window keeps taking events: some 10 MB would stall it.
DLcdScreenAbout::LoadResult DLcdScreenAbout::loadLcdFirmware(bool withMainPart, QByteArray *first, QByteArray *main)
{
    // Owned jointly by the worker and the waiting window, so it stays valid for whichever of them
    // finishes last.
    struct Shared
    {
        QByteArray first;
        QByteArray main;
        bool ok = false;
        // Set after all other members. Once it reads true, the window may use the byte arrays
        // without a lock.
        std::atomic<bool> done{false};
    };
    auto shared = std::make_shared<Shared>();
    const QString path = lcdFirmwarePath();
    // Captures only copies and the shared block, not the window, because the window may be gone
    // while the thread still reads.
    QThread *reader = QThread::create([shared, path, withMainPart] {
        bool ok = false;
        shared->first = readFilePart(path, 0, m_firmwareBlockSize, &ok);
        if (ok && withMainPart)
            shared->main = readFilePart(path, m_firmwareMainOffset, m_firmwareMainLength, &ok);
        shared->ok = ok;
        shared->done.store(true);
    });
    // It ends on its own, also when the window went away meanwhile.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
    QPointer<DLcdScreenAbout> self(this);
    // A minute at most. The condition captures the shared block, not the window.
    const bool alive = waitFor(60000, [shared] { return shared->done.load(); });
    if (!self || !alive)
        return LoadGone;
    // done is tested first: after a timeout the worker may still be writing, and ok must not be
    // read then.
    if (!shared->done.load() || !shared->ok)
        return LoadFailed;
    *first = std::move(shared->first);
    // The version check passes null here, as it loads only the first part.
    if (main)
        *main = std::move(shared->main);
    return LoadOk;
}

void DLcdScreenAbout::on_pushButton_LcdFirmwareUpgrade_clicked()
{
    // One upgrade at a time: a click during the checks' waits, the question
    // or a transfer is ignored.
    if (m_bTransferRunning || m_bUpgradeRunning)
        return;
    if (m_keyboardMode == 1) {
        showToast(tr("Is not support firmware upgrade in 2.4G mode"));
        return;
    }
    QPointer<DLcdScreenAbout> self(this);
    // Covers the product query, the question and the transfer alike. The work sits in its own
    // function so that its many early returns all lead back to the one place that clears the flag.
    m_bUpgradeRunning = true;
    startLcdFirmwareUpgrade();
    if (!self)
        return;
    m_bUpgradeRunning = false;
    // A start-up asked for meanwhile was put off. The flag above has to be cleared first, as
    // isBusy() counts it.
    if (m_bStartupPending && !isBusy() && !m_bClosing)
        QTimer::singleShot(0, this, &DLcdScreenAbout::runPendingStartup);
}

// Queries the product information, then takes one of two ways: if the keyboard needs screen
// firmware the upgrade starts without a question; otherwise the image's version must be newer than
// the screen's and the user must agree.
void DLcdScreenAbout::startLcdFirmwareUpgrade()
{
    // Cleared before the query is sent, so that only a reply to this query ends the wait.
    m_bReplyReceived = false;
    ui->progressBar_LcdUpgrade->setValue(0);
    ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("0%"));
    m_maxProgress = -1;
    m_counterADD = 0;
    m_firstPartPackets = m_mainPartPackets = 0;
    m_bAckReceived = false;
    m_bTransferOk = true;
    m_bBlockWritten = true;
    m_bEndWriteAwaited = false;

    if (sendProductQuery(protocol::LcdProductText::SubInformation) < 0) {
        qCDebug(lcFirmware) << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return;
    }
    QPointer<DLcdScreenAbout> self(this);
    const bool alive = waitFor(m_upgradeInfoWaitMs, [this] { return m_bReplyReceived; });
    if (!self || !alive)
        return;
    // Reached on a timeout, since waitFor() returns true in that case.
    if (!m_bReplyReceived) {
        showToast(tr("Failed to start the upgrade, Please try again"));
        return;
    }
    qCDebug(lcFirmware) << "-------------------------------------------------- Start LCD firwareUpgrade Download... "
                        << nowMs();
    if (m_bNeedLcdFirmware) {
        runLcdFirmwareUpgrade();
    } else {
        if (!QFile::exists(lcdFirmwarePath())) {
            showToast(tr("Latest version, no update required"));
            return;
        }
        QByteArray first;
        const LoadResult loaded = loadLcdFirmware(false, &first, nullptr);
        if (loaded == LoadGone)
            return;
        if (loaded != LoadOk) {
            qCWarning(lcFirmware) << "Open hex file error";
            showToast(tr("Failed to start the upgrade, Please try again"));
            return;
        }
        // Takes bytes 118402 to 118451 of the image. The text may end earlier with a zero byte,
        // where the next statement cuts it before splitting at the commas.
        const QByteArray text = first.mid(int(kVersionTextOffset), kVersionTextLength);
        const QByteArray imageVersion =
            QByteArray(text.constData(), int(qstrnlen(text.constData(), uint(text.size()))))
                .split(',')
                .value(kVersionSection);
        const LcdProductInfo info = DDataManager::getInstance()->getLcdProductInfo();
        // section5 is a fixed array, so the length is limited to its size in case no zero byte
        // ends it.
        const QByteArray screenVersion(info.section5, int(qstrnlen(info.section5, sizeof info.section5)));
        qCDebug(lcFirmware) << "LCD firmware: image" << imageVersion << "screen" << screenVersion;
        // Compares as text without regard to case: "v1.03" is newer than "V1.02", while equal
        // versions are not offered. An empty image version is never newer.
        if (qstricmp(imageVersion.constData(), screenVersion.constData()) > 0) {
            QMessageBox box(QMessageBox::Question, tr("Tip"), tr("New version found, do you need to update?"),
                            QMessageBox::NoButton, this);
            QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
            box.addButton(tr("No"), QMessageBox::NoRole);
            box.exec();
            // The question ran its own event loop, in which the window may have gone away or begun
            // to close.
            if (!self || m_bClosing)
                return;
            // Dismissing the question in another way than by Yes counts as No.
            if (box.clickedButton() != yes)
                return;
            runLcdFirmwareUpgrade();
        } else {
            showToast(tr("Latest version, no update required"));
        }
    }
    if (!self)
        return;
    qCDebug(lcFirmware) << "---------------------------------------------------- END LCD firwareUpgrade Download... "
                        << nowMs();
}

// Sends the image in two phases, the first 0x20000 bytes and then the main part, and reports the
// result. m_bUpgradeRunning, set by the click, stays set throughout.
void DLcdScreenAbout::runLcdFirmwareUpgrade()
{
    QPointer<DLcdScreenAbout> self(this);
    const DeviceWriteScope writing;
    lockForTransfer(true);
    m_bTransferRunning = true;
    m_transferKind = FirmwareTransfer;
    m_bCloseRequested = false;
    m_bTransferOk = true;
    m_bBlockWritten = true;
    m_bEndWriteAwaited = false;
    m_counterADD = 0;
    m_maxProgress = -1;
    // Together the two counts are the 100% of the progress display, fixed before the first report
    // is sent.
    m_firstPartPackets = protocol::LcdTransfer::chunkCount(m_firmwareBlockSize);
    m_mainPartPackets = protocol::LcdTransfer::chunkCount(m_firmwareMainLength);
    emit sigCurrentFileDownloadStatus_LCD(0);

    bool ok = sendLcdFirmware(0);
    if (!self || m_transferKind != FirmwareTransfer)
        return;
    // The main part is sent only after the whole first part was queued without a failure.
    if (ok)
        ok = sendLcdFirmware(1);
    if (!self || m_transferKind != FirmwareTransfer)
        return;
    // The last block's end report must be handed to the device and its
    // write told done, and no write may have failed.
    if (ok) {
        const bool alive = waitFor(m_transferWaitMs, [this] {
            return (m_bBlockWritten && !m_bEndWriteAwaited) || !m_bTransferOk;
        });
        if (!self || m_transferKind != FirmwareTransfer)
            return;
        // A timeout also leaves alive true, so each condition for success is tested again here.
        ok = alive && m_bBlockWritten && !m_bEndWriteAwaited && m_bTransferOk;
        if (!ok && m_bBlockWritten && m_bTransferOk)
            qCWarning(lcFirmware) << "LCD firmware: the write of the end report not confirmed in time";
    }
    // Frees the two parts, more than 5 MB together, which are needed only while sending.
    m_lcdFirmwareFirst.clear();
    m_lcdFirmwareMain.clear();
    showToast(ok ? tr("Upgrade successful") : tr("Upgrade failed"));
    m_transferKind = NoTransfer;
    emit sigCurrentFileDownloadStatus_LCD(1);
    m_bTransferRunning = false;
    lockForTransfer(false);
    if (m_bCloseRequested)
        QTimer::singleShot(kCloseAfterToastMs, this, &DLcdScreenAbout::on_pushButton_Close_clicked);
}

// Phase 0 starts the upgrade, loads both parts and sends the first; phase 1 sends the main part
// loaded then, so it must follow phase 0. Each part goes out in blocks of at most 0x20000 bytes,
// each with its own header, data reports and end report.
bool DLcdScreenAbout::sendLcdFirmware(int phase)
{
    QPointer<DLcdScreenAbout> self(this);
    m_bReplyReceived = false;
    if (phase == 0) {
        if (!m_hidInterface) {
            m_bTransferOk = false;
            return false;
        }
        unsigned char start[HidReport::Size];
        protocol::encodeInquiry(start, protocol::LcdUpgradeStart::Command);
        if (m_hidInterface->writeCmdData(start, HidReport::Size) < 0) {
            qCDebug(lcFirmware) << "---------- *** Inquire [LCD Firmware Upgrade] Failed *** ----------";
            m_bTransferOk = false;
            return false;
        }
        // No block may go out before the keyboard has answered the start command; without an
        // answer the upgrade ends here.
        const bool alive = waitFor(m_upgradeStartWaitMs, [this] { return m_bReplyReceived || !m_bTransferOk; });
        if (!self || !alive || !m_bReplyReceived) {
            if (self)
                m_bTransferOk = false;
            return false;
        }
    }
    m_bReplyReceived = false;

    const qint64 length = phase == 0 ? m_firmwareBlockSize : m_firmwareMainLength;
    // Both parts are read once, before phase 0 is sent.
    if (phase == 0) {
        m_lcdFirmwareFirst.clear();
        m_lcdFirmwareMain.clear();
        const LoadResult loaded = loadLcdFirmware(true, &m_lcdFirmwareFirst, &m_lcdFirmwareMain);
        if (loaded == LoadGone)
            return false;
        if (loaded != LoadOk) {
            qCWarning(lcFirmware) << "Open file error !";
            m_bTransferOk = false;
            return false;
        }
    }
    // Shares the data with the member and keeps it alive, so the block pointers below stay valid
    // across the waits.
    const QByteArray image = phase == 0 ? m_lcdFirmwareFirst : m_lcdFirmwareMain;
    if (image.size() != length) {
        m_bTransferOk = false;
        return false;
    }
    // Rounds up: the main part's 0x568000 bytes are 43.25 blocks, so 44 are sent; the first part
    // is exactly one.
    const int blocks = int((length + m_firmwareBlockSize - 1) / m_firmwareBlockSize);
    const unsigned char cmd = HidReport::CmdLcdFirmware;
    unsigned char report[HidReport::Size];
    for (int m = 0; m < blocks && m_bTransferOk; ++m) {
        // Holds the next block back until the end report of the previous one has been announced,
        // so that its notice cannot be taken for this block's.
        if (!m_bBlockWritten) {
            const bool alive = waitFor(m_transferWaitMs, [this] { return m_bBlockWritten || !m_bTransferOk; });
            if (!self)
                return false;
            if (!alive || !m_bBlockWritten || !m_hidInterface) {
                qCWarning(lcFirmware) << "LCD firmware block" << m << "of phase" << phase << "not written in time";
                m_bTransferOk = false;
                break;
            }
        }
        const qint64 blockStart = qint64(m) * m_firmwareBlockSize;
        // The last block takes what is left: block 43 of the main part, counted from 0, has 0x8000
        // (32768) bytes.
        const int blockLength = int(std::min<qint64>(m_firmwareBlockSize, length - blockStart));
        const unsigned char *block = reinterpret_cast<const unsigned char *>(image.constData()) + blockStart;
        if (phase == 1)
            qCDebug(lcFirmware) << "----------------------************* [ Flash 128KB Pkg ] currNum:" << m << "/"
                                << blocks;
        const int n = protocol::LcdTransfer::chunkCount(blockLength);
        const int r = blockLength % protocol::LcdTransfer::ChunkBytes;
        // Cleared before the header is queued; the end report's notice sets it again.
        m_bBlockWritten = false;
        // Blocks are numbered from 1 within their phase, while chunk numbers start again at 1 in
        // each block.
        protocol::LcdTransfer::encodeHeader(report, cmd, phase, blocks, m + 1);
        writeLcdTransferReport(report);
        if (!self)
            return false;
        for (int k = 1; k <= n && m_bTransferOk; ++k) {
            const int len = (k == n && r != 0) ? r : protocol::LcdTransfer::ChunkBytes;
            protocol::LcdTransfer::encodeData(report, cmd, phase, k,
                                              block + (k - 1) * protocol::LcdTransfer::ChunkBytes, len);
            writeLcdTransferReport(report);
        }
        if (m_bTransferOk) {
            protocol::LcdTransfer::encodeEnd(report, cmd, phase);
            writeLcdTransferReport(report);
        }
    }
    return m_bTransferOk;
}

void DLcdScreenAbout::onLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum)
{
    if (m_transferKind != FirmwareTransfer)
        return;
    // Runs on through all blocks and both phases; only the start of an upgrade resets it.
    ++m_counterADD;
    qCDebug(lcFirmwareReports) << "------------------------ ************************************************* Firmware "
                                  "data send pkgNum(m_counterADD):"
                               << m_counterADD;
    const int total = m_firstPartPackets + m_mainPartPackets;
    if (total > 0) {
        // With a total of 1000 data reports, the 250th notice gives 25%.
        const int p = int(m_counterADD / float(total) * 100.0f);
        if (p > m_maxProgress) {
            m_maxProgress = p;
            // The total holds data reports only, but end reports are counted as well, so the value
            // can pass 100 and is capped for display.
            ui->progressBar_LcdUpgrade->setValue(std::min(p, 100));
            ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("%1%").arg(std::min(p, 100)));
        }
    }
    // Both numbers at 0xFF mark a block's end report. This releases the next block, while the end
    // of the upgrade also waits for the write to be confirmed.
    if (higPkeNum == 0xFF && lowPkgNum == 0xFF) {
        m_bBlockWritten = true;
        m_bEndWriteAwaited = true;
        qCDebug(lcFirmware) << "---------------------- ************* [ Flash 128KB --->>> last Pkg 58bit ] "
                               "************* ----------------------";
    }
}

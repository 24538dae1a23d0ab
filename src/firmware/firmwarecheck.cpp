/*
 * Decides whether the image in the folder for one device's model fits that device and is newer
 * than its firmware. The checks run in a fixed order (model, file, chip family, image content,
 * identity, version), and the first to fail returns the result as filled so far. So upgradeable
 * and newVersion are set only at the very end, while a refusal can still carry imageName,
 * imageFound and imageSize.
 */
#include "firmwarecheck.h"

#include "firmwarelog.h"

#include <QFile>

namespace firmware {

DeviceCheck checkDevice(const HidDeviceInfo &info, const std::function<int()> &connectionMode, const QString &folder)
{
    DeviceCheck result;
    const QByteArray family(info.chipFamily);
    const QString model = QString::fromLatin1(info.model);
    if (model == QLatin1String(kReceiverModel))
        return result;

    int mode = 0;
    // Without a callback the mode counts as 0, and dongleMode becomes 0 rather than staying -1.
    if (isRawImageModel(model)) {
        mode = connectionMode ? connectionMode() : 0;
        result.dongleMode = mode;
    }
    result.imageName = imageName(model, mode);

    // No image built in for the model: silently not upgradeable.
    QFile file(folder + result.imageName);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcFirmware) << "Open hex file error";
        return result;
    }
    result.imageFound = true;

    const std::optional<ChipFamily> layout = chipFamily(family);
    if (!layout)
        return result;
    // Set before the image is loaded, so a rejected image still leaves its size in the result.
    result.imageSize = layout->imageSize;

    const LoadedImage image = loadImage(file, layout->imageSize, isRawImageModel(model));
    if (!image.ok()) {
        qCDebug(lcFirmware).noquote() << "---------- firmware image" << result.imageName << "rejected:" << image.error;
        return result;
    }

    const VersionBlock block = versionBlock(image.bytes, *layout);
    const QList<QByteArray> sections = identitySections(block.identity);
    const QByteArray mine[] = {family, QByteArray(info.identity1), QByteArray(info.identity2),
                               QByteArray(info.identity3)};
    for (int i = 0; i < 4; ++i) {
        if (compareFolded(sections.at(i), mine[i]) != 0)
            return result;
    }
    // The image may name the receiver model instead of the device's own.
    if (compareFolded(sections.at(4), QByteArray(info.model)) != 0
        && compareFolded(sections.at(4), QByteArray(kReceiverModel)) != 0)
        return result;
    // An equal version compares as 0 and is refused like an older one.
    if (compareFolded(sections.at(5), QByteArray(info.firmwareVersion)) <= 0)
        return result;

    result.upgradeable = true;
    result.newVersion = QString::fromLatin1(sections.at(5));
    return result;
}

} // namespace firmware

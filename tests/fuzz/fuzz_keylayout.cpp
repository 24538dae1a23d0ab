// The key-layout file reader fed arbitrary text: the input is the whole
// file. Every key of the padded grid gets its caption, for the layout
// numbers that change captions and for one that does not.

#include "fuzztargets.h"

#include "keylayoutfile.h"

#include <QByteArray>

namespace fuzz {

int keyLayout(const uint8_t *data, size_t size)
{
    scratchDir();
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    // An 8-row model reads row 07 too; a rounded-group model the rounded flags.
    for (const char *model : {"BormetRGB", "BolvenRGB", "BoglinRGB"}) {
        const KeyLayoutFile layout = KeyLayout::parse(text, QString::fromLatin1(model));
        for (const QVector<KeyLayoutInfo> &row : layout.keyRows) {
            for (const KeyLayoutInfo &key : row) {
                KeyLayout::keyCaption(key, 31);
                KeyLayout::keyCaption(key, 91);
            }
        }
        for (const SideLedLayoutInfo &led : layout.sideEntries)
            KeyLayout::isRoundedSegment(led, QString::fromLatin1(model));
    }
    return 0;
}

} // namespace fuzz

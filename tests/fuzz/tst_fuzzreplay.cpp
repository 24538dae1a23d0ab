// Runs every seed of the fuzz corpora and every reproducer of a fault the
// fuzzers found through its target, in every build (with the sanitizers in
// the sanitizer builds). A reproducer lives in regressions/<target>/ and
// its file name says what went wrong.

#include "fuzztargets.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

namespace {

struct Entry
{
    const char *name;
    fuzz::Target target;
};

const Entry kTargets[] = {
    {"profile_file", fuzz::profileFile},
    {"macro_library", fuzz::macroLibrary},
    {"device_lists", fuzz::deviceLists},
    {"custom_light_defaults", fuzz::customLightDefaults},
    {"theme_ini", fuzz::themeIni},
    {"user_ini", fuzz::userIni},
    {"hid_info", fuzz::hidInfo},
    {"keyboard_reports", fuzz::keyboardReports},
    {"mouse_reports", fuzz::mouseReports},
    {"key_layout", fuzz::keyLayout},
};

} // namespace

class TstFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fuzz::scratchDir(); }

    void replay_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        int files = 0;
        for (int t = 0; t < int(sizeof kTargets / sizeof kTargets[0]); ++t) {
            const QString name = QLatin1String(kTargets[t].name);
            for (const char *kind : {"corpus", "regressions"}) {
                const QString dir = QStringLiteral(QARVIX_FUZZ_DIR "/%1/%2").arg(QLatin1String(kind), name);
                QDirIterator it(dir, QDir::Files);
                QStringList found;
                while (it.hasNext())
                    found.append(it.next());
                found.sort();
                for (const QString &f : found) {
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(name, QFileInfo(f).fileName())))
                        << t << f;
                    ++files;
                }
            }
        }
        QVERIFY2(files > 0, "no seeds found");
    }

    void replay()
    {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(kTargets[target].target(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                         size_t(bytes.size())),
                 0);
    }

    // Every target has seeds: a target without any would fuzz from nothing.
    void everyTargetHasSeeds()
    {
        for (const Entry &e : kTargets) {
            const QDir dir(QStringLiteral(QARVIX_FUZZ_DIR "/corpus/%1").arg(QLatin1String(e.name)));
            QVERIFY2(!dir.entryList(QDir::Files).isEmpty(), e.name);
        }
    }
};

QTEST_GUILESS_MAIN(TstFuzzReplay)
#include "tst_fuzzreplay.moc"

// Times the XML store's operations on a realistic profile file (8 profiles of
// about 110 key items, each with 20 bound macros of 20 steps) and on one ten
// times larger, with and without the kept documents, and prints the median
// and 99th percentile of each operation.
//
// Usage: qarvix_store_bench [--dir FOLDER] [--runs N]
//   --dir   where the files are written (default: the system temp folder);
//           the times of the writes include syncing to that file system
//   --runs  timed runs per operation on the realistic file (default 100);
//           the larger file gets a fifth of them, at least 10

#include "benchstats.h"
#include "profilefilegen.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <tinyxml.h>

#include <sys/vfs.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace benchprofile;

// Runs op `runs` times after one untimed run; `between` runs untimed after
// each one (to put the file back as it was).
std::vector<double> timeIt(int runs, const std::function<void()> &op, const std::function<void()> &between = {})
{
    // The untimed run keeps first-use costs, such as loading the file, out of the figures. It
    // changes the file like a timed run does, so it needs the same reset; op therefore runs `runs`
    // + 1 times in all.
    op();
    if (between)
        between();
    std::vector<double> ms;
    ms.reserve(size_t(runs));
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        op();
        // The time is taken before the reset, so the cost of `between` is not part of the sample.
        // Nanoseconds / 1e6 gives milliseconds.
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (between)
            between();
    }
    return ms;
}

QString fileSystemOf(const QString &dir)
{
    // The struct keyword is required, since statfs is also the name of the function called next.
    struct statfs fs;
    // The name only labels the output, so a failed query does not stop the benchmark.
    if (statfs(QFile::encodeName(dir).constData(), &fs) != 0)
        return QStringLiteral("unknown");
    // f_type is a signed type on many platforms. The cast makes values with the top bit set, such
    // as 0x9123683E, compare as intended where that type has 32 bits.
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53: return QStringLiteral("ext2/3/4");
    case 0x01021994: return QStringLiteral("tmpfs (sync is free)");
    case 0x9123683E: return QStringLiteral("btrfs");
    case 0x58465342: return QStringLiteral("xfs");
    case 0x794C7630: return QStringLiteral("overlayfs");
    default: return QStringLiteral("type 0x%1").arg(qulonglong(fs.f_type), 0, 16);
    }
}

} // namespace

// Returns 0 after a full run, 1 when a folder or file cannot be made or a read gives a wrong
// result, and 2 on bad arguments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString base = QDir::tempPath();
    int runs = 100;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option given last without its value fails both tests and ends in the usage text. A
        // --runs value that is no number converts to 0 and is raised to 1, so the sample lists are
        // never empty.
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            base = args[++i];
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else {
            fprintf(stderr, "usage: %s [--dir FOLDER] [--runs N]\n", argv[0]);
            return 2;
        }
    }
    // The folder and the files in it are removed when dir goes out of scope, on the early returns
    // too.
    QTemporaryDir dir(base + QStringLiteral("/qarvix-store-bench-XXXXXX"));
    if (!dir.isValid()) {
        fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return 1;
    }
    QTextStream out(stdout);
    out << "XML store benchmark: " << kProfiles << " profiles x " << kKeyItems << " key items, " << kBoundMacros
        << " bound macros of " << kMacroSteps << " steps per profile\n"
        << "folder " << dir.path() << " (" << fileSystemOf(dir.path()) << "); times in ms, writes include the sync\n\n";

    QList<MacroStepInfo> steps200;
    for (int s = 0; s < 200; ++s) {
        MacroStepInfo step;
        // This element is never linked into a tree, so the unique_ptr has to free it. It must also
        // outlive the reads below, as Attribute() returns pointers into it.
        std::unique_ptr<TiXmlElement> e(macroStep(999, s));
        setFixedText(step.mark, e->Attribute("mark"));
        setFixedText(step.delay, e->Attribute("delay"));
        setFixedText(step.type, e->Attribute("type"));
        setFixedText(step.keyCode, e->Attribute("keyCode"));
        setFixedText(step.codeName, e->Attribute("codeName"));
        setFixedText(step.operateExplain, e->Attribute("operateExplain"));
        steps200 << step;
    }

    // The widths match those of the result rows further down; a negative width aligns left.
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("file"), -16)
               .arg(QStringLiteral("operation"), -34)
               .arg(QStringLiteral("kept"), -6)
               .arg(QStringLiteral("median"), 9)
               .arg(QStringLiteral("p99"), 9);
    for (int scale : {1, 10}) {
        const int profiles = kProfiles * scale;
        const QString path = dir.path() + QStringLiteral("/qarvixProFile_x%1.xml").arg(scale);
        if (!writeProfileFile(path, profiles)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const qint64 size = QFileInfo(path).size();
        const QString fileLabel = QStringLiteral("x%1 (%2 KB)").arg(scale).arg(size / 1024);
        // With the default of 100 runs the larger file gets 20; with --runs 20 it gets 10, not 4.
        const int n = scale == 1 ? runs : qMax(10, runs / 5);
        // Picks a profile in the middle, index 4 of 0 to 7 or 40 of 0 to 79, so that lookups land
        // neither on the first nor on the last one.
        const QByteArray key = num(profiles / 2);
        // The generated indices end at profiles - 1, so this one is free (8 or 80). The reset
        // after each import removes the profile with this index.
        const QByteArray newIndex = num(profiles);
        const QString exported = dir.path() + QStringLiteral("/exported.xml");

        // Both passes work on the same file, which is not generated again in between. Each
        // operation that changes it must therefore be undone, or the second pass would measure a
        // different file.
        for (bool keep : {true, false}) {
            xmlInterface xml;
            xml.setKeepDocuments(keep);
            struct Row
            {
                const char *name;
                std::vector<double> ms;
            };
            std::vector<Row> rows;
            CustomKeyInfo info;
            // Reads with kept documents get ten times the samples, 1000 by default for the smaller
            // file. Code 60 lies within the generated range 4 to 113.
            rows.push_back({"read a key item", timeIt(keep ? n * 10 : n, [&] {
                                xml.getCustomKeyInfo(path, key.constData(), "60", info);
                            })});
            QList<MacroStepInfo> played;
            rows.push_back({"read a bound macro (20 steps)", timeIt(keep ? n * 10 : n, [&] {
                                // Cleared in each run, so the size check below sees the steps of
                                // the last read alone.
                                played.clear();
                                xml.getBindMacroItems(path, key.constData(), "7", "Macro7", played);
                            })});
            // Code 200 is outside the generated range, so each run adds an item that the profile
            // does not have yet.
            rows.push_back({"add a key item", timeIt(n, [&] {
                                xml.addCustomKeyInfo(path, key.constData(), "200", "X", "2", "1", "1", "225,4");
                            }, [&] { xml.removeCustomKeyInfo(path, key.constData(), "200"); })});
            // The row before leaves code 200 absent, so only the untimed run removes nothing. Its
            // reset adds the item, and each timed run then has one to remove.
            rows.push_back({"remove a key item", timeIt(n, [&] {
                                xml.removeCustomKeyInfo(path, key.constData(), "200");
                            }, [&] {
                                xml.addCustomKeyInfo(path, key.constData(), "200", "X", "2", "1", "1", "225,4");
                            })});
            // The last reset above put code 200 back; without this call the following rows and the
            // next pass would start with an extra item.
            xml.removeCustomKeyInfo(path, key.constData(), "200");
            // Index 999 cannot clash with the generated macros 1 to 20.
            rows.push_back({"add a 200-step macro", timeIt(n, [&] {
                                xml.addBindMacro(path, key.constData(), steps200, "999", "Macro999");
                            }, [&] { xml.removeBindMacro(path, key.constData(), "999"); })});
            xml.createXmlFile(exported);
            rows.push_back({"export a profile", timeIt(n, [&] {
                                // A failure is only reported: the loop goes on and the sample
                                // still counts.
                                if (!xml.exportConfig(path, exported, key.constData(), false, 0))
                                    fprintf(stderr, "export failed\n");
                            }, [&] { xml.createXmlFile(exported); })});
            // The last reset of the export row created the file anew, so one untimed export has to
            // fill it again as the source of the imports.
            xml.createXmlFile(exported);
            xml.exportConfig(path, exported, key.constData(), false, 0);
            rows.push_back({"import a profile", timeIt(n, [&] {
                                if (!xml.importConfig(path, exported, key.constData()))
                                    fprintf(stderr, "import failed\n");
                            }, [&] { xml.removeElementByIndex(path, newIndex.constData()); })});
            // Checks what the last reads delivered before this pass is printed, so that times of
            // reads that found nothing do not reach the table.
            if (played.size() != kMacroSteps || QByteArray(info.keyCode) != "60") {
                fprintf(stderr, "unexpected read results\n");
                return 1;
            }
            for (const Row &r : rows) {
                out << QStringLiteral("%1 %2 %3 %4 %5\n")
                           .arg(fileLabel, -16)
                           .arg(QLatin1String(r.name), -34)
                           .arg(keep ? QStringLiteral("yes") : QStringLiteral("no"), -6)
                           .arg(benchstats::median(r.ms), 9, 'f', 3)
                           .arg(benchstats::percentile(r.ms, 0.99), 9, 'f', 3);
            }
            out.flush();
        }
    }
    return 0;
}

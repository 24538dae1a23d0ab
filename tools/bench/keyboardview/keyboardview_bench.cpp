// Keyboard view figures, offscreen, per shipped keyboard model:
//  - reading and interpreting the key-layout file alone, and reading it plus
//    building the whole view (132 key buttons and the side segments);
//  - a key's hover card: from the mouse entering the key until the bubble
//    is shown (the card filled from a realistic profile file through the
//    store, whose documents stay cached), over every real key of the model.
// Medians and 99th percentiles in microseconds.
#include "../benchstats.h"
#include "../profilefilegen.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "keylayoutfile.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Runs each model through two timed stages, first building the view again and again, then hovering
// the keys of one view that stays up. Both stages collect nanosecond samples in vectors that are
// turned into microseconds only for printing. A stage that fails prints its reason and returns
// false, which becomes the exit status. Setup, checks and teardown stay outside the timed spans.
constexpr int kBuildRuns = 200;
// Counts recorded rounds only; the hover loop makes one pass more.
constexpr int kHoverRounds = 5;

double micros(qint64 ns)
{
    return double(ns) / 1000.0;
}

// The unit text is appended to the sample count inside the parentheses, so it has to bring its own
// leading comma.
void printFigure(const char *what, const QString &model, const std::vector<qint64> &ns, const char *unit = "")
{
    std::vector<double> us;
    us.reserve(ns.size());
    for (qint64 v : ns)
        us.push_back(micros(v));
    std::printf("%s, %s: median %.1f us, p99 %.1f us (%zu samples%s)\n", what, qPrintable(model),
                benchstats::median(us), benchstats::percentile(us, 0.99), us.size(), unit);
}

bool measureBuild(const QString &model)
{
    DDataManager *data = DDataManager::getInstance();
    std::vector<qint64> parse;
    std::vector<qint64> build;
    for (int i = 0; i < kBuildRuns; ++i) {
        qint64 t0 = benchstats::nowNs();
        const QByteArray text = KeyLayout::readFile(model, data->getMyselfConfig(), DDataManager::getAppDirPath());
        const KeyLayoutFile layout = KeyLayout::parse(text, model);
        // The sample is taken before the check, but a failed parse returns before anything is
        // printed, so it never reaches a figure.
        parse.push_back(benchstats::nowNs() - t0);
        if (!layout.parsed) {
            std::fprintf(stderr, "no key layout for %s\n", qPrintable(model));
            return false;
        }

        // The clock restarts here, so the parse above is not counted in the build sample.
        t0 = benchstats::nowNs();
        auto *view = new keyboardPage;
        view->setDeviceModel(model, 0);
        build.push_back(benchstats::nowNs() - t0);
        if (!view->keyGrid[0][0]) {
            std::fprintf(stderr, "the view of %s was not built\n", qPrintable(model));
            return false;
        }
        // Deleted after the sample is taken, so teardown is not timed and the views of 200 runs do
        // not pile up.
        delete view;
    }
    printFigure("key layout read and parsed", model, parse);
    printFigure("key layout read, parsed and the view built", model, build);
    return true;
}

// The view lives on the stack and is gone on return; the store belongs to the caller and outlives
// it.
bool measureHover(const QString &model, const QString &profilePath, xmlInterface *store)
{
    keyboardPage view;
    view.setDeviceModel(model, 0);
    QMap<int, QString> names;
    // Codes 4 to 119 get made-up captions, "Key4" to "Key119".
    for (int code = 4; code < 120; ++code)
        names.insert(code, QStringLiteral("Key%1").arg(code));
    view.setKeyCaptionMap(names);
    view.setProfileContext(QFile::encodeName(profilePath).constData(), "", store);
    view.setCurrentProfileIndex(1);
    view.show();
    benchstats::waitFor([&] { return view.isVisible(); }, 2000);

    QList<keyboardButCustom *> keys;
    // Keys without an area are left out, since the pointer could not enter them.
    for (keyboardButCustom *key : view.getKeyButtonMap())
        if (key->width() > 0 && key->height() > 0)
            keys << key;
    if (keys.isEmpty()) {
        std::fprintf(stderr, "no keys for %s\n", qPrintable(model));
        return false;
    }

    std::vector<qint64> shown;
    // Six passes, of which five are recorded: 100 keys would give 500 samples.
    for (int round = 0; round <= kHoverRounds; ++round) {
        for (keyboardButCustom *key : qAsConst(keys)) {
            const QPoint inside(1, 1);
            QEnterEvent enter(inside, key->mapTo(&view, inside), key->mapToGlobal(inside));
            const qint64 t0 = benchstats::nowNs();
            // sendEvent runs the key's handler before it returns; work the handler posts is left
            // to processEvents below.
            QCoreApplication::sendEvent(key, &enter);
            // Until the bubble has been exposed and painted.
            QCoreApplication::processEvents();
            // The clock stops before the search for the bubble, so walking the top-level widgets
            // costs the figure nothing.
            const qint64 t = benchstats::nowNs() - t0;
            ArrowWidget *bubble = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<ArrowWidget *>(w); b && b->isVisible())
                    bubble = b;
            if (!bubble) {
                std::fprintf(stderr, "no hover bubble for key %d of %s\n", key->getKeyDec(), qPrintable(model));
                return false;
            }
            // Pairs each enter with a leave, untimed, before the next key is entered.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(key, &leave);
            // Round 0 warms the caches up.
            if (round > 0)
                shown.push_back(t);
        }
    }
    printFigure("hover card shown", model, shown, qPrintable(QStringLiteral(", %1 keys x %2 rounds, profile of %3 configs")
                                                              .arg(keys.size())
                                                              .arg(kHoverRounds)
                                                              .arg(benchprofile::kProfiles)));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede the QApplication constructor, which picks the platform plugin; it also
    // overrides a value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only real warnings: not the offscreen platform's notes on raising
    // and sizing the bubbles' windows.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg && type != QtInfoMsg && !msg.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    DDataManager::getInstance()->loadThemeColors(0);

    // The directory gets a unique name and is removed with its contents when main returns.
    QTemporaryDir dir(QDir(qEnvironmentVariable("QARVIX_TEST_TMP", QDir::tempPath())).filePath(QStringLiteral("kvbench-XXXXXX")));
    const QString profilePath = dir.path() + QStringLiteral("/qarvixProFile.xml");
    if (!dir.isValid() || !benchprofile::writeProfileFile(profilePath, benchprofile::kProfiles)) {
        std::fprintf(stderr, "cannot write the profile file\n");
        return 1;
    }
    // One store serves both models, so the second can find documents cached during the first.
    xmlInterface store;

    int status = 0;
    for (const QString &model : {QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")}) {
        // A failed build skips the hover stage of that model, but the loop still goes on to the
        // next one.
        if (!measureBuild(model) || !measureHover(model, profilePath, &store))
            status = 1;
    }
    return status;
}

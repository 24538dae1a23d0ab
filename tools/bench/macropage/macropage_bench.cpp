// qarvix_macropage_bench: the macro page with a large library.
//
//   qarvix_macropage_bench [--macros N] [--steps N] [--runs N]
//
// A library of N macros (default 200) of N steps each (default 40). Figures,
// each as median and 99th percentile of the runs (default 40):
//  - showing the page: what the main window does when the Macro page is
//    chosen (the macro list rebuilt, the first macro's steps shown), then a
//    paint of the page;
//  - a theme change: the restyle (which rebuilds the list) and a paint;
//  - Clear and Import: the time of one operation and the whole-file
//    rewrites of the library it makes (counted as the renames the store's
//    atomic saves make in the library's folder, watched with inotify).

#include "../benchstats.h"
#include "../macrolibrary.h"

#include "ddatamanager.h"
#include "dmacropage.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>


#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace benchstats;

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("%s: median %.2f ms, p99 %.2f ms (%zu runs)\n", what, median(ms), percentile(ms, 0.99), ms.size());
}

double elapsedMs(qint64 since)
{
    return double(nowNs() - since) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietQtMessages();
    const benchmacros::LibraryOptions options(app.arguments());
    const int macros = options.macros;
    const int stepsPerMacro = options.stepsPerMacro;
    const int runs = options.runs;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString library = dir.path() + QStringLiteral("/qarvixMacro.xml");
    xmlInterface store;
    store.createXmlFile(library);
    const QList<MacroStepInfo> steps = benchmacros::makeSteps(stepsPerMacro);
    for (int i = 1; i <= macros; ++i)
        store.addMacro(library, QByteArray::number(i), QStringLiteral("Macro %1").arg(i), steps);
    const QString importFile = dir.path() + QStringLiteral("/Imported.xml");
    store.createXmlFile(importFile);
    store.addMacro(importFile, "1", "Imported", steps);

    DDataManager::getInstance()->loadThemeColors(0);
    DMacroPage page;
    page.setMacroFile(library.toLocal8Bit().constData(), &store);
    page.setFileChooser([&importFile](QWidget *, const QString &, const QString &, const QString &) { return importFile; });
    page.resize(1200, 791);
    page.show();
    page.updateTheme();
    QApplication::processEvents();

    std::vector<double> show, theme, clear, import;
    std::vector<int> clearWrites, importWrites;
    for (int r = 0; r < runs; ++r) {
        qint64 t = nowNs();
        page.setPageShowing(true);
        page.loadKeyboardInfo();
        page.loadMacroList();
        page.repaint();
        show.push_back(elapsedMs(t));
        QApplication::processEvents(); // the old rows go

        DDataManager::getInstance()->loadThemeColors(r % 5);
        t = nowNs();
        page.updateTheme();
        page.repaint();
        theme.push_back(elapsedMs(t));
        QApplication::processEvents();
    }

    benchmacros::RewriteCounter counter;
    counter.watch(library);
    auto *clearButton = page.findChild<QPushButton *>(QStringLiteral("pushButton_ClearMacroLst"));
    auto *importButton = page.findChild<QPushButton *>(QStringLiteral("pushButton_Import"));
    for (int r = 0; r < runs; ++r) {
        counter.take(library);
        qint64 t = nowNs();
        importButton->click();
        import.push_back(elapsedMs(t));
        importWrites.push_back(counter.take(library));
        QApplication::processEvents();

        t = nowNs();
        clearButton->click();
        clear.push_back(elapsedMs(t));
        clearWrites.push_back(counter.take(library));
        QApplication::processEvents();
    }

    std::printf("library of %d macros of %d steps (%lld KiB)\n", macros, stepsPerMacro,
                QFileInfo(library).size() / 1024);
    print("showing the macro page (list rebuilt, first macro's steps, paint)", show);
    print("theme change (restyle, list rebuilt, paint)", theme);
    print("Clear of the current macro", clear);
    print("Import of a 40-step macro file (list rebuilt)", import);
    std::printf("whole-file rewrites of the library: Clear median %.0f (max %.0f), Import median %.0f (max %.0f)\n",
                median(clearWrites), percentile(clearWrites, 1.0), median(importWrites),
                percentile(importWrites, 1.0));
    return 0;
}

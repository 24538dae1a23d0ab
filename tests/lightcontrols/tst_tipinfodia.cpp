// The save question run as the device page runs it (exec): each answer's
// result, the close signal once per answer and before the result changes,
// and an end without an answer that keeps the last result and still tells
// the owner once.

#include "dialogends.h"
#include "dtipinfodia.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// What one run of the dialog gave: its result and, for every close signal,
// the result a receiver read at that moment.
struct Run
{
    int result = -1;
    QList<int> resultsSeenBySignal;
    // `act` did not end the run: the guard did.
    bool endedByGuard = false;
};

// Runs the dialog; once it is shown, `act` answers it. A guard ends a run
// that `act` failed to end, so a broken answer fails instead of hanging.
Run runDialog(DTipInfoDia &dialog, const std::function<void()> &act)
{
    Run run;
    auto connection = QObject::connect(&dialog, &DTipInfoDia::sigTipInfoDiaClose, &dialog,
                                       [&] { run.resultsSeenBySignal.append(dialog.getResult()); });
    QTimer::singleShot(0, &dialog, act);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible()) {
            run.endedByGuard = true;
            dialog.hide();
        }
    });
    guard.start(10000);
    dialog.exec();
    QObject::disconnect(connection);
    run.result = dialog.getResult();
    return run;
}

std::function<void()> clickButton(DTipInfoDia &dialog, const char *name)
{
    return [&dialog, name] {
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Prefixes every text of the dialog's translation context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DTipInfoDia") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(sourceText);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTipInfoDia : public QObject
{
    Q_OBJECT

private slots:
    // The answers in a row on one dialog, as the device page reuses it: each
    // sets its own result, even over a different earlier one.
    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");
        QTest::newRow("Save") << "pushButton_SaveChanged" << 1;
        QTest::newRow("Discard") << "pushButton_Discard" << 2;
        QTest::newRow("close button") << "pushButton_Close" << 0;
        QTest::newRow("Escape") << "Escape" << 0;
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, expected);
        DTipInfoDia dialog;
        dialog.updateTheme();
        // An earlier answer that differs from every expected one.
        const int earlier = expected == 1 ? 2 : 1;
        Run first = runDialog(dialog, clickButton(dialog, earlier == 1 ? "pushButton_SaveChanged"
                                                                         : "pushButton_Discard"));
        QCOMPARE(first.result, earlier);

        const QByteArray name = answer.toLatin1();
        Run run = runDialog(dialog, answer == QLatin1String("Escape")
                                        ? std::function<void()>([&] { QTest::keyClick(&dialog, Qt::Key_Escape); })
                                        : clickButton(dialog, name.constData()));
        QVERIFY(!run.endedByGuard);
        QCOMPARE(run.result, expected);
        // Once per answer, before the result is set: a receiver still reads the
        // earlier answer.
        QCOMPARE(run.resultsSeenBySignal, QList<int>{earlier});
        QVERIFY(!dialog.isVisible());
    }

    void clearResultForgetsTheAnswer()
    {
        DTipInfoDia dialog;
        QCOMPARE(runDialog(dialog, clickButton(dialog, "pushButton_Discard")).result, 2);
        dialog.clearResult();
        QCOMPARE(dialog.getResult(), 0);
    }

    // Ended by other means than the three buttons or Escape: the window
    // manager's close (Alt+F4), or the program closing or hiding it. The
    // last answer stays, and the owner is told once, as by an answer, so
    // that it takes away what it put over its window; a second showing
    // ending the same way tells it once again.
    void endingWithoutAnAnswer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("window manager's close") << "wm";
        QTest::newRow("closed by the program") << "close";
        QTest::newRow("hidden by the program") << "hide";
    }
    void endingWithoutAnAnswer()
    {
        QFETCH(QString, way);
        DTipInfoDia dialog;
        QCOMPARE(runDialog(dialog, clickButton(dialog, "pushButton_SaveChanged")).result, 1);
        const std::function<void()> end = [&] {
            if (way == QLatin1String("wm")) {
                testsupport::closeAsWindowManager(&dialog);
            } else if (way == QLatin1String("close")) {
                dialog.close();
            } else {
                dialog.hide();
            }
        };
        for (int showing = 0; showing < 2; ++showing) {
            Run run = runDialog(dialog, end);
            QVERIFY(!run.endedByGuard);
            QCOMPARE(run.result, 1);
            QCOMPARE(run.resultsSeenBySignal, QList<int>{1});
            QVERIFY(!dialog.isVisible());
        }
    }

    // The device page refreshes the dialog before each question: the texts
    // follow the language chosen since.
    void updateThemeRetranslates()
    {
        DTipInfoDia dialog;
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("label_TipMessage"));
        QCOMPARE(message->text(), QStringLiteral("Do you want to save the current light mode to the device?"));
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        dialog.updateTheme();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(message->text(), QStringLiteral("T:Do you want to save the current light mode to the device?"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Discard"))->text(), QStringLiteral("T:Discard"));
    }
};

QTEST_MAIN(TestTipInfoDia)
#include "tst_tipinfodia.moc"

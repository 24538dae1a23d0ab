#include "qtlinguist.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The captions of a Qt file dialog as the program opens it: its accept and
// cancel buttons and the labels of its folder and file-type rows.
QStringList fileDialogCaptions(QFileDialog::FileMode mode)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    auto *types = dialog.findChild<QLabel *>(QStringLiteral("fileTypeLabel"));
    if (!buttons || !lookIn || !types)
        return {QStringLiteral("no file dialog widgets")};
    return {buttons->button(QDialogButtonBox::Open)->text(), buttons->button(QDialogButtonBox::Cancel)->text(),
            lookIn->text(), types->text()};
}

} // namespace

class TestLinguist : public QObject
{
    Q_OBJECT
private slots:
    void languageFiles()
    {
        QtLinguist linguist;
        QCOMPARE(linguist.fileNameOf(QtLinguist::Zh_SM), QString("Zh_SM.qm"));
        QCOMPARE(linguist.fileNameOf(9), QString("Portugal.qm"));
        QCOMPARE(linguist.fileNameOf(15), QString("Czech.qm"));
        QVERIFY(linguist.fileNameOf(16).isEmpty());
    }

    void localeDefault_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese, China") << "zh_CN" << 1;
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
        QTest::newRow("Portuguese") << "pt_BR" << 9;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("unsupported: Dutch") << "nl_NL" << 3;
    }
    void localeDefault()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    // Qt's own dialogs follow the chosen language, and English again after a
    // switch back to it. The layout stays left to right in every language,
    // Arabic too, for the windows already open and the dialogs opened after.
    void qtDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("captions");
        const int file = QFileDialog::ExistingFile;
        const int folder = QFileDialog::Directory;
        QTest::newRow("German, file") << int(QtLinguist::German) << file
                                      << QStringList{"&Öffnen", "Abbrechen", "Suchen in:", "Dateien des Typs:"};
        QTest::newRow("German, folder") << int(QtLinguist::German) << folder
                                        << QStringList{"&Auswählen", "Abbrechen", "Suchen in:", "Dateien des Typs:"};
        QTest::newRow("Simplified Chinese, file")
            << int(QtLinguist::Zh_SM) << file << QStringList{"打开(&O)", "取消", "查找范围：", "文件类型："};
        QTest::newRow("Arabic, file") << int(QtLinguist::Arabic) << file
                                      << QStringList{"ا&فتح", "ألغِ", "اعثر في:", "الملفّات من النّوع:"};
    }
    void qtDialogsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        const auto fileMode = QFileDialog::FileMode(mode);
        const QStringList english = fileDialogCaptions(fileMode);
        QWidget openWindow;
        openWindow.show();
        const auto leftToRight = [&openWindow] {
            // Qt reads the direction from the translations again when it
            // handles the events the switch posted.
            QCoreApplication::processEvents();
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            return QGuiApplication::layoutDirection() == Qt::LeftToRight
                && openWindow.layoutDirection() == Qt::LeftToRight && dialog.layoutDirection() == Qt::LeftToRight;
        };
        // Switched at run time, as from the settings: from the language the
        // program started in.
        QtLinguist linguist;
        QVERIFY(linguist.installLanguage(QtLinguist::English));
        QVERIFY(leftToRight());
        QVERIFY(linguist.installLanguage(language));
        QCOMPARE(fileDialogCaptions(fileMode), captions);
        QVERIFY(leftToRight());
        QVERIFY(linguist.installLanguage(QtLinguist::English));
        QCOMPARE(fileDialogCaptions(fileMode), english);
        QCOMPARE(english.value(1), QStringLiteral("Cancel"));
        QVERIFY(leftToRight());
    }

    void installLanguage()
    {
        QtLinguist linguist;
        const int before = linguist.getLanguage();
        QVERIFY(linguist.installLanguage(QtLinguist::English));
        QCOMPARE(linguist.getLanguage(), before); // install does not change the current language
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCOMPARE(linguist.getLanguage(), int(QtLinguist::German));
        QVERIFY(!linguist.installLanguage(0));
        QVERIFY(!linguist.setLanguage(16));
        QCOMPARE(linguist.getLanguage(), int(QtLinguist::German));
    }
};

QTEST_MAIN(TestLinguist)
#include "test_linguist.moc"

#include "dkeywithtextpage.h"

#include "keypagestyle.h"
#include "keypageslog.h"
#include "textnumber.h"
#include "ui_dkeywithtextpage.h"
#include "xmlinterface.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DKeyWithTextPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->textEdit_keyText->installEventFilter(this);
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

void DKeyWithTextPage::clearLastSavedText()
{
    m_lastSaved = SavedText();
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const QString text = ui->textEdit_keyText->toPlainText();
    m_currentText = text;
    const int excess = text.length() - kMaxTextLength;
    if (excess <= 0)
        return;
    // The excess is what was just typed or pasted: the units before the
    // cursor. When fewer stand there (a text set whole, the cursor at its
    // start) the end goes instead. A character of two units is never cut in
    // half.
    int end = ui->textEdit_keyText->textCursor().position();
    int start = end - excess;
    if (start < 0) {
        start = kMaxTextLength;
        end = text.length();
    }
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    if (end < text.length() && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
        ++end;
    const QString shortened = text.left(start) + text.mid(end);
    // Runs this slot again, which takes the shortened text.
    ui->textEdit_keyText->setPlainText(shortened);
    QTextCursor cursor = ui->textEdit_keyText->textCursor();
    cursor.setPosition(qMin(start, shortened.length()));
    ui->textEdit_keyText->setTextCursor(cursor);
}

void DKeyWithTextPage::showDefaults()
{
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
}

void DKeyWithTextPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // The record's field may hold only the start of a long text: the whole
    // text comes from the file. It is set as plain text, so that a text that
    // looks like markup stays as it was typed.
    QByteArray value(info.Value);
    if (xmlStore())
        value = xmlStore()->getCustomKeyValue(QString::fromLocal8Bit(targetXmlPath()),
                                              QByteArray::number(profileIndex()), QByteArray::number(currentKeyDec()));
    ui->textEdit_keyText->setPlainText(QString::fromUtf8(value));
}

bool DKeyWithTextPage::isAlreadyStored(const QString &text) const
{
    if (m_lastSaved.text != text || m_lastSaved.keyDec != currentKeyDec()
        || m_lastSaved.configuration != profileIndex()
        || m_lastSaved.path != QString::fromLocal8Bit(targetXmlPath()))
        return false;
    // Only while the file still holds it for the key: an assignment changed
    // elsewhere since is replaced again.
    const CustomKeyInfo info = readCustomKeyInfo(currentKeyDec());
    if (textToInt(info.operateType) != Text || !xmlStore())
        return false;
    return xmlStore()->getCustomKeyValue(QString::fromLocal8Bit(targetXmlPath()), QByteArray::number(profileIndex()),
                                         QByteArray::number(currentKeyDec()))
           == text.toUtf8();
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    const QString text = m_currentText;
    if (text.isEmpty() || isAlreadyStored(text))
        return;
    const SavedText saved{QString::fromLocal8Bit(targetXmlPath()), profileIndex(), currentKeyDec(), text};
    if (saveCustomKeyInfo(Text, text.toUtf8()))
        m_lastSaved = saved;
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText) {
        if (event->type() == QEvent::FocusIn)
            qCDebug(lcKeyPages) << "------------------------------ KeyWithText [FocusIn] --------------------------";
        else if (event->type() == QEvent::FocusOut)
            qCDebug(lcKeyPages) << "------------------------------ KeyWithText [FocusOut] --------------------------";
    }
    return DKeyPage::eventFilter(watched, event);
}

void DKeyWithTextPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyWithTextPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageLabelSheet(colors) + keyPageLineEditSheet(colors, colors.DeviceRightBgColor));
    ui->textEdit_keyText->verticalScrollBar()->setStyleSheet(keyPageTextScrollBarSheet());
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}

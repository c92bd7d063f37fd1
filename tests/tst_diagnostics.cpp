// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The checker's findings in the editor dialog: underline, gutter mark,
// tooltip, status line, F8, and the preview that never gets text which
// crashes Qt.

#include "CDiagnosticsController.h"
#include "CLineNumberArea.h"
#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QLabel>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

namespace {

// The last stop has a colon but no value. One status row and the preview test both use this text,
// so both expect the same crash finding from it.
const QString kReproducer =
    QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:); }");

// One editor dialog plus shortcuts to the parts the tests look at. The pointers are borrowed: desk
// owns the widgets, so they are valid only as long as this object.
struct Dialog
{
    explicit Dialog(int type = 77)
        : desk(nullptr, type, QString())
    {
        // Lookup is by object name and type, so renaming the widget leaves a null pointer here
        // rather than a build error; underlinePerFinding checks for that first.
        edit = desk.findChild<CQssTextEdit*>(QStringLiteral("m_plainTextEdit"));
        // The controller is looked up among the editor's own descendants, and the guard avoids a
        // call through a null editor.
        controller = edit ? edit->findChild<CDiagnosticsController*>() : nullptr;
        status = desk.findChild<QLabel*>(QStringLiteral("m_diagnosticsLabel"));
        preview = desk.findChild<CPreviewForm*>();
    }

    // the text as typed, then checked as after a pause
    void setText(const QString& text)
    {
        edit->setPlainText(text);
        // Checking at once spares the tests the typing delay. Tests about the delay or the
        // background check call setPlainText on the editor instead.
        controller->checkNow();
    }

    int positionOf(int line, int column) const
    {
        return edit->document()->findBlockByNumber(line - 1).position() + column - 1;
    }

    CStyleDesk desk;
    CQssTextEdit* edit = nullptr;
    CDiagnosticsController* controller = nullptr;
    QLabel* status = nullptr;
    CPreviewForm* preview = nullptr;
};

// True if each channel differs by less than the tolerance: with 12, a difference of 11 passes and
// 12 does not. Alpha is ignored.
bool near(QRgb p, const QColor& c, int tolerance = 12)
{
    return std::abs(qRed(p) - c.red()) < tolerance && std::abs(qGreen(p) - c.green()) < tolerance
        && std::abs(qBlue(p) - c.blue()) < tolerance;
}

// pixels of a colour in a rectangle of a picture
int count(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 12)
{
    int n = 0;
    // Clipping keeps pixel() inside the picture. QRect's right and bottom are inclusive, hence the
    // <= in the loops, and an empty intersection gives a count of 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(image.pixel(x, y), color, tolerance) ? 1 : 0;
    }
    return n;
}

// The colours for errors and warnings. They are compared exactly with the underline format and
// within a tolerance in the gutter, so a change in the controller's colours has to be repeated
// here.
const QColor kRed(0xd0, 0x21, 0x21);
const QColor kAmber(0xe0, 0x9a, 0x00);

// antialiased wavy lines come out lighter: judge the hue, not the exact colour
int reddish(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Red must lead both green and blue by more than 60. kRed leads by 208 - 33 = 175, and
            // blended half with white still by about 87, while grey and white lead by 0.
            n += qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60 ? 1 : 0;
        }
    }
    return n;
}

int amberish(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Amber needs green clearly above blue as well, which keeps red out: kRed has equal
            // green and blue. kAmber blended half with white is about (239, 204, 127) and still
            // passes.
            n += qRed(p) - qBlue(p) > 50 && qGreen(p) - qBlue(p) > 20 && qRed(p) > qGreen(p) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

// Each test builds its own Dialog, so no text, cursor or pending check carries over to the next
// one.
class tst_Diagnostics : public QObject
{
    Q_OBJECT

private slots:
    void underlinePerFinding();
    void underlineAndGutterMarkInThePicture();
    void statusLineCountsAndFirstMessage_data();
    void statusLineCountsAndFirstMessage();
    void checkWaitsForTypingToPause();
    void clickOnStatusGoesToFinding();
    void f8GoesToNextFindingAndWraps();
    void tooltipShowsTheMessage();
    void previewNeverGetsGradientThatCrashesQt();
    void longTextIsCheckedInTheBackground();
    void markedFindingsAreCappedCountsAreNot();
};

void tst_Diagnostics::underlinePerFinding()
{
    Dialog d;
    // The other tests use these pointers unchecked, so a failed lookup shows up here as a plain
    // failure.
    QVERIFY(d.edit && d.controller && d.status);
    d.setText(QStringLiteral("QLabel:hovr {\n    color: red\n    background: blue;\n}"));

    const QList<QTextEdit::ExtraSelection> layer = d.edit->extraSelectionLayer(CQssTextEdit::Diagnostics);
    QCOMPARE(layer.size(), 2);
    // the unknown pseudo-state, amber, over its name
    QCOMPARE(layer.at(0).cursor.selectedText(), QStringLiteral("hovr"));
    QCOMPARE(layer.at(0).format.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(layer.at(0).format.underlineColor(), kAmber);
    // the missing ";" after "red", red, on the character before the gap
    QCOMPARE(layer.at(1).cursor.selectionStart(), d.positionOf(2, 14));
    QCOMPARE(layer.at(1).cursor.selectedText(), QStringLiteral("d"));
    QCOMPARE(layer.at(1).format.underlineColor(), kRed);
    // the other layers are left alone
    QVERIFY(d.edit->extraSelections().size() >= 2);
}

void tst_Diagnostics::underlineAndGutterMarkInThePicture()
{
    Dialog d;
    d.desk.resize(900, 600);
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    // an unknown pseudo-state (a warning) and a string that swallows the "}" (an error)
    d.setText(QStringLiteral("QLabel:hovr {\n    qproperty-text: \"abc; }\n\n"));

    // The rectangle is in viewport coordinates. Only its top and height are used below, for the
    // text and for the gutter, which relies on both having the same vertical origin.
    auto lineRect = [&](int line) {
        QTextCursor cursor(d.edit->document()->findBlockByNumber(line - 1));
        return d.edit->cursorRect(cursor);
    };
    // Grabbing the viewport rather than the whole editor keeps the picture in the same coordinates
    // as cursorRect().
    const QImage text = d.edit->viewport()->grab().toImage();
    text.save(QStringLiteral("diagnostics-text.png"));
    const QRect first = lineRect(1), second = lineRect(2), third = lineRect(3);
    // The band spans the full width and two extra rows below, so a wave at the lower edge of the
    // line is still counted.
    auto band = [&](const QRect& line) { return QRect(0, line.top(), text.width(), line.height() + 2); };
    // a wavy amber line under "hovr", a red one under the string, nothing under the empty line
    QVERIFY(amberish(text, band(first)) > 5);
    QCOMPARE(reddish(text, band(first)), 0);
    QVERIFY(reddish(text, band(second)) > 20);
    QCOMPARE(reddish(text, band(third)) + amberish(text, band(third)), 0);

    QWidget* gutter = nullptr;
    for (QObject* child : d.edit->children()) {
        if (dynamic_cast<CLineNumberArea*>(child))
            gutter = static_cast<QWidget*>(child);
    }
    QVERIFY(gutter);
    const QImage margin = gutter->grab().toImage();
    auto mark = [&](const QRect& line) { return QRect(0, line.top() + 1, 3, line.height() - 2); };
    QVERIFY(count(margin, mark(first), kAmber) > 10);
    QVERIFY(count(margin, mark(second), kRed) > 10);
    QCOMPARE(count(margin, mark(third), kRed) + count(margin, mark(third), kAmber), 0);

    // the status line sits under the editor, in red
    const QImage dialog = d.desk.grab().toImage();
    dialog.save(QStringLiteral("diagnostics.png"));
    // Both positions are mapped to the dialog because the picture is of the whole dialog.
    const QRect statusRect(d.status->mapTo(&d.desk, QPoint(0, 0)), d.status->size());
    QVERIFY(statusRect.top() >= d.edit->mapTo(&d.desk, QPoint(0, d.edit->height())).y());
    QVERIFY(reddish(dialog, statusRect) > 10);
}

void tst_Diagnostics::statusLineCountsAndFirstMessage_data()
{
    // QFETCH finds the columns by these names and types. The expected texts are compared in full,
    // so any change to the status wording must be made here too.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("clean") << "QLabel {\n    color: red;\n}" << "未发现问题";
    QTest::newRow("warnings only")
        << "QLabel {\n    colr: red;\n    margin: 1xp;\n}"
        << "错误 0，警告 2 · 第 2 行：未知属性 'colr'（是否应为 color？）";
    // With an error, a note on what happens to the preview comes between the counts and the first
    // finding. The next row has a different note for a sheet that would crash Qt.
    QTest::newRow("Qt rejects the sheet")
        << "QLabel {\n    color: red\n    background: blue;\n}"
        << "错误 1，警告 0 · Qt 无法解析此样式表，预览不显示其样式 · 第 2 行：此声明末尾缺少 ';'";
    QTest::newRow("Qt would crash") << kReproducer
        << "错误 1，警告 0 · 此样式表会使 Qt 崩溃，预览未更新 · 第 1 行：渐变参数 'stop' 没有值（会使 Qt 崩溃）";
}

void tst_Diagnostics::statusLineCountsAndFirstMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Dialog d;
    d.setText(text);
    QCOMPARE(d.status->text(), expected);
}

void tst_Diagnostics::checkWaitsForTypingToPause()
{
    Dialog d;
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    // This check runs before the spy exists, so the spy counts only checks that come from typing.
    d.setText(QString());
    QSignalSpy checks(d.controller, &CDiagnosticsController::checked);
    d.edit->setFocus();
    QTest::keyClicks(d.edit, QStringLiteral("QLabel:hovr { color: red; }"));
    // nothing was checked per key
    QCOMPARE(checks.count(), 0);
    QVERIFY(d.controller->checkPending());
    QTRY_COMPARE(checks.count(), 1);
    QVERIFY(d.status->text().contains(QStringLiteral("hovr")));
    // a pause without changes checks nothing again
    QTest::qWait(CDiagnosticsController::CheckDelay * 2);
    QCOMPARE(checks.count(), 1);
}

void tst_Diagnostics::clickOnStatusGoesToFinding()
{
    Dialog d;
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    d.setText(QStringLiteral("QLabel {\n    color: red;\n    colr: red;\n}"));
    d.edit->moveCursor(QTextCursor::End);
    QTest::mouseClick(d.status, Qt::LeftButton);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(3, 5));
    QVERIFY(d.edit->hasFocus());
}

void tst_Diagnostics::f8GoesToNextFindingAndWraps()
{
    Dialog d;
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    d.setText(QStringLiteral("QLabel:hovr {\n    colr: red;\n    margin: 1xp;\n}"));
    QTextCursor start = d.edit->textCursor();
    // Starting at 0, before the first finding, makes the sequence below predictable: three stops,
    // then back to the first.
    start.setPosition(0);
    d.edit->setTextCursor(start);
    d.edit->setFocus();

    QTest::keyClick(d.edit, Qt::Key_F8);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(1, 8));
    QTest::keyClick(d.edit, Qt::Key_F8);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(2, 5));
    QTest::keyClick(d.edit, Qt::Key_F8);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(3, 13));
    QTest::keyClick(d.edit, Qt::Key_F8);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(1, 8));

    // findings follow the text until the next check: a line inserted above
    QTextCursor top(d.edit->document());
    top.insertText(QStringLiteral("\n"));
    QTest::keyClick(d.edit, Qt::Key_F8);
    QCOMPARE(d.edit->textCursor().position(), d.positionOf(3, 5));
}

void tst_Diagnostics::tooltipShowsTheMessage()
{
    Dialog d;
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    d.setText(QStringLiteral("QLabel {\n    color: rde;\n}"));

    QTextCursor at(d.edit->document());
    at.setPosition(d.positionOf(2, 13)); // inside "rde"
    const QRect r = d.edit->cursorRect(at);
    // The cursor rectangle lies between "r" and "d"; two pixels further right is over the "d".
    const QPoint pos(r.right() + 2, r.center().y());
    // Sending the help event directly makes the test independent of the real mouse and the hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, pos, d.edit->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(d.edit->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("'rde' 不是有效的颜色（是否应为 red？）"));

    // away from any finding there is no tooltip
    QToolTip::hideText();
    QTextCursor clean(d.edit->document());
    clean.setPosition(d.positionOf(1, 2));
    const QRect c = d.edit->cursorRect(clean);
    QHelpEvent none(QEvent::ToolTip, c.center(), d.edit->viewport()->mapToGlobal(c.center()));
    QApplication::sendEvent(d.edit->viewport(), &none);
    // hideText() may take effect a little later, so the condition is polled and a tip that is no
    // longer visible also counts.
    QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
}

void tst_Diagnostics::previewNeverGetsGradientThatCrashesQt()
{
    Dialog d(73);
    d.desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.desk));
    const QString good = QStringLiteral("QPushButton { background: red; }");
    d.edit->setPlainText(good);
    // The preview must first show a good sheet; otherwise an unchanged style sheet below would
    // prove nothing.
    QTRY_COMPARE(d.preview->styleSheet(), good);

    // typing a gradient: "(" closes itself, so the text passes through "x1:)"
    d.edit->setPlainText(kReproducer);
    // A fixed wait is needed here: the old value is already in place, so QTRY_COMPARE would pass
    // at once, before any restyle was due.
    QTest::qWait(CPreviewForm::RestyleDelay * 3);
    QCOMPARE(d.preview->styleSheet(), good);
    d.edit->setPlainText(QStringLiteral("QPushButton { background: qlineargradient(x1:); }"));
    QTest::qWait(CPreviewForm::RestyleDelay * 3);
    QCOMPARE(d.preview->styleSheet(), good);

    // completed, the gradient reaches the preview
    const QString done =
        QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); }");
    d.edit->setPlainText(done);
    QTRY_COMPARE(d.preview->styleSheet(), done);
}

void tst_Diagnostics::longTextIsCheckedInTheBackground()
{
    Dialog d;
    // The repeated rule has 27 characters, so dividing by 20 gives about 1.35 times the limit.
    QString text = QStringLiteral("QLabel {\n    color: red;\n}\n").repeated(
        CDiagnosticsController::BackgroundLength / 20);
    text += QStringLiteral("QLabel:hovr { }\n");
    QVERIFY(text.size() > CDiagnosticsController::BackgroundLength);
    QSignalSpy checks(d.controller, &CDiagnosticsController::checked);
    // Not setText(), whose checkNow() would bypass the controller's own scheduling.
    d.edit->setPlainText(text);
    QTRY_COMPARE(checks.count(), 1);
    QCOMPARE(d.controller->warningCount(), 1);
    const QList<QTextEdit::ExtraSelection> layer = d.edit->extraSelectionLayer(CQssTextEdit::Diagnostics);
    QCOMPARE(layer.size(), 1);
    QCOMPARE(layer.first().cursor.selectedText(), QStringLiteral("hovr"));

    // a result for a text that changed meanwhile is dropped, the new text wins
    d.edit->setPlainText(text + QStringLiteral("QLabel { colr: red; }\n"));
    QTRY_COMPARE(checks.count(), 2);
    // "hovr" from the first text plus the added "colr".
    QCOMPARE(d.controller->warningCount(), 2);
}

void tst_Diagnostics::markedFindingsAreCappedCountsAreNot()
{
    Dialog d;
    // 500 above the cap, so the full count and the capped lists cannot agree by accident. Each
    // repeated line yields one warning, even though all are identical.
    const int many = CDiagnosticsController::MaxMarked + 500;
    d.setText(QStringLiteral("QLabel {\n") + QStringLiteral("    colr: red;\n").repeated(many) + QStringLiteral("}"));
    QCOMPARE(d.controller->warningCount(), many);
    QCOMPARE(d.controller->findings().size(), CDiagnosticsController::MaxMarked);
    QCOMPARE(d.edit->extraSelectionLayer(CQssTextEdit::Diagnostics).size(), CDiagnosticsController::MaxMarked);
    QVERIFY(d.status->text().contains(QStringLiteral("警告 %1").arg(many)));
}

QTEST_MAIN(tst_Diagnostics)
#include "tst_diagnostics.moc"

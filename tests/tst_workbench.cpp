// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The editor dialog as a workbench: its splitter, the status row under the
// editor and what the preview shows.

#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextBlock>
#include <QtTest>

class tst_Workbench : public QObject
{
    Q_OBJECT

private slots:
    void statusRowShowsLineAndColumn();
    void splitterPutsPreviewLeftAndNarrower();
};

void tst_Workbench::statusRowShowsLineAndColumn()
{
    CStyleDesk desk(nullptr, 77, QStringLiteral("QLabel{color:red;}"));
    auto* edit = desk.findChild<CQssTextEdit*>(QStringLiteral("m_plainTextEdit"));
    auto* label = desk.findChild<QLabel*>(QStringLiteral("m_cursorPosLabel"));
    QVERIFY(edit && label);
    // the diagnostics' status text joins this row
    auto* row = desk.findChild<QHBoxLayout*>(QStringLiteral("m_statusRow"));
    QVERIFY(row);
    QVERIFY(row->indexOf(label) >= 0);

    QTextCursor cursor(edit->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    edit->setTextCursor(cursor);
    QCOMPARE(label->text(), QStringLiteral("2:5"));

    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(label->text(), QStringLiteral("2:6"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(label->text().section(QLatin1Char(':'), 0, 0), QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Home);
    QCOMPARE(label->text(), QStringLiteral("3:1"));
    // the label sits under the editor
    QVERIFY(label->mapTo(&desk, QPoint(0, 0)).y() >= edit->mapTo(&desk, QPoint(0, edit->height())).y());
}

void tst_Workbench::splitterPutsPreviewLeftAndNarrower()
{
    CStyleDesk desk(nullptr, 73, QString());
    desk.resize(1000, 600);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* splitter = desk.findChild<QSplitter*>(QStringLiteral("m_splitter"));
    QVERIFY(splitter);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("m_previewWidget"));
    const QList<int> sizes = splitter->sizes();
    QVERIFY2(sizes.at(0) < sizes.at(1), qPrintable(QStringLiteral("%1 vs %2").arg(sizes.at(0)).arg(sizes.at(1))));
    QVERIFY(sizes.at(0) > 0);
}

QTEST_MAIN(tst_Workbench)
#include "tst_workbench.moc"

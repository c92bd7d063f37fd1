// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient dialog on a screen smaller than the editor: at a scale
// factor of 2 the offscreen screen offers 400x300 logical pixels.

#include "qtgradientdialog.h"
#include "qtgradienteditor.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QtTest>

class tst_GradientDialogSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreenWithButtonsInView();
};

void tst_GradientDialogSmallScreen::fitsTheScreenWithButtonsInView()
{
    QtGradientDialog dialog;
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(screen.height() < dialog.sizeHint().height(),
             qPrintable(QStringLiteral("screen %1 high").arg(screen.height())));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(screen.contains(dialog.frameGeometry()));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isVisible());
    QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
    QCOMPARE(ok->visibleRegion().boundingRect(), ok->rect());
    // the rest of the editor is reached by scrolling
    auto* scroll = dialog.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

    dialog.grab().save(qEnvironmentVariable("STYLEDESK_SHOT_DIR", qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()))
                       + QStringLiteral("/gradient-dialog-small-screen.png"));

    // the details do not push the dialog off the screen either
    dialog.setDetailsVisible(true);
    QCoreApplication::processEvents();
    QVERIFY(screen.contains(dialog.frameGeometry()));
    QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's offscreen screen is 800x800; give it Qt 5's 800x600
    QTemporaryFile screens;
    if (!screens.open()
        || screens.write(R"({"screens":[{"name":"small","x":0,"y":0,"width":800,"height":600}]})") < 0
        || !screens.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
#endif
    QApplication app(argc, argv);
    tst_GradientDialogSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gradientdialogsmallscreen.moc"

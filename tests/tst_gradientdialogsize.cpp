// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient dialog's opening size: everything of the editor in view,
// the last size kept for the next dialog.

#include "qtgradientdialog.h"
#include "qtgradienteditor.h"

#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

QGradient redToBlue()
{
    QLinearGradient g(0, 0, 1, 1);
    g.setStops({ { 0, Qt::red }, { 1, Qt::blue } });
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

bool wholeInView(QWidget* w)
{
    return w && w->isVisible() && w->visibleRegion().boundingRect() == w->rect()
        && w->visibleRegion().rectCount() == 1;
}

} // namespace

class tst_GradientDialogSize : public QObject
{
    Q_OBJECT

private slots:
    void opensWithWholeEditorInView();
    void remembersTheLastSize();
};

void tst_GradientDialogSize::opensWithWholeEditorInView()
{
    // as getGradient opens it: no resize by the caller
    QtGradientDialog dialog;
    dialog.setGradient(redToBlue());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(screen.contains(dialog.frameGeometry()));

    auto* editor = dialog.findChild<QtGradientEditor*>();
    const char* parts[] = { "gradientWidget", "gradientStopsWidget", "hueColorLine", "saturationColorLine",
                            "valueColorLine", "alphaColorLine", "colorButton" };
    for (const char* name : parts) {
        QWidget* part = editor->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(part, name);
        QVERIFY2(wholeInView(part), name);
    }
    QVERIFY(wholeInView(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)));
    // a preview of some size, not a strip
    QWidget* area = editor->findChild<QWidget*>(QStringLiteral("gradientWidget"));
    QVERIFY2(area->width() >= 300 && area->height() >= 150,
             qPrintable(QStringLiteral("%1x%2").arg(area->width()).arg(area->height())));

    // both end stops show whole at the ends of the stops line: red at the
    // left, blue at the right, at the centres of their handles
    auto* stops = editor->findChild<QAbstractScrollArea*>(QStringLiteral("gradientStopsWidget"));
    QWidget* line = stops->viewport();
    const QImage image = dialog.grab().toImage();
    const QPoint left = line->mapTo(&dialog, QPoint(12, 12));
    const QPoint right = line->mapTo(&dialog, QPoint(line->width() - 13, 12));
    const QRgb l = image.pixel(left);
    const QRgb r = image.pixel(right);
    QVERIFY2(qRed(l) > 180 && qGreen(l) < 90 && qBlue(l) < 90, qPrintable(QColor(l).name()));
    QVERIFY2(qBlue(r) > 180 && qRed(r) < 90 && qGreen(r) < 90, qPrintable(QColor(r).name()));
    image.save(qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()) + QStringLiteral("/gradient-dialog.png"));
}

void tst_GradientDialogSize::remembersTheLastSize()
{
    QSize left;
    {
        QtGradientDialog first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.resize(first.width() + 40, first.height() - 30);
        left = first.size();
        first.reject();
    }
    QtGradientDialog second;
    QCOMPARE(second.size(), left);

    // shown details do not make the next dialog wider: it opens with them hidden
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.setDetailsVisible(true);
    QTRY_VERIFY(second.width() > left.width());
    second.accept();
    QtGradientDialog third;
    QVERIFY(!third.detailsVisible());
    QVERIFY2(qAbs(third.width() - left.width()) <= 2, qPrintable(QString::number(third.width())));
}

QTEST_MAIN(tst_GradientDialogSize)
#include "tst_gradientdialogsize.moc"

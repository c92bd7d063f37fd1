// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "modalanswer.h"

#include "CAddBtnForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"
#include "qtgradientdialog.h"
#include "qtgradientmanager.h"
#include "qtgradientviewdialogn.h"
#include "qtgradientviewn.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QTextBlock>
#include <QtTest/QtTest>
#include <QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <memory>

namespace {

// With this code and an empty style sheet the editor starts with an empty QPushButton rule; the
// first test checks that text before it inserts anything.
const int pushButtonCode = 73;

QString libraryPath()
{
    // Resolved against the working directory, so the test has to be started two levels below the
    // folder that holds data/model.
    return QDir::current().absoluteFilePath(QStringLiteral("../../data/model/GradModel.ini"));
}

// Walks from the form to its tool bar and on into the menu of the gradient button. Null means that
// the form or the entry was not found, so callers check the result before they trigger it.
QAction *gradientEntry(CStyleDesk *desk, const QString &entryText)
{
    auto *form = desk->findChild<CAddBtnForm *>();
    if (!form)
        return nullptr;
    auto *toolBar = form->findChild<QToolBar *>();
    for (QAction *tool : toolBar->actions()) {
        // An action with the right text but no menu is passed over, because the loop below
        // dereferences the menu.
        if (tool->text() != QStringLiteral("添加渐变") || !tool->menu())
            continue;
        for (QAction *entry : tool->menu()->actions()) {
            if (entry->text() == entryText)
                return entry;
        }
    }
    return nullptr;
}

// The manager sits below the form in the object tree and dies with the desk. Anything needed after
// that has to be copied out first, as the tests do with gradients().
QtGradientManager *libraryOf(CStyleDesk *desk)
{
    auto *form = desk->findChild<CAddBtnForm *>();
    return form ? form->findChild<QtGradientManager *>() : nullptr;
}

QGradient whiteToBlack()
{
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    g.setStops({ { 0.0, QColor(Qt::white) }, { 1.0, QColor(Qt::black) } });
    return g;
}

} // namespace

// The first test needs a library without an entry named "渐变" and leaves one in the file. The
// second compares only with counts and text it took itself, so it works before or after the first.
class tst_GradientInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chooseNewGradientFromMenu();
    void cancelledChooserInsertsNothing();
};

void tst_GradientInsertion::initTestCase()
{
    qRegisterMetaType<QGradient>();
    QVERIFY2(QFile::exists(libraryPath()), qPrintable(libraryPath()));
}

void tst_GradientInsertion::chooseNewGradientFromMenu()
{
    auto desk = std::make_unique<CStyleDesk>(nullptr, pushButtonCode, QString());
    desk->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk.get()));
    auto *edit = desk->findChild<CQssTextEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->toPlainText(), QStringLiteral("\nQPushButton{\n    \n}"));
    QCOMPARE(edit->textCursor().blockNumber(), 2);

    QtGradientManager *library = libraryOf(desk.get());
    QVERIFY(library);
    const QMap<QString, QGradient> shipped = library->gradients();
    QVERIFY(!shipped.isEmpty());
    QVERIFY(!shipped.contains(QStringLiteral("渐变")));

    QAction *entry = gradientEntry(desk.get(), QStringLiteral("背景颜色"));
    QVERIFY(entry);

    // chooser -> New -> gradient dialog -> OK -> chooser OK
    QString chooserTitle;
    bool editorSeen = false;
    ModalAnswer chooser;
    ModalAnswer editor;
    chooser.when<QtGradientViewDialogN>([&](QtGradientViewDialogN *dialog) {
        // Stored and compared after the trigger: a failing QCOMPARE in here would leave only the
        // lambda, not the test.
        chooserTitle = dialog->windowTitle();
        auto *view = dialog->findChild<qtgradientviewn *>();
        // Set up before the click on newButton at the end of this handler, so that an answer is
        // waiting when the gradient dialog opens.
        editor.when<QtGradientDialog>([&, dialog, view](QtGradientDialog *gradientDialog) {
            editorSeen = true;
            gradientDialog->setGradient(whiteToBlack());
            clickButton(gradientDialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
            // back in the chooser once the gradient dialog has returned
            auto *poll = new QTimer(dialog);
            // The click on OK is made while the gradient dialog is still the modal one. The timer
            // looks every 10 ms until the chooser is on top again, and as the chooser's child it
            // cannot outlive it.
            poll->setInterval(10);
            QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, view] {
                if (QApplication::activeModalWidget() != dialog)
                    return;
                poll->stop();
                // If the new gradient is not the current one, the chooser is rejected, so the test
                // goes on to fail at its checks and does not hang in an open dialog.
                if (view->currentGradient() == QStringLiteral("渐变"))
                    clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
                else
                    dialog->reject();
            });
            poll->start();
        });
        QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("newButton")), Qt::LeftButton);
    });
    entry->trigger();

    QVERIFY(chooser.seen());
    QVERIFY(editorSeen);
    QCOMPARE(chooserTitle, QStringLiteral("选择渐变"));

    const QString expected = QStringLiteral(
        "    background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(0, 0, 0, 255));");
    const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(1), QStringLiteral("QPushButton{"));
    QCOMPARE(lines.at(2), expected);
    QCOMPARE(lines.at(3), QStringLiteral("}"));

    // the preview took the new text
    bool previewed = false;
    for (QWidget *w : desk->findChildren<QWidget *>()) {
        // The editor itself is left out, so the match has to come from another widget's style
        // sheet.
        if (w != edit && w->styleSheet().contains(QStringLiteral("qlineargradient(spread:pad")))
            previewed = true;
    }
    QVERIFY(previewed);

    // the library now holds the new gradient next to the shipped ones
    const QMap<QString, QGradient> before = library->gradients();
    QCOMPARE(before.size(), shipped.size() + 1);
    QVERIFY(before.value(QStringLiteral("渐变")) == whiteToBlack());

    // From here on library and edit point to destroyed objects; before and shipped are copies and
    // stay usable.
    desk.reset(); // writes the library file

    QSettings file(libraryPath(), QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 reads INI files as Latin-1 unless told otherwise, and the name searched for below is
    // not Latin-1.
    file.setIniCodec("UTF-8");
#endif
    file.beginGroup(QStringLiteral("GradModel"));
    QCOMPARE(file.childGroups().size(), before.size());
    bool found = false;
    // The group names are not the gradients' names, so the new entry has to be found by its name
    // value.
    for (const QString &group : file.childGroups()) {
        file.beginGroup(group);
        if (file.value(QStringLiteral("name")).toString() == QStringLiteral("渐变")) {
            found = true;
            QCOMPARE(file.value(QStringLiteral("type")).toInt(), 0);
            QCOMPARE(file.value(QStringLiteral("endX")).toDouble(), 1.0);
            QCOMPARE(file.value(QStringLiteral("coordinateMode")).toInt(), 1);
            // Colours are stored as unsigned ARGB numbers: 4294967295 is 0xFFFFFFFF, opaque white,
            // and 4278190080 is 0xFF000000, opaque black. Both are too large for toInt(). Stops
            // count from 1.
            QCOMPARE(file.value(QStringLiteral("1/stopColor")).toUInt(), 4294967295u);
            QCOMPARE(file.value(QStringLiteral("2/stopColor")).toUInt(), 4278190080u);
            QCOMPARE(file.value(QStringLiteral("2/stopReal")).toDouble(), 1.0);
        }
        file.endGroup();
    }
    QVERIFY(found);

    // a restarted editor reads back the same library
    CStyleDesk again(nullptr, pushButtonCode, QString());
    QtGradientManager *reread = libraryOf(&again);
    QVERIFY(reread);
    const QMap<QString, QGradient> after = reread->gradients();
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
}

void tst_GradientInsertion::cancelledChooserInsertsNothing()
{
    CStyleDesk desk(nullptr, pushButtonCode, QStringLiteral("QPushButton{color:red;}"));
    auto *edit = desk.findChild<CQssTextEdit *>();
    const QString text = edit->toPlainText();
    const int librarySize = libraryOf(&desk)->gradients().size();

    ModalAnswer chooser;
    chooser.when<QtGradientViewDialogN>([](QtGradientViewDialogN *dialog) {
        auto *view = dialog->findChild<qtgradientviewn *>();
        QListWidget *list = view->findChild<QListWidget *>();
        // A row is selected before cancelling, so that an unchanged text is due to the cancel and
        // not to an empty selection.
        if (list->count() > 0)
            list->setCurrentRow(0);
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Cancel);
    });
    QAction *entry = gradientEntry(&desk, QStringLiteral("边框颜色"));
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(chooser.seen());
    QCOMPARE(edit->toPlainText(), text);
    QCOMPARE(libraryOf(&desk)->gradients().size(), librarySize);
}

QTEST_MAIN(tst_GradientInsertion)
#include "tst_gradientinsertion.moc"

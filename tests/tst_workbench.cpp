// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The editor dialog as a workbench: its splitter, the status row under the
// editor and what the preview shows.

#include "CPreviewForm.h"
#include "CPreviewStateBar.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLayout>
#include <QToolButton>

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QTimer>
#include <QMenu>
#include <QLineEdit>
#include <QDialog>
#include <QSplitter>
#include <QTextBlock>
#include <QtTest>
#include <QDir>

// Each test builds its own dialog or preview form and finds the parts by class or object name, so
// renaming a widget breaks the tests that look it up. Whether a style shows is judged by the
// pixels of a grabbed widget.
class tst_Workbench : public QObject
{
    Q_OBJECT

private slots:
    void statusRowShowsLineAndColumn();
    void splitterPutsPreviewLeftAndNarrower();
    void firstShowMakesRoomForTheToolStrip();
    void forcedStatesShowTheirRules_data();
    void forcedStatesShowTheirRules();
    void stateTogglesDriveTheDialogsPreview();
    void forcedHoverOutlastsARealMouseLeaving();
    void samplesKeepTheirSizeHintsCentred();
    void sheetWithoutKnownClassShowsItsSelectorsClasses_data();
    void sheetWithoutKnownClassShowsItsSelectorsClasses();
    void samplesFollowTheSelectorsTyped();
    void everyToolIsReachableByKeyboard();
    void screenshots();

private:
    // The sample widgets in layout order, read from the layout of the child named "frame". An item
    // without a widget, such as a spacer, would come out as a null pointer, so the callers rely on
    // the layout holding widgets only.
    static QList<QWidget*> samples(CPreviewForm* form)
    {
        QList<QWidget*> result;
        QLayout* layout = form->findChild<QFrame*>(QStringLiteral("frame"))->layout();
        for (int i = 0; i < layout->count(); ++i)
            result << layout->itemAt(i)->widget();
        return result;
    }
    // Keeps order and repeats, so a class with several samples is listed several times.
    static QStringList classesOf(const QList<QWidget*>& widgets)
    {
        QStringList names;
        for (QWidget* w : widgets)
            names << QString::fromLatin1(w->metaObject()->className());
        return names;
    }
    // Qt shades a native button's face, so "red" is red well above the rest
    static bool isRed(QRgb p) { return qRed(p) >= 200 && qRed(p) - qGreen(p) >= 90 && qRed(p) - qBlue(p) >= 90; }
    // share of the widget's pixels that are plainly red
    static double redShare(QWidget* widget)
    {
        // grab() renders the widget itself, so other windows on top of it do not matter.
        const QImage image = widget->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (isRed(p))
                    ++red;
            }
        }
        // A widget with no size gives a null image, and dividing by its area would be a division
        // by zero. Otherwise the result runs from 0 to 1: 1500 red pixels out of 100 x 30 give
        // 0.5.
        return image.isNull() ? 0.0 : double(red) / (image.width() * image.height());
    }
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

    // Blocks count from 0 and the label from 1: block 1 and four steps to the right read as "2:5".
    QTextCursor cursor(edit->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    edit->setTextCursor(cursor);
    QCOMPARE(label->text(), QStringLiteral("2:5"));

    // Up to here the caret was moved by code; now the label has to follow real key presses in a
    // shown window.
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(label->text(), QStringLiteral("2:6"));
    QTest::keyClick(edit, Qt::Key_Down);
    // Only the line is compared, because the column after Down depends on how long the third line
    // is.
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
    // Read after the window is exposed, when the layout has given the splitter its real width.
    const QList<int> sizes = splitter->sizes();
    QVERIFY2(sizes.at(0) < sizes.at(1), qPrintable(QStringLiteral("%1 vs %2").arg(sizes.at(0)).arg(sizes.at(1))));
    // A collapsed pane has the size 0 and would pass the check for being narrower.
    QVERIFY(sizes.at(0) > 0);

    // the toggles fit whole, and the editor column is at least as wide as before
    auto* bar = desk.findChild<CPreviewStateBar*>();
    for (CSampleStates::State state : { CSampleStates::Hover, CSampleStates::Pressed, CSampleStates::Checked,
                                        CSampleStates::Disabled, CSampleStates::Focus }) {
        QToolButton* toggle = bar->toggle(state);
        // The visible region is clipped by the parents, so it equals the whole rectangle only when
        // no part of the toggle is cut off.
        QCOMPARE(toggle->visibleRegion().boundingRect(), toggle->rect());
    }

    // the first show fits the split; later shows keep the user's
    splitter->setSizes({ 330, splitter->width() - 330 - splitter->handleWidth() });
    // Read back rather than taken from the call above, because the splitter may adjust the sizes
    // it is asked for to the panes' minimum sizes.
    const QList<int> chosen = splitter->sizes();
    // Hiding and showing again sends a second show event, which must not repeat the first fit.
    desk.hide();
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QCOMPARE(splitter->sizes(), chosen);
}

void tst_Workbench::firstShowMakesRoomForTheToolStrip()
{
    CStyleDesk desk(nullptr, 73, QString());
    // The width before the first show. The checks below are about what that show makes of it.
    QCOMPARE(desk.width(), 700);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // The available geometry leaves out the space that panels and task bars take.
    const int screenWidth = desk.screen()->availableGeometry().width();
    QVERIFY2(desk.width() <= screenWidth, qPrintable(QString::number(desk.width())));
    // the editor column holds the whole strip, unless the screen is too narrow for it
    const int strip = desk.findChild<QToolBar*>()->sizeHint().width()
        + desk.findChild<QToolButton*>(QStringLiteral("m_saveBtn"))->width()
        + desk.findChild<QToolButton*>(QStringLiteral("m_findBtn"))->width();
    auto* splitter = desk.findChild<QSplitter*>(QStringLiteral("m_splitter"));
    // On a narrow screen the strip may not fit; then the dialog must at least have grown to the
    // full screen width.
    QVERIFY2(splitter->widget(1)->width() >= strip || desk.width() == screenWidth,
             qPrintable(QStringLiteral("%1 for %2, dialog %3").arg(splitter->widget(1)->width()).arg(strip).arg(desk.width())));
    QVERIFY(splitter->sizes().at(1) > splitter->sizes().at(0));
}

void tst_Workbench::forcedStatesShowTheirRules_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("shows");

    // Gives for example "QPushButton:hover{...}". The border takes the button away from the native
    // style, so the red background is drawn unshaded.
    const auto rule = [](const char* cls, const char* pseudo) {
        return QStringLiteral("%1:%2{background:rgb(255,0,0);border:1px solid gray;}")
            .arg(QLatin1String(cls), QLatin1String(pseudo));
    };
    // Each row pairs the state to force with the pseudo-class that should answer to it. They are
    // written out one by one because not every class can take every state.
    const struct {
        const char* cls;
        CSampleStates::State state;
        const char* pseudo;
        bool shows;
    } rows[] = {
        { "QPushButton", CSampleStates::Hover, "hover", true },
        { "QPushButton", CSampleStates::Pressed, "pressed", true },
        { "QPushButton", CSampleStates::Checked, "checked", true },
        { "QPushButton", CSampleStates::Disabled, "disabled", true },
        { "QPushButton", CSampleStates::Focus, "focus", true },
        { "QToolButton", CSampleStates::Hover, "hover", true },
        { "QToolButton", CSampleStates::Pressed, "pressed", true },
        { "QToolButton", CSampleStates::Checked, "checked", true },
        { "QCheckBox", CSampleStates::Hover, "hover", true },
        { "QCheckBox", CSampleStates::Pressed, "pressed", true },
        { "QCheckBox", CSampleStates::Checked, "checked", true },
        { "QCheckBox", CSampleStates::Focus, "focus", true },
        { "QRadioButton", CSampleStates::Hover, "hover", true },
        { "QRadioButton", CSampleStates::Checked, "checked", true },
        { "QRadioButton", CSampleStates::Disabled, "disabled", true },
        { "QLineEdit", CSampleStates::Hover, "hover", true },
        { "QLineEdit", CSampleStates::Disabled, "disabled", true },
        { "QLineEdit", CSampleStates::Focus, "focus", true },
        { "QComboBox", CSampleStates::Hover, "hover", true },
        { "QComboBox", CSampleStates::Focus, "focus", true },
        { "QSpinBox", CSampleStates::Hover, "hover", true },
        { "QSpinBox", CSampleStates::Disabled, "disabled", true },
        { "QSlider", CSampleStates::Hover, "hover", true },
        { "QLabel", CSampleStates::Hover, "hover", true },
        { "QLabel", CSampleStates::Disabled, "disabled", true },
        // a label cannot be checked or pressed: left as it is
        { "QLabel", CSampleStates::Checked, "checked", false },
        { "QLabel", CSampleStates::Pressed, "pressed", false },
    };
    // The row names are made from the rule, as in "QSlider:hover". The state travels as an int,
    // which needs no meta type of its own, and is turned back into flags in the test.
    for (const auto& r : rows) {
        QTest::addRow("%s:%s", r.cls, r.pseudo) << QString::fromLatin1(r.cls) << int(r.state)
                                                << rule(r.cls, r.pseudo) << r.shows;
    }
    // the rule as a user writes it, no border: Qt then shades the native button
    QTest::newRow("QPushButton:hover, background only")
        << QStringLiteral("QPushButton") << int(CSampleStates::Hover)
        << QStringLiteral("QPushButton:hover{background:rgb(255,0,0)}") << true;
}

void tst_Workbench::forcedStatesShowTheirRules()
{
    QFETCH(QString, className);
    QFETCH(int, state);
    QFETCH(QString, style);
    QFETCH(bool, shows);

    // The form is tested alone, without the dialog, so only its own handling of classes, sheets
    // and states counts here.
    CPreviewForm form(nullptr);
    form.resize(300, 400);
    form.setSampleClasses({ className });
    form.setStyleSheets(style);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<QWidget*> built = samples(&form);
    QVERIFY(!built.isEmpty());
    QWidget* sample = built.first();
    // Nothing is forced yet. Red at this point would mean that the rule applies without its state,
    // and the later check would prove nothing.
    QCOMPARE(redShare(sample), 0.0);

    // One state at a time, and redShare() is read straight after, so the form has to apply it
    // within this call.
    form.setForcedStates(CSampleStates::States(state));
    const double on = redShare(sample);
    // Text, borders and indicators keep some pixels from turning red, so a quarter of the area is
    // enough. For a state the class does not have, not one pixel may change.
    if (shows)
        QVERIFY2(on > 0.25, qPrintable(QString::number(on)));
    else
        QCOMPARE(on, 0.0);
    if (className == QLatin1String("QPushButton") && state == CSampleStates::Hover) {
        // The share does not tell where the red is. This looks at one pixel of the face itself, 4
        // from the left edge at half height.
        const QImage image = sample->grab().toImage();
        // on the centre line, left of the text
        const QRgb face = image.pixel(4, image.height() / 2);
        QVERIFY2(isRed(face), qPrintable(QColor(face).name()));
    }

    // Clearing the states has to take the look back completely.
    form.setForcedStates(CSampleStates::NoState);
    QCOMPARE(redShare(sample), 0.0);
    // The sheet reads back exactly as it was set, so forcing a state must leave no trace in the
    // user's text.
    QCOMPARE(form.styleSheet(), style);
}

void tst_Workbench::stateTogglesDriveTheDialogsPreview()
{
    // The same hover rule as in the form's test, but here it passes through the dialog's editor
    // and the state is set by clicking the toggle.
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton:hover{background:rgb(255,0,0)}"));
    desk.resize(900, 500);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* bar = desk.findChild<CPreviewStateBar*>();
    auto* form = desk.findChild<CPreviewForm*>();
    QVERIFY(bar && form);
    // the text reaches the samples once the dialog has been painted
    QTRY_VERIFY(!form->restylePending());
    // Texts and states are matched by index, so both lists have to stay in the same order.
    const QStringList texts{ QString::fromUtf8("悬停"), QString::fromUtf8("按下"), QString::fromUtf8("选中"),
                             QString::fromUtf8("禁用"), QString::fromUtf8("焦点") };
    const CSampleStates::State states[] = { CSampleStates::Hover, CSampleStates::Pressed, CSampleStates::Checked,
                                            CSampleStates::Disabled, CSampleStates::Focus };
    for (int i = 0; i < texts.size(); ++i) {
        QToolButton* toggle = bar->toggle(states[i]);
        QVERIFY(toggle);
        QCOMPARE(toggle->text(), texts.at(i));
        QVERIFY(toggle->isCheckable());
    }
    // above the samples, and not restyled by the user's text
    QVERIFY(!form->isAncestorOf(bar));
    QVERIFY(bar->mapTo(&desk, QPoint(0, bar->height())).y() <= form->mapTo(&desk, QPoint(0, 0)).y());

    // value(0) gives a null pointer for an empty list, where first() would fail an assertion.
    QWidget* button = samples(form).value(0);
    QVERIFY(button);
    QCOMPARE(redShare(button), 0.0);
    // The first click turns the toggle on and the second turns it off, and the sample has to
    // follow each of them at once.
    QTest::mouseClick(bar->toggle(CSampleStates::Hover), Qt::LeftButton);
    QCOMPARE(form->forcedStates(), CSampleStates::States(CSampleStates::Hover));
    QVERIFY(redShare(button) > 0.25);
    QTest::mouseClick(bar->toggle(CSampleStates::Hover), Qt::LeftButton);
    QCOMPARE(redShare(button), 0.0);

    // 禁用 on: the sample is disabled, and gets its own state back after
    QTest::mouseClick(bar->toggle(CSampleStates::Disabled), Qt::LeftButton);
    // Disabling is a real property of the widget and not only a look, so it is checked directly
    // instead of through pixels.
    QVERIFY(!button->isEnabled());
    QTest::mouseClick(bar->toggle(CSampleStates::Disabled), Qt::LeftButton);
    QVERIFY(button->isEnabled());

    // The directory for the pictures comes from the first variable that is set, else from the
    // second, else it is the system's temporary directory.
    const QString dir = qEnvironmentVariable("STYLEDESK_SHOT_DIR", qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()));
    // Turned on again just for the picture. The result of save() is not checked, so a missing
    // picture does not fail the test.
    QTest::mouseClick(bar->toggle(CSampleStates::Hover), Qt::LeftButton);
    desk.grab().save(dir + QStringLiteral("/workbench-hover.png"));
}

void tst_Workbench::forcedHoverOutlastsARealMouseLeaving()
{
    CPreviewForm form(nullptr);
    form.resize(300, 300);
    form.setSampleClasses({ QStringLiteral("QCheckBox") });
    // The sheet has only a hover rule, so any red on the check box comes from the hover state.
    form.setStyleSheets(QStringLiteral("QCheckBox:hover{background:rgb(255,0,0);}"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* box = samples(&form).first();
    // Only the toggle makes the hover here; the test never moves the pointer over the box.
    form.setForcedStates(CSampleStates::Hover);
    QVERIFY(redShare(box) > 0.25);

    // what Qt does when the pointer leaves a widget
    box->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    // Waits with the event loop running, because the form may bring the hover back only after the
    // leave event has been handled.
    QTRY_VERIFY(box->underMouse());
    QVERIFY(redShare(box) > 0.25);

    // with the toggle off, leaving ends the hover for good
    form.setForcedStates(CSampleStates::NoState);
    // The rule must already be gone before the second leave event is sent.
    QCOMPARE(redShare(box), 0.0);
    QApplication::sendEvent(box, &leave);
    // Lets anything still queued run first; a late attempt to bring the hover back would otherwise
    // come after the check and go unseen.
    QCoreApplication::processEvents();
    QVERIFY(!box->underMouse());
}

void tst_Workbench::samplesKeepTheirSizeHintsCentred()
{
    CPreviewForm form(nullptr);
    form.resize(600, 500);
    // Three classes with quite different widths, in a form much larger than any of them needs.
    form.setSampleClasses({ QStringLiteral("QPushButton"), QStringLiteral("QLineEdit"), QStringLiteral("QCheckBox") });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* frame = form.findChild<QFrame*>(QStringLiteral("frame"));
    for (QWidget* sample : samples(&form)) {
        // A sample stretched by the layout would show the user's style at a size the widget would
        // not choose itself.
        QCOMPARE(sample->size(), sample->sizeHint());
        // The centre is mapped to the frame, as the sample's own coordinates start at its corner.
        // Two pixels are allowed for halves lost in the division.
        const int centre = sample->mapTo(frame, sample->rect().center()).x();
        QVERIFY2(qAbs(centre - frame->width() / 2) <= 2, sample->metaObject()->className());
    }
    // The push button has to stay under half of the form's 600 pixels.
    QVERIFY(samples(&form).first()->width() < 300);

    // restoring a toolbutton sample's own states
    form.setSampleClasses({ QStringLiteral("QToolButton") });
    // Four samples of one class with states of their own: the first is not checkable, the second
    // is, and the third is disabled. The pointers are used across the calls below, so changing
    // states must not rebuild the samples.
    const QList<QWidget*> tools = samples(&form);
    QCOMPARE(tools.size(), 4);
    // The states are flags and can be combined; all three have to hold on every sample at the same
    // time.
    form.setForcedStates(CSampleStates::Checked | CSampleStates::Disabled | CSampleStates::Pressed);
    for (QWidget* w : tools) {
        // The cast is fine because QToolButton derives from QAbstractButton.
        QVERIFY(static_cast<QAbstractButton*>(w)->isChecked());
        QVERIFY(static_cast<QAbstractButton*>(w)->isDown());
        QVERIFY(!w->isEnabled());
    }
    form.setForcedStates(CSampleStates::NoState);
    // A button that is not checkable ignores setChecked(), so the first sample had to become
    // checkable to look checked. That has to be undone as well, not just the check mark.
    QVERIFY(!static_cast<QAbstractButton*>(tools.at(0))->isCheckable());
    // This one was checkable from the start and stays so; only the check mark goes.
    QVERIFY(static_cast<QAbstractButton*>(tools.at(1))->isCheckable());
    QVERIFY(!static_cast<QAbstractButton*>(tools.at(1))->isChecked());
    QVERIFY(tools.at(0)->isEnabled());
    QVERIFY(!tools.at(2)->isEnabled()); // the disabled sample stays disabled
    QVERIFY(!static_cast<QAbstractButton*>(tools.at(0))->isDown());

    // samples built while a state is on take it at once
    form.setForcedStates(CSampleStates::Disabled);
    form.setSampleClasses({ QStringLiteral("QLabel") });
    QVERIFY(!samples(&form).first()->isEnabled());
}

void tst_Workbench::sheetWithoutKnownClassShowsItsSelectorsClasses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("classes");

    // The expected classes are in alphabetical order, not in the order of the sheet, and
    // QMainWindow gives no sample.
    QTest::newRow("first selector unknown")
        << 85 << QStringLiteral("QMainWindow{background:gray;} QPushButton:hover{color:red;} QLabel#title{}")
        << QStringList{ "QLabel", "QPushButton" };
    // Three selectors name QSlider, but the class is taken once; the two entries are the two
    // samples it has.
    QTest::newRow("each class once")
        << 86 << QStringLiteral("QSlider::handle{} QSlider:hover{} QSlider{}") << QStringList{ "QSlider", "QSlider" };
    // Every part of a selector counts, on both sides of a comma, a space or ">". QAbstractItemView
    // has no sample and is left out.
    QTest::newRow("selector lists and descendants")
        << 85 << QStringLiteral("QWidget QLineEdit, QComboBox > QAbstractItemView{}")
        << QStringList{ "QComboBox", "QLineEdit", "QWidget" };
    // Only QFrame stands where a selector stands. QCheckBox is inside a comment, and QLabel is the
    // value of a declaration.
    QTest::newRow("names in declarations and comments are no selectors")
        << 85 << QStringLiteral("/* QCheckBox{} */ QFrame{ qproperty-text: QLabel; }")
        << QStringList{ "QFrame" };
    // The quoted "QLabel" is an attribute's value and "separator" a sub-control. With nothing left
    // to show, the list is empty and the pane must be hidden.
    QTest::newRow("sub-controls and states are no classes")
        << 85 << QStringLiteral("QMainWindow::separator:hover{} *[flat=\"QLabel\"]{}") << QStringList();
    // Here the code decides and not the sheet: the text names QPushButton, yet the sample is a
    // label.
    QTest::newRow("a known code keeps its one class")
        << 77 << QStringLiteral("QPushButton{color:red;}") << QStringList{ "QLabel" };
}

void tst_Workbench::sheetWithoutKnownClassShowsItsSelectorsClasses()
{
    QFETCH(int, type);
    QFETCH(QString, style);
    QFETCH(QStringList, classes);

    CStyleDesk desk(nullptr, type, style);
    auto* form = desk.findChild<CPreviewForm*>();
    QVERIFY(form);
    // The dialog is not shown, so the samples have to be there once the constructor is done.
    QCOMPARE(classesOf(samples(form)), classes);
    // isHidden() tells whether the pane itself was hidden. isVisible() would be false for every
    // child here, because the dialog was never shown.
    QCOMPARE(desk.findChild<QWidget*>(QStringLiteral("m_previewWidget"))->isHidden(), classes.isEmpty());
}

void tst_Workbench::samplesFollowTheSelectorsTyped()
{
    // a sheet for no known class: nothing to show yet
    CStyleDesk desk(nullptr, 85, QStringLiteral("QMainWindow{background:gray;}"));
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* form = desk.findChild<CPreviewForm*>();
    QWidget* pane = desk.findChild<QWidget*>(QStringLiteral("m_previewWidget"));
    // Checked after the show, so that the dialog appearing does not bring an empty pane with it.
    QVERIFY(pane->isHidden());
    QVERIFY(samples(form).isEmpty());

    auto* edit = desk.findChild<QPlainTextEdit*>();
    // The caret goes to the end first, so the new rule follows the old one and does not land
    // inside it.
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // Sent as single key presses, so the preview also meets every half-typed state of the rule on
    // the way.
    QTest::keyClicks(edit, QStringLiteral("QPushButton:hover{color:red;}"));
    // The preview follows the typing with a delay, so the test waits instead of checking at once.
    QTRY_VERIFY(!pane->isHidden());
    QCOMPARE(classesOf(samples(form)), QStringList{ "QPushButton" });
    // and the samples carry the typed text
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());

    // another class joins; a half-typed one names nothing and keeps the samples
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("QLabel{}"));
    // The label was typed last but comes first, because the order is alphabetical.
    QTRY_COMPARE(classesOf(samples(form)), (QStringList{ "QLabel", "QPushButton" }));
    // The next key replaces the whole selection, so both finished rules are gone from the text.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("QPushBut"));
    // Waits until the half-typed text has reached the form. Without this the next check could pass
    // simply because the preview had not caught up yet.
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());
    QCOMPARE(classesOf(samples(form)), (QStringList{ "QLabel", "QPushButton" }));
    QVERIFY(!pane->isHidden());
}

void tst_Workbench::everyToolIsReachableByKeyboard()
{
    CStyleDesk desk(nullptr, 73, QString());
    desk.resize(1000, 500);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // Widgets get the keyboard focus only in the active window, which a window manager may not
    // grant by itself.
    QApplication::setActiveWindow(&desk);
    auto* edit = desk.findChild<CQssTextEdit*>();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // Ctrl+Tab leaves the editor, then Tab walks round the dialog back to it
    QList<QWidget*> visited;
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    // The limit of 60 ends the walk when the focus goes round in a circle without the editor; the
    // comparison below then fails instead of the test hanging.
    for (int i = 0; i < 60 && QApplication::focusWidget() && QApplication::focusWidget() != edit; ++i) {
        // Noted before the key is sent, so the list holds each stop on the way but not the editor
        // itself.
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), edit);

    auto* toolBar = desk.findChild<QToolBar*>();
    QVERIFY(toolBar);
    int tools = 0;
    for (QAction* action : toolBar->actions()) {
        QWidget* button = toolBar->widgetForAction(action);
        // A tool bar hides the buttons it has no room for. They are passed over here, and the
        // count below notices when some are missing.
        if (!button || !button->isVisible())
            continue;
        ++tools;
        QVERIFY2(visited.contains(button), qPrintable(action->text()));
    }
    // Without a fixed count the loop would also pass with no visible button at all.
    QCOMPARE(tools, 6);
    QVERIFY(visited.contains(desk.findChild<QToolButton*>(QStringLiteral("m_saveBtn"))));
    QVERIFY(visited.contains(desk.findChild<QToolButton*>(QStringLiteral("m_findBtn"))));
    QVERIFY(visited.contains(desk.findChild<CPreviewStateBar*>()->toggle(CSampleStates::Hover)));

    // Space on a focused tool opens its menu
    QAction* colourAction = nullptr;
    // The tool is found by its text, so a changed label ends in the check below and not in a null
    // pointer.
    for (QAction* action : toolBar->actions()) {
        if (action->text() == QString::fromUtf8("添加颜色"))
            colourAction = action;
    }
    QVERIFY(colourAction && colourAction->menu());
    QWidget* colours = toolBar->widgetForAction(colourAction);
    // Uses the reason that a real Tab press would give.
    colours->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(colours->hasFocus());
    QMenu* opened = nullptr;
    // An open menu can hold keyClick() in an event loop of its own, so the timer has to be running
    // before the key is sent. It is declared after opened and destroyed before it, so the lambda
    // never sees a dead variable.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // The menu is remembered before it is closed, because afterwards it is no longer the
            // active popup. Closing it lets keyClick() return.
            opened = menu;
            menu->close();
        }
    });
    poll.start();
    QTest::keyClick(colours, Qt::Key_Space);
    QTRY_VERIFY(opened);
    // Any other popup would also have set the pointer, so it is compared with the tool's own menu.
    QCOMPARE(opened, colourAction->menu());
}

// pictures of the new states, for a person to look at
void tst_Workbench::screenshots()
{
    const QString dir = qEnvironmentVariable("STYLEDESK_SHOT_DIR", qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()));
    CStyleDesk desk(nullptr, 75,
                    QStringLiteral("QCheckBox{color:#303030;}\nQCheckBox:checked{color:#c00000;}\n"
                                   "QCheckBox:hover{background:#ffe080;}"));
    desk.resize(900, 420);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* bar = desk.findChild<CPreviewStateBar*>();
    // Both toggles stay on, so the picture shows the checked rule's text colour and the hover
    // rule's background together.
    QTest::mouseClick(bar->toggle(CSampleStates::Checked), Qt::LeftButton);
    QTest::mouseClick(bar->toggle(CSampleStates::Hover), Qt::LeftButton);
    auto* edit = desk.findChild<CQssTextEdit*>();
    edit->setFocus();
    // the caret after the first rule's "{": its line and both braces light up
    QTextCursor cursor(edit->document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    // One selection for each brace of the pair.
    QCOMPARE(edit->extraSelectionLayer(CQssTextEdit::Brackets).size(), 2);
    QTest::keyClick(edit, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Equal, Qt::ControlModifier);
    auto* form = desk.findChild<CPreviewForm*>();
    // The picture is taken only once the preview has the editor's text; before that it could show
    // samples without their style.
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());
    const QImage shot = desk.grab().toImage();
    // Just the grab is checked, while the saved file is for looking at and may fail to be written.
    QVERIFY(!shot.isNull());
    shot.save(dir + QStringLiteral("/workbench-states.png"));

    // Already a child of the editor dialog before it is first shown, so it can be found by name.
    auto* find = desk.findChild<QDialog*>(QStringLiteral("SearchDialog"));
    QVERIFY(find);
    find->show();
    QVERIFY(QTest::qWaitForWindowExposed(find));
    auto* search = find->findChild<QLineEdit*>(QStringLiteral("m_searchEdit"));
    // This text does not occur in the sheet, so Return has to end in the message for no match.
    search->setText(QStringLiteral("nothing like this"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(find->findChild<QLabel*>(QStringLiteral("m_statusLabel"))->text(), QString::fromUtf8("未找到"));
    find->grab().save(dir + QStringLiteral("/workbench-find.png"));
}

QTEST_MAIN(tst_Workbench)
#include "tst_workbench.moc"

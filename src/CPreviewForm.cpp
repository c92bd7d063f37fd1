// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CPreviewForm.h"
#include "ui_CPreviewForm.h"

#include "qss/CQssQtReader.h"
#include "qss/CQssSelectors.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QWindow>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shows sample widgets styled by the sheet being typed in an editor. A change starts a timer, and
// when it fires the editor's text is read, the samples are rebuilt if they follow its selectors,
// and the sheet is set on this form, from which the samples inherit it. Styling needs a visible
// form with at least one sample; until then m_pending records that work is owed, and showing the
// form, the first expose of its window or a new set of samples picks it up.
CPreviewForm::CPreviewForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PreviewForm)
    , m_plainTextEdit(nullptr)
{
    ui->setupUi(this);
    // Constructed on the frame, the layout is installed there at once, so widgets added to it
    // later become children of the frame.
    m_layout = new QVBoxLayout(ui->frame);
    // samples keep their natural size, centred; many of them scroll
    m_layout->setAlignment(Qt::AlignCenter);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("m_sampleScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The frame leaves the grid before the scroll area takes it over, and the scroll area then
    // fills the cell.
    ui->gridLayout->removeWidget(ui->frame);
    scroll->setWidget(ui->frame);
    ui->gridLayout->addWidget(scroll, 0, 0);
    m_sampleStates = new CSampleStates(this);

    m_restyleTimer = new QTimer(this);
    // Starting a running timer again restarts its delay, so a burst of typing leads to one restyle
    // after the last change.
    m_restyleTimer->setSingleShot(true);
    connect(m_restyleTimer, &QTimer::timeout, this, &CPreviewForm::slot_restyleNow);
}

CPreviewForm::~CPreviewForm()
{
    // The generated class is a plain struct, not a child object, so Qt does not delete it with the
    // form.
    delete ui;
}

void CPreviewForm::setTextEdit(QPlainTextEdit *textEdit)
{
    // Without an editor slot_restyleNow() has no text to read and returns early.
    m_plainTextEdit = textEdit;
}

void CPreviewForm::setStyleSheets(const QString &qss)
{
    // The focus variant goes to the widgets only. The text as given is what gets stored, so it can
    // be compared with the editor's text and turned into either variant later.
    const QString sheet = m_sampleStates->states() & CSampleStates::Focus ? CQssSelectors::forceFocus(qss) : qss;
    // Qt 5.15 reads past its tokens on a gradient ending in "stop:)" or "x2:)",
    // which typing produces on the way: the samples keep the last good sheet
    if (CQssQtReader::crashes(sheet))
        return;
    // Stored only once the sheet is accepted, so a refused text still differs from the stored one
    // and is tried again at the next restyle.
    m_styleText = qss;
    setStyleSheet(sheet);
}

void CPreviewForm::setForcedStates(CSampleStates::States states)
{
    // Compares with the old states, so it has to come before they are replaced. Only the focus
    // state changes the text of the sheet.
    const bool focusChanged = (states ^ m_sampleStates->states()) & CSampleStates::Focus;
    m_sampleStates->setStates(states);
    // Runs after the new states are set, because setStyleSheets() reads them to choose the
    // variant.
    if (focusChanged)
        setStyleSheets(m_styleText);
}

CSampleStates::States CPreviewForm::forcedStates() const
{
    return m_sampleStates->states();
}

QStringList CPreviewForm::sampleClassNames()
{
    // Serves as the filter for requested classes, so a name missing here is dropped even if
    // slot_newWidget() could build it. A new sample needs an entry here and a branch there.
    return {QStringLiteral("QCheckBox"), QStringLiteral("QComboBox"), QStringLiteral("QDateEdit"),
            QStringLiteral("QTimeEdit"), QStringLiteral("QDateTimeEdit"), QStringLiteral("QDialogButtonBox"),
            QStringLiteral("QSpinBox"), QStringLiteral("QDoubleSpinBox"), QStringLiteral("QLabel"),
            QStringLiteral("QProgressBar"), QStringLiteral("QPushButton"), QStringLiteral("QToolButton"),
            QStringLiteral("QRadioButton"), QStringLiteral("QLineEdit"), QStringLiteral("QTableWidget"),
            QStringLiteral("QListWidget"), QStringLiteral("QTreeWidget"), QStringLiteral("QTextEdit"),
            QStringLiteral("QTextBrowser"), QStringLiteral("QPlainTextEdit"), QStringLiteral("QScrollBar"),
            QStringLiteral("QSlider"), QStringLiteral("QDockWidget"), QStringLiteral("QFrame"),
            QStringLiteral("QToolBox"), QStringLiteral("QTabWidget"), QStringLiteral("QGroupBox"),
            QStringLiteral("QTabBar"), QStringLiteral("QWidget"), QStringLiteral("QCalendarWidget")};
}

// the classes of @p classNames that have samples, each once, in order
static QStringList knownClasses(const QStringList &classNames)
{
    QStringList known;
    const QStringList table = CPreviewForm::sampleClassNames();
    for (const QString &name : classNames) {
        if (table.contains(name) && !known.contains(name))
            known << name;
    }
    return known;
}

void CPreviewForm::setSampleClasses(const QStringList &classNames)
{
    const QStringList known = knownClasses(classNames);
    // Must be set before the samples are built. With work pending, slot_newWidget() calls
    // slot_restyleNow(), which may come back through rebuildForSelectors(); finding the same
    // classes here is what ends that recursion.
    m_sampleClasses = known;
    // Kept sorted so that a mere change in the order of selectors does not count as a new set.
    m_sampleClasses.sort();
    // no table name contains another, so the joined names select each class once
    slot_newWidget(known.join(QLatin1Char(',')));
}

void CPreviewForm::followSelectors(QWidget *pane)
{
    m_followSelectors = true;
    m_followPane = pane;
}

void CPreviewForm::rebuildForSelectors(const QString &text)
{
    QStringList known = knownClasses(CQssSelectors::typeSelectors(text));
    known.sort();
    // a selector half typed names nothing for a moment: keep what is shown
    if (known.isEmpty() || known == m_sampleClasses)
        return;
    setSampleClasses(known);
    // The pane is shown only after the samples have changed, not on each restyle.
    if (m_followPane)
        m_followPane->show();
}

void CPreviewForm::slot_scheduleRestyle()
{
    // Recorded even if the timer is not started, so that a hidden form catches up when it is
    // shown.
    m_pending = true;
    // While following selectors the timer runs for a hidden form too, since the new text may name
    // the classes that bring up the pane.
    if (canShowStyle() || m_followSelectors)
        m_restyleTimer->start(RestyleDelay);
}

void CPreviewForm::slot_restyleNow()
{
    // This slot is also called directly; stopping the timer keeps a queued run from repeating the
    // work.
    m_restyleTimer->stop();
    if (!m_plainTextEdit)
        return;
    // Marks the work as owed before the early returns below, so that a direct call on a hidden
    // form is not lost.
    m_pending = true;
    const bool follow = m_followSelectors;
    if (!follow && !canShowStyle())
        return;
    const QString text = m_plainTextEdit->toPlainText();
    if (follow)
        rebuildForSelectors(text);
    // Asked again because the rebuild may have just created the first samples or shown the pane.
    if (!canShowStyle())
        return;
    m_pending = false;
    // an equal sheet would still re-polish every sample
    if (text != m_styleText)
        setStyleSheets(text);
}

bool CPreviewForm::canShowStyle() const
{
    return isVisible() && m_layout->count() > 0;
}

void CPreviewForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pending)
        return;
    // after the window's first paint, so that the dialog shows without
    // waiting for the sheet; a window on screen already paints before timers
    QWindow *handle = window()->windowHandle();
    if (handle && !handle->isExposed()) {
        // The filter sits on one window at a time: if the form has moved to another window since,
        // it is taken off the old one first.
        if (m_awaitedWindow != handle) {
            if (m_awaitedWindow)
                m_awaitedWindow->removeEventFilter(this);
            m_awaitedWindow = handle;
            handle->installEventFilter(this);
        }
        return;
    }
    m_restyleTimer->start(0);
}

bool CPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_awaitedWindow && event->type() == QEvent::Expose) {
        // the paint happens while the expose event is handled, before this timer
        m_awaitedWindow->removeEventFilter(this);
        m_awaitedWindow = nullptr;
        // The work may have been done between the show and the expose, in which case no timer is
        // needed.
        if (m_pending)
            m_restyleTimer->start(0);
    }
    // The event is only observed here and goes on to its window as usual.
    return QWidget::eventFilter(watched, event);
}

void CPreviewForm::slot_newWidget(const QString &text)
{
    // The old samples are withdrawn before they are deleted, so that m_sampleStates is not left
    // working on destroyed widgets.
    m_sampleStates->setSamples({});
    while (m_layout->count() > 0) {
        QLayoutItem *item = m_layout->takeAt(0);
        // A layout item does not own its widget, so both have to be deleted. Taking the item out
        // first keeps the loop moving towards an empty layout.
        delete item->widget();
        delete item;
    }

    // A plain, case-sensitive substring test. The branches below are independent, so one text can
    // select several samples, and they appear in the order of the branches rather than that of the
    // text.
    auto has = [&text](const char *name) {
        return text.indexOf(QLatin1String(name)) != -1;
    };
    auto add = [this](QWidget *w) { m_layout->addWidget(w, 0, Qt::AlignCenter); };
    const QString newItem = tr("新建项目");

    if (has("QCheckBox")) {
        auto *w = new QCheckBox(QStringLiteral("QCheckBox"), this);
        // Lets clicks reach the partially checked state as well, so its style can be seen.
        w->setTristate(true);
        add(w);
    }
    if (has("QComboBox")) {
        auto *w = new QComboBox(this);
        for (int i = 0; i < 3; ++i)
            w->addItem(newItem);
        add(w);
    }
    if (has("QDateEdit"))
        add(new QDateEdit(this));
    if (has("QTimeEdit"))
        add(new QTimeEdit(this));
    if (has("QDateTimeEdit"))
        add(new QDateTimeEdit(this));
    if (has("QDialogButtonBox")) {
        add(new QDialogButtonBox(QDialogButtonBox::Ignore | QDialogButtonBox::Apply
                                     | QDialogButtonBox::Abort,
                                 this));
    }
    if (has("QSpinBox"))
        add(new QSpinBox(this));
    if (has("QDoubleSpinBox"))
        add(new QDoubleSpinBox(this));
    if (has("QLabel"))
        add(new QLabel(QStringLiteral("QLabel"), this));
    if (has("QProgressBar")) {
        auto *w = new QProgressBar(this);
        // A small part of the default range of 0 to 100, so both the chunk and the empty groove
        // are visible.
        w->setValue(5);
        add(w);
    }
    if (has("QPushButton"))
        add(new QPushButton(QStringLiteral("QPushButton"), this));
    if (has("QToolButton")) {
        // Four buttons cover the plain, checkable, disabled and menu variants, each of which a
        // sheet can address separately.
        auto *plain = new QToolButton(this);
        plain->setText(QStringLiteral("QToolButton"));
        add(plain);

        auto *checkable = new QToolButton(this);
        checkable->setText(QStringLiteral("QToolButton"));
        checkable->setCheckable(true);
        add(checkable);

        auto *disabled = new QToolButton(this);
        disabled->setText(QStringLiteral("QToolButton"));
        disabled->setEnabled(false);
        add(disabled);

        auto *withMenu = new QToolButton(this);
        withMenu->setText(QStringLiteral("QToolButton"));
        withMenu->setPopupMode(QToolButton::MenuButtonPopup);
        auto *menu = new QMenu(this);
        menu->addAction(new QAction(newItem, menu));
        withMenu->setMenu(menu);
        // the menu is the panel's child, not the button's: drop it with its
        // button so that rebuilding the samples does not pile up menus
        connect(withMenu, &QObject::destroyed, menu, &QObject::deleteLater);
        add(withMenu);
    }
    if (has("QRadioButton")) {
        // Radio buttons with the same parent exclude each other, so two are needed to see one
        // switch off as the other is chosen.
        add(new QRadioButton(QStringLiteral("QRadioButton"), this));
        add(new QRadioButton(QStringLiteral("QRadioButton"), this));
    }
    if (has("QLineEdit"))
        add(new QLineEdit(QStringLiteral("QLineEdit"), this));
    if (has("QTableWidget")) {
        auto *w = new QTableWidget(3, 2, this);
        w->setHorizontalHeaderLabels({newItem, newItem});
        w->setVerticalHeaderLabels({newItem, newItem, newItem});
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column)
                w->setItem(row, column, new QTableWidgetItem(newItem));
        }
        // Setting a check state is what gives an item its check box. The items must already be in
        // place here, as item() returns null for an empty cell.
        w->item(0, 0)->setCheckState(Qt::Unchecked);
        w->item(1, 0)->setCheckState(Qt::PartiallyChecked);
        w->item(2, 0)->setCheckState(Qt::Checked);
        add(w);
    }
    if (has("QListWidget")) {
        auto *w = new QListWidget(this);
        // One item more than there are check states, so the last one shows a row without a check
        // box.
        for (int i = 0; i < 4; ++i)
            w->addItem(newItem);
        w->item(0)->setCheckState(Qt::Unchecked);
        w->item(1)->setCheckState(Qt::PartiallyChecked);
        w->item(2)->setCheckState(Qt::Checked);
        add(w);
    }
    if (has("QTreeWidget")) {
        auto *w = new QTreeWidget(this);
        w->setColumnCount(1);
        w->setHeaderLabel(newItem);
        // Passing the parent to the constructor inserts the item and hands over ownership, so the
        // items created without a variable are not leaked. The result is three levels deep, with a
        // second top-level item beside the root.
        auto *root = new QTreeWidgetItem(w, {newItem});
        auto *item = new QTreeWidgetItem(root, {newItem});
        new QTreeWidgetItem(item, {newItem});
        new QTreeWidgetItem(item, {newItem});
        auto *item1 = new QTreeWidgetItem(root, {newItem});
        new QTreeWidgetItem(item1, {newItem});
        new QTreeWidgetItem(w, {newItem});
        // Only the items with children get check boxes; the leaves and the second top-level item
        // show plain rows.
        root->setCheckState(0, Qt::PartiallyChecked);
        item->setCheckState(0, Qt::Checked);
        item1->setCheckState(0, Qt::Unchecked);
        add(w);
    }
    if (has("QTextEdit"))
        add(new QTextEdit(QStringLiteral("QTextEdit"), this));
    if (has("QTextBrowser")) {
        auto *w = new QTextBrowser(this);
        w->setText(QStringLiteral("QTextBrowser"));
        add(w);
    }
    if (has("QPlainTextEdit"))
        add(new QPlainTextEdit(QStringLiteral("QPlainTextEdit"), this));
    if (has("QScrollBar")) {
        add(new QScrollBar(Qt::Horizontal, this));
        add(new QScrollBar(Qt::Vertical, this));
    }
    if (has("QSlider")) {
        add(new QSlider(Qt::Horizontal, this));
        add(new QSlider(Qt::Vertical, this));
    }
    if (has("QDockWidget")) {
        auto *w = new QDockWidget(QStringLiteral("DockWidget"), this);
        w->setWidget(new QLabel(w));
        add(w);
    }
    if (has("QFrame")) {
        auto *w = new QFrame(this);
        w->setWindowTitle(QStringLiteral("QFrame"));
        // An empty frame has no content to take a size from, so without fixed dimensions the
        // centred layout could shrink it to almost nothing.
        w->setFixedHeight(50);
        w->setFixedWidth(100);
        add(w);
    }
    if (has("QToolBox")) {
        auto *w = new QToolBox(this);
        w->setWindowTitle(QStringLiteral("QToolBox"));
        auto *label1 = new QLabel(w);
        label1->setFixedHeight(50);
        w->addItem(label1, QStringLiteral("Label1"));
        auto *label2 = new QLabel(w);
        label2->setFixedHeight(50);
        w->addItem(label2, QStringLiteral("Label2"));
        w->setFixedHeight(80);
        w->setFixedWidth(180);
        add(w);
    }
    if (has("QTabWidget")) {
        auto *w = new QTabWidget(this);
        w->setWindowTitle(QStringLiteral("QTabWidget"));
        w->addTab(new QLabel(QStringLiteral("Label1"), w), QStringLiteral("tab1"));
        w->addTab(new QLabel(QStringLiteral("Label2"), w), QStringLiteral("tab2"));
        add(w);
    }
    if (has("QGroupBox"))
        add(new QGroupBox(QStringLiteral("QGroupBox"), this));
    if (has("QTabBar")) {
        auto *w = new QTabBar(this);
        w->setWindowTitle(QStringLiteral("QTabBar"));
        w->addTab(QStringLiteral("tab1"));
        w->addTab(QStringLiteral("tab2"));
        add(w);
    }
    if (has("QWidget")) {
        // As with the frame, a bare widget has no size hint of its own and is given a fixed size.
        auto *w = new QWidget(this);
        w->setWindowTitle(QStringLiteral("QWidget"));
        w->setFixedHeight(50);
        w->setFixedWidth(150);
        add(w);
    }
    if (has("QCalendarWidget"))
        add(new QCalendarWidget(this));

    ui->frame->setLayout(m_layout);

    // Read back from the layout, so a class with several samples, such as the four tool buttons,
    // contributes each of them, while inner parts such as tab pages are not listed.
    QList<QWidget *> built;
    for (int i = 0; i < m_layout->count(); ++i)
        built << m_layout->itemAt(i)->widget();
    m_sampleStates->setSamples(built);
    // the sheet may have been held back while there were no samples
    if (m_pending)
        slot_restyleNow();
}

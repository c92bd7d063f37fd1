// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CStyleDesk.h"
#include "ui_CStyleDesk.h"

#include "CAddBtnForm.h"
#include "CDiagnosticsController.h"
#include "CCloseQuestion.h"
#include "CEditorCommands.h"
#include "CHighLighter.h"
#include "CPreviewForm.h"
#include "CPreviewStateBar.h"
#include "CProgramCompleter.h"
#include "CQssLayout.h"
#include "CQssSwatches.h"
#include "CQssTextEdit.h"
#include "CSafeFile.h"
#include "CSearchDialog.h"
#include "CSharedIcons.h"
#include "qss/CQssSelectors.h"

#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStringListModel>
#include <QScrollBar>
#include <QTextBlock>

CStyleDesk::CStyleDesk(QWidget* parent, int type, const QString& style)
    : CStyleDesk(parent, type, style, LaidOutText)
{
}

CStyleDesk::CStyleDesk(QWidget* parent, int type, const QString& style, TextMode mode)
    : QDialog(parent)
    , ui(new Ui::StyleDesk)
    , m_completer(nullptr)
    , m_ProCompleter(nullptr)
    , syntax(nullptr)
    , m_btnForm(nullptr)
    , m_preViewForm(nullptr)
    , m_searchDialog(nullptr)
{
    init(type, style, mode);
}

void CStyleDesk::init(int type, const QString& style, TextMode mode)
{
    ui->setupUi(this);
    // icons set here rather than in the form, so that every dialog shares them
    ui->m_saveBtn->setIcon(CSharedIcons::icon(QStringLiteral(":/icos/save.png")));
    ui->m_findBtn->setIcon(CSharedIcons::icon(QStringLiteral(":/icos/find.png")));
    initialize();
    setTextEditAtb();
    initWorkbench();
    new CCloseQuestion(this);

    const QString names = getObjNames(type);
    if (names.isEmpty()) {
        // no class to style: show what the text's own selectors name, if any
        const QStringList classes = CQssSelectors::typeSelectors(style);
        bool known = false;
        for (const QString& name : classes)
            known = known || CPreviewForm::sampleClassNames().contains(name);
        if (!known)
            ui->m_previewWidget->hide();
        setStyleText(style, mode);
        if (known)
            m_preViewForm->setSampleClasses(classes);
        // classes typed later get their samples, and the preview shows
        m_preViewForm->followSelectors(ui->m_previewWidget);
    } else {
        setObjNames(names, style, mode);
    }

    // the opened text is where editing starts: nothing to undo, nothing changed
    QTextDocument* document = ui->m_plainTextEdit->document();
    document->clearUndoRedoStacks();
    document->setModified(false);
    connect(document, &QTextDocument::modificationChanged, this, &CStyleDesk::modificationChanged);
}

CStyleDesk::~CStyleDesk()
{
    // while the dialog is whole, so that a failure can still be signalled
    m_btnForm->saveLibrary();
    delete m_ProCompleter;
    m_ProCompleter = nullptr;
    delete ui;
}

void CStyleDesk::initialize()
{
    auto* btnLayout = new QGridLayout(ui->m_btnWidget);
    m_btnForm = new CAddBtnForm(this);
    m_btnForm->setTextEdit(ui->m_plainTextEdit);
    btnLayout->addWidget(m_btnForm);
    btnLayout->setContentsMargins(0, 0, 0, 0);

    auto* previewLayout = new QGridLayout(ui->m_previewWidget);
    m_preViewForm = new CPreviewForm(this);
    m_preViewForm->setTextEdit(ui->m_plainTextEdit);
    auto* stateBar = new CPreviewStateBar(ui->m_previewWidget);
    previewLayout->addWidget(stateBar, 0, 0);
    previewLayout->addWidget(m_preViewForm, 1, 0);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    connect(stateBar, &CPreviewStateBar::statesChanged, m_preViewForm, &CPreviewForm::setForcedStates);

    m_searchDialog = new CSearchDialog(this);
    m_searchDialog->setPlaintTextEdit(ui->m_plainTextEdit);

    connect(ui->m_plainTextEdit, SIGNAL(restyleNowRequested()), m_preViewForm, SLOT(slot_restyleNow()));

    connect(ui->m_findBtn, SIGNAL(clicked()), this, SLOT(slot_search()));
    connect(ui->m_saveBtn, SIGNAL(clicked()), this, SLOT(slot_save()));
    connect(this, SIGNAL(sigObjNames(QString)), m_preViewForm, SLOT(slot_newWidget(QString)));
    connect(this, SIGNAL(sigObjNames(QString)), m_btnForm, SLOT(slot_recvWidgetType(QString)));
    connect(m_btnForm, &CAddBtnForm::librarySaveFailed, this, &CStyleDesk::librarySaveFailed);
}

void CStyleDesk::initWorkbench()
{
    // the editor gets the larger share; the preview shows samples at their natural size
    ui->m_splitter->setStretchFactor(0, 0);
    ui->m_splitter->setStretchFactor(1, 1);
    ui->m_splitter->setSizes({ width() * 2 / 5, width() * 3 / 5 });

    auto* edit = ui->m_plainTextEdit;
    new CEditorCommands(edit);

    // Tab order: the tool strip, save, find, the editor (left by Ctrl+Tab), then the preview
    QList<QWidget*> chain;
    for (QWidget* w : ui->m_btnWidget->findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    }
    chain << ui->m_saveBtn << ui->m_findBtn << edit;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    // what Qt will make of the text, under the editor and in its gutter
    auto* diagnostics = new CDiagnosticsController(edit);
    ui->m_statusRow->insertWidget(0, diagnostics->statusLabel(), 1);
    diagnostics->statusLabel()->show();
    const auto showPosition = [this, edit] {
        const QTextCursor cursor = edit->textCursor();
        ui->m_cursorPosLabel->setText(QStringLiteral("%1:%2")
                                          .arg(cursor.blockNumber() + 1)
                                          .arg(cursor.positionInBlock() + 1));
    };
    // room for long documents, so the row does not jitter as the caret moves
    ui->m_cursorPosLabel->setMinimumWidth(
        ui->m_cursorPosLabel->fontMetrics().horizontalAdvance(QStringLiteral("00000:0000")));
    ui->m_cursorPosLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(edit, &QPlainTextEdit::cursorPositionChanged, this, showPosition);
    showPosition();
}

void CStyleDesk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // once: later shows keep what the user made of the split
    if (!ui->m_splitter->property("fitted").toBool()) {
        ui->m_splitter->setProperty("fitted", true);
        fitSplit();
    }
}

void CStyleDesk::fitSplit()
{
    // only a shown dialog knows its final size and its children's true size hints
    QSplitter* splitter = ui->m_splitter;
    if (ui->m_previewWidget->isHidden())
        return;
    const int handle = splitter->handleWidth();
    const int editorWant = qMax(ui->widget_2->sizeHint().width(),
                                ui->m_btnWidget->sizeHint().width() + ui->m_saveBtn->sizeHint().width()
                                    + ui->m_findBtn->sizeHint().width());
    const int previewMin = ui->m_previewWidget->minimumSizeHint().width();
    if (isWindow()) {
        // room for the whole tool strip beside the preview, as far as the screen allows
        int wanted = previewMin + handle + editorWant + (width() - splitter->width());
        if (QScreen* s = screen())
            wanted = qMin(wanted, s->availableGeometry().width());
        if (width() < wanted)
            resize(wanted, height());
    }
    const int total = splitter->width() - handle;
    const int preview = qMax(previewMin, qMin(total * 2 / 5, total - editorWant));
    splitter->setSizes({ preview, qMax(0, total - preview) });
}

void CStyleDesk::setTextEditAtb()
{
    m_completer = new QCompleter(this);
    m_completer->setModel(modelFromFile(QStringLiteral("../../data/model/wordlist.txt")));
    m_completer->setModelSorting(QCompleter::UnsortedModel);
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    m_completer->setWrapAround(true);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    ui->m_plainTextEdit->setCompleter(m_completer);

    m_ProCompleter = new CProgramCompleter;
    m_ProCompleter->setTextEdit(ui->m_plainTextEdit);

    syntax = new CHighlighter(ui->m_plainTextEdit->document());
    ui->m_plainTextEdit->swatches()->attachHighlighter(syntax);
}

QAbstractItemModel* CStyleDesk::modelFromFile(const QString& fileName)
{
    // a FIFO or a device in the word list's place must not hang the dialog
    QByteArray bytes;
    QString error;
    if (CSafeFile::read(fileName, &bytes, &error) != CSafeFile::Read)
        return new QStringListModel(m_completer);

    QStringList words;
    int start = 0;
    while (start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        if (end == -1)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        // a word ends at a NUL byte in every Qt version (Qt 6's fromUtf8 keeps it)
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        words << QString::fromUtf8(line.trimmed());
        start = end + 1;
    }
    return new QStringListModel(words, m_completer);
}

QString CStyleDesk::getObjNames(int typeId)
{
    switch (typeId) {
    case 72: return QStringLiteral("QLineEdit");
    case 73: return QStringLiteral("QPushButton");
    case 74: return QStringLiteral("QComboBox");
    case 75: return QStringLiteral("QCheckBox");
    case 76: return QStringLiteral("QRadioButton");
    case 77: return QStringLiteral("QLabel");
    case 78: return QStringLiteral("QListWidget");
    case 79: return QStringLiteral("QSlider");
    case 80: return QStringLiteral("QScrollBar");
    case 81: return QStringLiteral("QDialogButtonBox");
    case 82: return QStringLiteral("QSpinBox");
    case 83: return QStringLiteral("QDateEdit");
    case 84: return QStringLiteral("QTimeEdit");
    case 87: return QStringLiteral("QTreeWidget");
    case 88: return QStringLiteral("QTableWidget");
    case 89: return QStringLiteral("QTextEdit");
    default: return QString();
    }
}

void CStyleDesk::setObjNames(const QString& names, const QString& style, TextMode mode)
{
    if (style.isEmpty() && mode == LaidOutText) {
        connect(ui->m_plainTextEdit, SIGNAL(textChanged()), this, SLOT(slot_updateStyleSheet()));

        QString seed;
        const QStringList parts = names.split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (const QString& part : parts)
            seed += QLatin1String("\n") + part + QLatin1String("{\n    \n}");
        // one step, so the preview is restyled once
        ui->m_plainTextEdit->setPlainText(seed);

        // the caret at the end of the indented line inside the last rule
        QTextCursor cursor = ui->m_plainTextEdit->textCursor();
        cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 2);
        ui->m_plainTextEdit->setTextCursor(cursor);
    } else {
        setStyleText(style, mode);
    }

    Q_EMIT sigObjNames(names);
}

void CStyleDesk::slot_updateStyleSheet()
{
    // applied once typing pauses
    m_preViewForm->slot_scheduleRestyle();
}

void CStyleDesk::slot_search()
{
    m_searchDialog->show();
}

void CStyleDesk::slot_save()
{
    m_preViewForm->slot_restyleNow();
    const QString text = CQssLayout::flatten(styleText());
    // before the signal, so that a host whose save failed can set it again
    ui->m_plainTextEdit->document()->setModified(false);
    Q_EMIT styleSheetText(text);
}

void CStyleDesk::setStyleText(const QString& style, TextMode mode)
{
    CQssTextEdit* edit = ui->m_plainTextEdit;
    edit->setPlainText(mode == TextAsWritten ? style : CQssLayout::layOut(style));
    // a long sheet opens at its first line
    edit->moveCursor(QTextCursor::Start);
    edit->verticalScrollBar()->setValue(0);

    connect(edit, SIGNAL(textChanged()), this, SLOT(slot_updateStyleSheet()));
    Q_EMIT edit->textChanged();
}

QString CStyleDesk::styleText() const
{
    // toPlainText() would turn non-breaking spaces into plain ones
    QString text = ui->m_plainTextEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool CStyleDesk::isModified() const
{
    return ui->m_plainTextEdit->document()->isModified();
}

void CStyleDesk::setModified(bool modified)
{
    ui->m_plainTextEdit->document()->setModified(modified);
}

bool CStyleDesk::askToSaveOnClose() const
{
    const CCloseQuestion* question = CCloseQuestion::of(this);
    return question && question->isEnabled();
}

void CStyleDesk::setAskToSaveOnClose(bool ask)
{
    if (CCloseQuestion* question = CCloseQuestion::of(this))
        question->setEnabled(ask);
}

bool CStyleDesk::absoluteImagePaths() const
{
    return m_btnForm->absoluteImagePaths();
}

void CStyleDesk::setAbsoluteImagePaths(bool absolute)
{
    m_btnForm->setAbsoluteImagePaths(absolute);
}

void CStyleDesk::reject()
{
    CCloseQuestion* question = CCloseQuestion::of(this);
    if (isVisible() && isModified() && question && question->isEnabled()) {
        switch (question->ask()) {
        case CCloseQuestion::Save:
            slot_save();
            // the host could not keep the text
            if (isModified())
                return;
            break;
        case CCloseQuestion::Discard:
            break;
        case CCloseQuestion::Cancel:
            return;
        }
    }
    QDialog::reject();
}

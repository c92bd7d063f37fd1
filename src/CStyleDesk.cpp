// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CStyleDesk.h"
#include "ui_CStyleDesk.h"

#include "CAddBtnForm.h"
#include "CEditorCommands.h"
#include "CHighLighter.h"
#include "CPreviewForm.h"
#include "CPreviewStateBar.h"
#include "CProgramCompleter.h"
#include "CQssSwatches.h"
#include "CQssTextEdit.h"
#include "CSafeFile.h"
#include "CSearchDialog.h"
#include "qss/CQssSelectors.h"

#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QStringListModel>
#include <QTextBlock>

CStyleDesk::CStyleDesk(QWidget* parent, int type, const QString& style)
    : QDialog(parent)
    , ui(new Ui::StyleDesk)
    , m_completer(nullptr)
    , m_ProCompleter(nullptr)
    , syntax(nullptr)
    , m_btnForm(nullptr)
    , m_preViewForm(nullptr)
    , m_searchDialog(nullptr)
{
    ui->setupUi(this);
    initialize();
    setTextEditAtb();
    initWorkbench();

    const QString names = getObjNames(type);
    if (names.isEmpty()) {
        // no class to style: show what the text's own selectors name, if any
        const QStringList classes = CQssSelectors::typeSelectors(style);
        bool known = false;
        for (const QString& name : classes)
            known = known || CPreviewForm::sampleClassNames().contains(name);
        if (!known)
            ui->m_previewWidget->hide();
        setStyleText(style);
        if (known)
            m_preViewForm->setSampleClasses(classes);
    } else {
        setObjNames(names, style);
    }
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
    const auto showPosition = [this, edit] {
        const QTextCursor cursor = edit->textCursor();
        ui->m_cursorPosLabel->setText(QStringLiteral("%1:%2")
                                          .arg(cursor.blockNumber() + 1)
                                          .arg(cursor.positionInBlock() + 1));
    };
    connect(edit, &QPlainTextEdit::cursorPositionChanged, this, showPosition);
    showPosition();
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

void CStyleDesk::setObjNames(const QString& names, const QString& style)
{
    if (style.isEmpty()) {
        connect(ui->m_plainTextEdit, SIGNAL(textChanged()), this, SLOT(slot_updateStyleSheet()));

        QTextCursor cursor = ui->m_plainTextEdit->textCursor();
        cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
        ui->m_plainTextEdit->setTextCursor(cursor);

        const QStringList parts = names.split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (const QString& part : parts) {
            QTextCursor insertion = ui->m_plainTextEdit->textCursor();
            insertion.insertText(QLatin1String("\n") + part + QLatin1String("{\n    \n}"));
        }

        cursor = ui->m_plainTextEdit->textCursor();
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 2);
        ui->m_plainTextEdit->setTextCursor(cursor);
    } else {
        setStyleText(style);
    }

    emit sigObjNames(names);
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
    emit styleSheetText(ui->m_plainTextEdit->toPlainText().simplified());
}

void CStyleDesk::setStyleText(const QString& style)
{
    analyAllStyleText(style);
    connect(ui->m_plainTextEdit, SIGNAL(textChanged()), this, SLOT(slot_updateStyleSheet()));
    emit ui->m_plainTextEdit->textChanged();
}

void CStyleDesk::analyAllStyleText(const QString& style)
{
    const QStringList parts = style.split(QLatin1Char('}'), Qt::KeepEmptyParts);
    if (parts.size() == 1) {
        analyKeyValue(style);
        return;
    }

    for (const QString& part : parts) {
        // white space after the last brace must not become a stray "}" rule,
        // which Qt could no longer parse
        if (part.trimmed().isEmpty())
            continue;
        analyOneWidget((part + QLatin1Char('}')).trimmed());
    }
}

void CStyleDesk::analyOneWidget(const QString& style)
{
    const QStringList parts = style.split(QLatin1Char('{'), Qt::KeepEmptyParts);
    if (parts.size() == 1)
        ui->m_plainTextEdit->appendPlainText(style);

    for (int i = 0; i < parts.size() - 1; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty())
            continue;
        ui->m_plainTextEdit->appendPlainText(
            QStringLiteral("%1{").arg(part, 0, QLatin1Char(' ')).trimmed());
    }

    const QString body = parts.last().trimmed().split(QLatin1Char('}'), Qt::KeepEmptyParts).first();
    if (!body.isEmpty())
        analyKeyValue(body.trimmed());

    ui->m_plainTextEdit->appendPlainText(QStringLiteral("}"));
}

void CStyleDesk::analyKeyValue(const QString& style)
{
    const QStringList parts = style.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    QString text;

    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty())
            continue;

        text += QLatin1String("    ");
        if (parts.size() == 1) {
            text += part.trimmed();
            break;
        }
        if (i + 1 < parts.size() && parts.at(i + 1).isEmpty())
            text += QStringLiteral("%1;").arg(part.trimmed());
        else
            text += QStringLiteral("%1;\n").arg(part.trimmed());
    }

    ui->m_plainTextEdit->appendPlainText(text);
}

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CDiagnosticsController.h"

#include "CLineNumberArea.h"
#include "CQssChecker.h"
#include "CQssTextEdit.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QThreadPool>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

namespace {

// Checks the editor's text after a pause and turns the findings into underlines, gutter marks,
// tooltips and a status line. Each change restarts a timer; when it fires, the checker runs at
// once or, for long texts, in the thread pool, and both ways end in apply(). That replaces the
// findings and their document cursors together, and the painting, tooltip and navigation code
// reads the two lists by the same index. A generation number, raised by each change and each
// check, tells a late background result from a current one.
const QColor kErrorColor(0xd0, 0x21, 0x21);
const QColor kWarningColor(0xe0, 0x9a, 0x00);

QColor colorOf(CQssFinding::Severity severity)
{
    return severity == CQssFinding::Error ? kErrorColor : kWarningColor;
}

// The messages come in both languages; the loaded translation names the one
// the rest of the dialog speaks.
CQssFinding::Language uiLanguage()
{
    // With no translation loaded, translate() returns the source text "zh", so Chinese is the
    // fallback; only an exact "en" switches to English.
    const QString language = QCoreApplication::translate(
        "CDiagnosticsController", "zh", "language of the problem messages: zh or en");
    return language == QLatin1String("en") ? CQssFinding::English : CQssFinding::Chinese;
}

} // namespace

// Build this after the editor has its gutter: the children are searched once, here, and m_gutter
// stays null if none is found. The constructor ends by scheduling a check, so text already in the
// editor is covered without waiting for an edit.
CDiagnosticsController::CDiagnosticsController(CQssTextEdit* edit)
    : QObject(edit)
    , m_edit(edit)
    , m_status(new QLabel)
    , m_timer(new QTimer(this))
{
    m_status->setObjectName(QStringLiteral("m_diagnosticsLabel"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setCursor(Qt::PointingHandCursor);
    m_status->setMinimumWidth(0);
    // The Ignored policy keeps a long message from widening the dialog; the label takes whatever
    // width the layout has left.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->installEventFilter(this);
    // the label goes into the owner's layout; until then it dies with the editor
    m_status->setParent(edit);
    m_status->hide();

    m_timer->setSingleShot(true);
    m_timer->setInterval(CheckDelay);
    connect(m_timer, &QTimer::timeout, this, &CDiagnosticsController::checkWhenIdle);
    connect(edit->document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (removed || added)
                    scheduleCheck();
            });

    // the gutter has no meta-object of its own, so findChild() cannot tell it
    for (QObject* child : edit->children()) {
        if (dynamic_cast<CLineNumberArea*>(child))
            m_gutter = static_cast<QWidget*>(child);
    }
    if (m_gutter)
        m_gutter->installEventFilter(this);
    edit->viewport()->installEventFilter(this);

    auto* next = new QShortcut(QKeySequence(Qt::Key_F8), edit);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, &CDiagnosticsController::gotoNext);

    scheduleCheck();
}

CDiagnosticsController::~CDiagnosticsController() = default;

bool CDiagnosticsController::checkPending() const
{
    return m_timer->isActive();
}

void CDiagnosticsController::scheduleCheck()
{
    // restarted by each change: the check waits for a pause in typing
    ++m_generation;
    m_timer->start();
}

// Checks on the calling thread whatever the length, so the findings are current on return.
// Stopping the timer avoids a second check of the same text, and the new generation makes a
// background result still on its way count as outdated.
void CDiagnosticsController::checkNow()
{
    m_timer->stop();
    ++m_generation;
    apply(CQssChecker(m_edit->toPlainText()));
}

// Hands a long text to the pool as a copy, since the document itself belongs to the GUI thread. If
// the worker starts with generation 7 and a key press makes it 8, the result for 7 is dropped and
// the restarted timer brings a fresh check.
void CDiagnosticsController::checkWhenIdle()
{
    const QString text = m_edit->toPlainText();
    if (text.size() < BackgroundLength) {
        apply(CQssChecker(text));
        return;
    }
    const int generation = ++m_generation;
    const QPointer<CDiagnosticsController> self(this);
    QThreadPool::globalInstance()->start([self, text, generation] {
        const CQssChecker checker(text);
        // back on the GUI thread, where the controller may be gone or the text changed
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, checker, generation] {
                // The call is queued on the application object rather than the controller, so it
                // still arrives after the controller is gone; the QPointer is then null and must
                // be tested first.
                if (self && self->m_generation == generation && !self->m_timer->isActive())
                    self->apply(checker);
            },
            Qt::QueuedConnection);
    });
}

// Keeps m_findings and m_ranges parallel: one cursor is added per finding, in the same order. The
// counts come from the checker itself, so they may exceed the number of marked findings.
void CDiagnosticsController::apply(const CQssChecker& checker)
{
    m_findings = checker.findings().mid(0, MaxMarked);
    m_errors = checker.errorCount();
    m_warnings = checker.warningCount();
    m_rejected = checker.qtRejects();
    m_crashes = checker.crashesQt();

    QTextDocument* document = m_edit->document();
    // characterCount() includes the final paragraph separator, so "abc" counts 4 and the last
    // valid cursor position is 3. Positions are clamped to it below, because setPosition() refuses
    // one out of range.
    const int end = document->characterCount() - 1;
    QList<QTextEdit::ExtraSelection> selections;
    m_ranges.clear();
    for (const CQssFinding& f : m_findings) {
        int from = f.start;
        int to = f.start + f.length;
        // a missing character is shown on the one before it
        if (to == from) {
            // An empty finding at 8 is marked from 7 to 8. At 0 there is nothing before it, so the
            // first character is marked instead, or nothing in an empty document.
            if (from > 0)
                --from;
            else
                to = std::min(end, from + 1);
        }
        QTextCursor cursor(document);
        cursor.setPosition(std::min(from, end));
        cursor.setPosition(std::min(to, end), QTextCursor::KeepAnchor);
        m_ranges << cursor;

        QTextEdit::ExtraSelection selection;
        selection.cursor = cursor;
        selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        selection.format.setUnderlineColor(colorOf(f.severity));
        selections << selection;
    }
    m_edit->setExtraSelectionLayer(CQssTextEdit::Diagnostics, selections);
    if (m_gutter)
        m_gutter->update();
    showStatus();
    emit checked();
}

void CDiagnosticsController::showStatus()
{
    const int errors = m_errors;
    const int warnings = m_warnings;

    // counts first: a narrow line still shows them
    QString text;
    if (m_findings.isEmpty()) {
        text = tr("未发现问题");
    } else {
        QStringList parts;
        parts << tr("错误 %1，警告 %2").arg(errors).arg(warnings);
        // why the preview does not follow the text
        if (m_crashes)
            parts << tr("此样式表会使 Qt 崩溃，预览未更新");
        else if (m_rejected)
            parts << tr("Qt 无法解析此样式表，预览不显示其样式");
        // findingLine() reads m_ranges, so apply() must have filled it before the status is shown.
        // The line comes from the live cursor and the message from the finding.
        parts << tr("第 %1 行：%2").arg(findingLine(0)).arg(m_findings.first().message(uiLanguage()));
        text = parts.join(QStringLiteral(" · "));
    }
    m_status->setText(text);
    // the line may be cut short: the tooltip has it whole
    m_status->setToolTip(m_findings.isEmpty() ? QString()
                                              : text + QLatin1Char('\n') + tr("单击转到此处；F8 转到下一个问题"));
    QPalette palette = m_status->palette();
    // The colour is set on each run, also when nothing was found, so the red or amber of an
    // earlier result does not linger.
    palette.setColor(QPalette::WindowText, errors ? kErrorColor
                                           : warnings ? kWarningColor.darker(130)
                                                      : m_edit->palette().color(QPalette::WindowText));
    m_status->setPalette(palette);
}

int CDiagnosticsController::findingLine(int index) const
{
    const QTextCursor& c = m_ranges.at(index);
    return c.document()->findBlock(c.selectionStart()).blockNumber() + 1;
}

void CDiagnosticsController::gotoFinding(int index)
{
    if (index < 0 || index >= m_ranges.size())
        return;
    QTextCursor cursor = m_edit->textCursor();
    // An empty finding was marked on the character before it, so the caret goes to the end of the
    // mark: for a finding at 8 marked from 7 to 8, that is 8, where the missing character belongs.
    cursor.setPosition(m_findings.at(index).length == 0 ? m_ranges.at(index).selectionEnd()
                                                        : m_ranges.at(index).selectionStart());
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CDiagnosticsController::gotoShown()
{
    // While a check is pending the findings describe an older text, so they are renewed before
    // index 0 is used.
    if (m_timer->isActive())
        checkNow();
    gotoFinding(0);
}

void CDiagnosticsController::gotoNext()
{
    if (m_timer->isActive())
        checkNow();
    if (m_ranges.isEmpty())
        return;
    const int caret = m_edit->textCursor().position();
    for (int i = 0; i < m_ranges.size(); ++i) {
        // This target must be computed as in gotoFinding(). The comparison is strict, so pressing
        // F8 again moves on from the finding the caret stands at: with targets 5, 20 and 40 and
        // the caret at 20, it goes to 40, and from there it wraps to 5.
        const int at = m_findings.at(i).length == 0 ? m_ranges.at(i).selectionEnd() : m_ranges.at(i).selectionStart();
        if (at > caret) {
            gotoFinding(i);
            return;
        }
    }
    gotoFinding(0);
}

QString CDiagnosticsController::messagesAt(int position) const
{
    QStringList messages;
    for (int i = 0; i < m_ranges.size(); ++i) {
        const QTextCursor& c = m_ranges.at(i);
        // The range excludes its end: a mark from 7 to 8 answers for position 7 but not 8. A range
        // that has collapsed, as when its text was deleted, still counts as one character wide.
        if (position >= c.selectionStart() && position < std::max(c.selectionEnd(), c.selectionStart() + 1))
            messages << m_findings.at(i).message(uiLanguage());
    }
    return messages.join(QLatin1Char('\n'));
}

void CDiagnosticsController::paintGutter(QWidget* gutter)
{
    if (m_ranges.isEmpty())
        return;
    QPainter painter(gutter);
    // one mark per line, red when any finding there is an error
    QMap<int, bool> lines; // block number -> has an error
    for (int i = 0; i < m_ranges.size(); ++i) {
        const QTextBlock block = m_edit->document()->findBlock(m_ranges.at(i).selectionStart());
        // The map creates a missing entry as false, so the first finding on a line starts from "no
        // error" and a later warning cannot undo an earlier error.
        bool& error = lines[block.blockNumber()];
        error = error || m_findings.at(i).isError();
    }
    const int height = gutter->height();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const QTextBlock block = m_edit->document()->findBlockByNumber(it.key());
        if (!block.isValid() || !block.isVisible())
            continue;
        QTextCursor cursor(block);
        // cursorRect() is in viewport coordinates, and its vertical position is used unchanged for
        // the gutter. Lines scrolled out of view are skipped.
        const QRect line = m_edit->cursorRect(cursor);
        if (line.bottom() < 0 || line.top() > height)
            continue;
        painter.fillRect(QRect(0, line.top(), 3, line.height()), it.value() ? kErrorColor : kWarningColor);
    }
}

bool CDiagnosticsController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_status && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            gotoShown();
        return false;
    }
    if (watched == m_gutter && event->type() == QEvent::Paint && !m_paintingGutter) {
        // the gutter paints itself first, whatever it shows; the marks go over it
        m_paintingGutter = true;
        // sendEvent() runs this filter again for the same event; the flag lets that second pass
        // through to the gutter. Returning true afterwards stops the normal delivery, which would
        // paint over the marks.
        QCoreApplication::sendEvent(m_gutter, event);
        m_paintingGutter = false;
        paintGutter(m_gutter);
        return true;
    }
    if (event->type() == QEvent::ToolTip && (watched == m_edit->viewport() || watched == m_gutter)) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        if (watched == m_gutter) {
            const QTextCursor at = m_edit->cursorForPosition(QPoint(0, help->pos().y()));
            QStringList messages;
            for (int i = 0; i < m_ranges.size(); ++i) {
                if (findingLine(i) == at.blockNumber() + 1)
                    messages << m_findings.at(i).message(uiLanguage());
            }
            text = messages.join(QLatin1Char('\n'));
        } else {
            const QTextCursor at = m_edit->cursorForPosition(help->pos());
            // the character under the pointer, not the gap nearest to it
            const QRect r = m_edit->cursorRect(at);
            int position = at.position();
            // cursorForPosition() gives the nearest gap between characters. Over the right half of
            // character 4 that is gap 5, whose left edge lies beyond the pointer, so the position
            // steps back to 4.
            if (help->pos().x() < r.left() && position > 0)
                --position;
            text = messagesAt(position);
        }
        // elsewhere the editor's own tooltips, if any, still show
        if (text.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), text, qobject_cast<QWidget*>(watched));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

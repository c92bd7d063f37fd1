// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSTEXTEDIT_H
#define CQSSTEXTEDIT_H

#include <QPlainTextEdit>
#include <QTextEdit>

#include <array>

class CQssSwatches;
class QCompleter;

/// Plain-text QSS editor with a line-number gutter and a word-completion popup.
class CQssTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// Independent sets of extra selections, painted in this order (later over earlier).
    enum SelectionLayer {
        CurrentLine,
        Search,
        Brackets,
        Diagnostics,
        SelectionLayerCount
    };

    explicit CQssTextEdit(QWidget* parent = nullptr);
    ~CQssTextEdit() override;

    void setCompleter(QCompleter* completer);
    QCompleter* completer() const;

    /// Replaces one layer's extra selections and keeps the other layers'.
    void setExtraSelectionLayer(SelectionLayer layer, const QList<QTextEdit::ExtraSelection>& selections);
    QList<QTextEdit::ExtraSelection> extraSelectionLayer(SelectionLayer layer) const;

    /// The colour and gradient swatches beside the values.
    CQssSwatches* swatches() const { return m_swatches; }

    void lineNumberAreaPaintEvent(QPaintEvent* event);
    int lineNumberAreaWidth();

public slots:
    /**
     * The preview takes the text only once typing pauses. Call this after an
     * edit whose effect should show at once (a tool bar insertion, a
     * replace-all, a save): it emits restyleNowRequested(), which the dialog
     * answers by applying the current text to the preview immediately.
     */
    void restyleNow();

signals:
    void makeSignCompletion();
    void makeIndent();
    /// Emitted before a typed text goes in; a receiver that sets *taken has
    /// dealt with the key itself (typing assistance stepping over a closer).
    void aboutToType(const QString& text, bool* taken);
    /// See restyleNow().
    void restyleNowRequested();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void insertCompletion(const QString& completion);
    void updateLineNumberAreaWidth(int newBlockCount);
    void updateLineNumberArea(const QRect& rect, int dy);

private:
    friend class CQssSwatches;
    QString textUnderCursor() const;

    QCompleter* c;
    QWidget* lineNumberArea;
    CQssSwatches* m_swatches;
    int m_gutterWidth = -1;
    std::array<QList<QTextEdit::ExtraSelection>, SelectionLayerCount> m_selectionLayers;
};

#endif // CQSSTEXTEDIT_H

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSTEXTEDIT_H
#define CQSSTEXTEDIT_H

#include <QPlainTextEdit>

class QCompleter;

/// Plain-text QSS editor with a line-number gutter and a word-completion popup.
class CQssTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CQssTextEdit(QWidget* parent = nullptr);
    ~CQssTextEdit() override;

    void setCompleter(QCompleter* completer);
    QCompleter* completer() const;

    void lineNumberAreaPaintEvent(QPaintEvent* event);
    int lineNumberAreaWidth();

signals:
    void makeSignCompletion();
    void makeIndent();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void insertCompletion(const QString& completion);
    void updateLineNumberAreaWidth(int newBlockCount);
    void updateLineNumberArea(const QRect& rect, int dy);

private:
    QString textUnderCursor() const;

    QCompleter* c;
    QWidget* lineNumberArea;
};

#endif // CQSSTEXTEDIT_H

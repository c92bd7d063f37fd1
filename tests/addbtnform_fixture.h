// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef ADDBTNFORM_FIXTURE_H
#define ADDBTNFORM_FIXTURE_H

#include "CAddBtnForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// A text edit and the tool bar wired to it, as the editor dialog does.
struct ToolBarFixture
{
    ToolBarFixture()
        : window(new QWidget)
    {
        auto *layout = new QVBoxLayout(window.get());
        form = new CAddBtnForm(window.get());
        edit = new QPlainTextEdit(window.get());
        form->setTextEdit(edit);
        layout->addWidget(form);
        layout->addWidget(edit);
    }

    QToolBar *toolBar() const { return form->findChild<QToolBar *>(); }

    QAction *tool(const QString &text) const
    {
        const QList<QAction *> actions = toolBar()->actions();
        for (QAction *action : actions) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    QMenu *menu(const QString &toolText) const
    {
        QAction *action = tool(toolText);
        return action ? action->menu() : nullptr;
    }

    QAction *entry(const QString &toolText, const QString &entryText) const
    {
        if (QMenu *m = menu(toolText)) {
            const QList<QAction *> entries = m->actions();
            for (QAction *e : entries) {
                if (e->text() == entryText)
                    return e;
            }
        }
        return nullptr;
    }

    // Puts text into the editor and the caret at the first "|" (removed).
    void setText(const QString &textWithCaret)
    {
        QString text = textWithCaret;
        const int caret = text.indexOf(QLatin1Char('|'));
        text.remove(caret, caret == -1 ? 0 : 1);
        edit->setPlainText(text);
        QTextCursor c = edit->textCursor();
        c.setPosition(caret == -1 ? text.size() : caret);
        edit->setTextCursor(c);
    }

    // The editor's text with "|" at the caret.
    QString textWithCaret() const
    {
        QString text = edit->toPlainText();
        text.insert(edit->textCursor().position(), QLatin1Char('|'));
        return text;
    }

    std::unique_ptr<QWidget> window;
    CAddBtnForm *form = nullptr;
    QPlainTextEdit *edit = nullptr;
};

// Answers the next modal dialog of type Dialog from inside its exec(). If none
// of that type shows up in time, whatever modal widget is open is rejected so
// the test fails instead of hanging. *answered tells whether it was found.
template<typename Dialog>
void answerModal(std::function<void(Dialog *)> answer, bool *answered)
{
    *answered = false;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, answered, clock, poll]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal)) {
            *answered = true;
            answer(dialog);
            *poll = nullptr;
            return;
        }
        if (clock->elapsed() > 10000) {
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
            *poll = nullptr;
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

#endif // ADDBTNFORM_FIXTURE_H

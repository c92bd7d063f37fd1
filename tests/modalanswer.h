// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef MODALANSWER_H
#define MODALANSWER_H

// Answers a modal dialog from the event loop: once the active modal widget
// is a T (and not one of the modals that were already open), the action runs
// once and the poll stops. Tests check seen() to know the dialog came up.

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

#include <functional>
#include <memory>

class ModalAnswer
{
public:
    ModalAnswer() = default;
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;
    ~ModalAnswer() { delete m_timer; }

    template <typename T>
    void when(std::function<void(T *)> action)
    {
        delete m_timer;
        m_seen = false;
        QPointer<QWidget> before = QApplication::activeModalWidget();
        m_timer = new QTimer;
        m_timer->setInterval(10);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, action, before] {
            QWidget *modal = QApplication::activeModalWidget();
            T *dialog = qobject_cast<T *>(modal);
            if (!dialog || modal == before.data())
                return;
            m_timer->stop();
            m_seen = true;
            action(dialog);
        });
        m_timer->start();
    }

    bool seen() const { return m_seen; }
    void stop()
    {
        if (m_timer)
            m_timer->stop();
    }

private:
    QTimer *m_timer = nullptr;
    bool m_seen = false;
};

inline void clickButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton which)
{
    if (QPushButton *button = box ? box->button(which) : nullptr)
        QTest::mouseClick(button, Qt::LeftButton);
}

#endif // MODALANSWER_H

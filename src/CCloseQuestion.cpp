// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CCloseQuestion.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

// Puts a modal Save, Discard or Cancel question over the dialog that owns the object, which can be
// found again through that dialog.
CCloseQuestion::CCloseQuestion(QWidget* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    setObjectName(QStringLiteral("closeQuestion"));
}

CCloseQuestion* CCloseQuestion::of(const QObject* dialog)
{
    // Only direct children are searched, so a question held by a nested dialog is not mistaken for
    // this one.
    return dialog ? dialog->findChild<CCloseQuestion*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

CCloseQuestion::Answer CCloseQuestion::ask()
{
    QMessageBox box(QMessageBox::Question, m_dialog->windowTitle(), tr("保存更改?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_dialog);
    box.button(QMessageBox::Save)->setText(tr("保存"));
    box.button(QMessageBox::Discard)->setText(tr("不保存"));
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape gives Cancel, as does any result the switch does not name.
    box.setEscapeButton(QMessageBox::Cancel);

    switch (box.exec()) {
    case QMessageBox::Save: return Save;
    case QMessageBox::Discard: return Discard;
    default: return Cancel;
    }
}

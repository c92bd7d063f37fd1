// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTVIEWN_H
#define QTGRADIENTVIEWN_H

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

// Presents a manager's gradients as list items and reports the user's choice by gradient id. A
// manager has to be set before an id can be selected, and until then the grid stays empty.
QT_BEGIN_NAMESPACE
class QAction;
class QListWidgetItem;
namespace Ui {
class qtgradientviewn;
}
QT_END_NAMESPACE

class QtGradientManager;

/// Thumbnail grid over a QtGradientManager. Every command goes to the manager;
/// the items follow its signals.
class qtgradientviewn : public QWidget
{
    Q_OBJECT
public:
    explicit qtgradientviewn(QWidget *parent = nullptr);
    ~qtgradientviewn() override;

    void setGradientManager(QtGradientManager *manager);
    QtGradientManager *gradientManager() const;

    void setCurrentGradient(const QString &id);
    QString currentGradient() const;

signals:
    // Carries an empty id when no item is current.
    void currentGradientChanged(const QString &id);
    void gradientActivated(const QString &id);

private slots:
    void slotGradientAdded(const QString &id, const QGradient &gradient);
    void slotGradientRenamed(const QString &id, const QString &newId);
    void slotGradientChanged(const QString &id, const QGradient &newGradient);
    void slotGradientRemoved(const QString &id);
    void slotNewGradient();
    void slotEditGradient();
    void slotRemoveGradient();
    void slotRenameGradient();
    // Reacts to a changed item and passes its text to the manager, whereas the overload without an
    // argument opens the editor.
    void slotRenameGradient(QListWidgetItem *item);
    void slotCurrentItemChanged(QListWidgetItem *item);
    void slotGradientActivated(QListWidgetItem *item);

private:
    // Inverse of m_ItemToId. Both point to items that belong to the list widget, so an entry has
    // to go when its item does.
    QMap<QString, QListWidgetItem *> m_idToItem;
    QMap<QListWidgetItem *, QString> m_ItemToId;

    QAction *m_newAction = nullptr;
    QAction *m_editAction = nullptr;
    QAction *m_renameAction = nullptr;
    QAction *m_removeAction = nullptr;

    // Not owned: the destructor leaves it alone.
    QtGradientManager *m_manager = nullptr;
    Ui::qtgradientviewn *ui = nullptr;
};

#endif // QTGRADIENTVIEWN_H

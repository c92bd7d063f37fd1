// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientviewn.h"
#include "ui_qtgradientviewn.h"
#include "qtgradientdialog.h"
#include "qtgradientmanager.h"
#include "qtgradientthumbnaildelegate.h"
#include "qtgradientthumbnailengine.h"
#include "qtgradientutils.h"

#include <QtGui/QPainter>
#include <QAction>
#include <QtWidgets/QMessageBox>

// Shows a gradient library as a grid of thumbnails whose names can be edited in place. Actions
// shared by the tool buttons and the context menu call the manager, and the manager's signals come
// back to the slots that add, rename, repaint or delete items. Two maps, id to item and item to
// id, tie the two sides together and have to change in step, because the slots find their targets
// through them. The selection and double clicks leave the widget as gradient ids, where an empty
// id means no gradient.
static const char imagePath[] = ":/styledesk/qtgradienteditor/images/";

static QIcon viewIcon(const char *name)
{
    return QIcon(QLatin1String(imagePath) + QLatin1String(name));
}

qtgradientviewn::qtgradientviewn(QWidget *parent)
    : QWidget(parent), m_manager(nullptr), ui(new Ui::qtgradientviewn)
{
    ui->setupUi(this);

    QListWidget *list = ui->listWidget;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setTextElideMode(Qt::ElideRight);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(QSize(64, 64));
    // A double click activates a gradient, so it must not open an editor as well; renaming starts
    // through editItem() instead, which works without triggers.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setItemDelegate(new QtGradientThumbnailDelegate(list));

    // translucent thumbnails show this checkerboard through
    const int cell = 18;
    QPixmap tile(2 * cell, 2 * cell);
    {
        // The inner scope ends the painter before the pixmap is copied into the brush below.
        QPainter painter(&tile);
        const QColor light = palette().color(QPalette::Midlight);
        const QColor dark = palette().color(QPalette::Dark);
        painter.fillRect(0, 0, cell, cell, light);
        painter.fillRect(cell, cell, cell, cell, light);
        painter.fillRect(0, cell, cell, cell, dark);
        painter.fillRect(cell, 0, cell, cell, dark);
    }
    QPalette pal = list->viewport()->palette();
    pal.setBrush(QPalette::Base, QBrush(tile));
    list->viewport()->setPalette(pal);

    connect(list, SIGNAL(itemDoubleClicked(QListWidgetItem*)),
            this, SLOT(slotGradientActivated(QListWidgetItem*)));
    // itemChanged also reports icon, tooltip and flag changes made by this class, so the slot runs
    // for more than edits by the user.
    connect(list, SIGNAL(itemChanged(QListWidgetItem*)),
            this, SLOT(slotRenameGradient(QListWidgetItem*)));
    connect(list, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)),
            this, SLOT(slotCurrentItemChanged(QListWidgetItem*)));

    m_newAction = new QAction(viewIcon("plus.png"), tr("新建"), this);
    m_editAction = new QAction(viewIcon("edit.png"), tr("编辑"), this);
    m_renameAction = new QAction(tr("重命名"), this);
    m_removeAction = new QAction(viewIcon("minus.png"), tr("移除"), this);

    connect(m_newAction, SIGNAL(triggered()), this, SLOT(slotNewGradient()));
    connect(m_editAction, SIGNAL(triggered()), this, SLOT(slotEditGradient()));
    connect(m_removeAction, SIGNAL(triggered()), this, SLOT(slotRemoveGradient()));
    connect(m_renameAction, SIGNAL(triggered()), this, SLOT(slotRenameGradient()));

    list->addAction(m_newAction);
    list->addAction(m_editAction);
    list->addAction(m_renameAction);
    list->addAction(m_removeAction);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);

    ui->newButton->setDefaultAction(m_newAction);
    ui->editButton->setDefaultAction(m_editAction);
    ui->renameButton->setDefaultAction(m_renameAction);
    ui->removeButton->setDefaultAction(m_removeAction);
}

qtgradientviewn::~qtgradientviewn()
{
    delete ui;
}

// Existing gradients go through slotGradientAdded() directly, then the signals are connected to
// follow later changes. A null manager leaves the grid empty.
void qtgradientviewn::setGradientManager(QtGradientManager *manager)
{
    if (manager == m_manager)
        return;

    if (m_manager) {
        disconnect(m_manager, SIGNAL(gradientAdded(QString,QGradient)),
                   this, SLOT(slotGradientAdded(QString,QGradient)));
        disconnect(m_manager, SIGNAL(gradientRenamed(QString,QString)),
                   this, SLOT(slotGradientRenamed(QString,QString)));
        disconnect(m_manager, SIGNAL(gradientChanged(QString,QGradient)),
                   this, SLOT(slotGradientChanged(QString,QGradient)));
        disconnect(m_manager, SIGNAL(gradientRemoved(QString)),
                   this, SLOT(slotGradientRemoved(QString)));
        // clear() deletes the items, so the maps, which hold plain pointers to them, have to be
        // emptied along with it.
        ui->listWidget->clear();
        m_idToItem.clear();
        m_ItemToId.clear();
    }

    m_manager = manager;
    if (!m_manager)
        return;

    const QMap<QString, QGradient> gradients = m_manager->gradients();
    for (auto it = gradients.cbegin(); it != gradients.cend(); ++it)
        slotGradientAdded(it.key(), it.value());

    connect(m_manager, SIGNAL(gradientAdded(QString,QGradient)),
            this, SLOT(slotGradientAdded(QString,QGradient)));
    connect(m_manager, SIGNAL(gradientRenamed(QString,QString)),
            this, SLOT(slotGradientRenamed(QString,QString)));
    connect(m_manager, SIGNAL(gradientChanged(QString,QGradient)),
            this, SLOT(slotGradientChanged(QString,QGradient)));
    connect(m_manager, SIGNAL(gradientRemoved(QString)),
            this, SLOT(slotGradientRemoved(QString)));
}

QtGradientManager *qtgradientviewn::gradientManager() const
{
    return m_manager;
}

void qtgradientviewn::setCurrentGradient(const QString &id)
{
    QListWidgetItem *item = m_idToItem.value(id);
    if (!item)
        return;
    ui->listWidget->setCurrentItem(item);
}

// Empty when no item is current, since a null item has no entry in the map.
QString qtgradientviewn::currentGradient() const
{
    return m_ItemToId.value(ui->listWidget->currentItem());
}

void qtgradientviewn::slotGradientAdded(const QString &id, const QGradient &gradient)
{
    // painted when the item first shows: a large library opens at once
    QListWidgetItem *item = new QListWidgetItem(
        QtGradientThumbnailEngine::icon(gradient, QSize(64, 64)), id, ui->listWidget);
    item->setToolTip(id);
    item->setSizeHint(QSize(72, 84));
    item->setFlags(item->flags() | Qt::ItemIsEditable);

    // Entered last, so that the itemChanged signals raised by the setters above find no id and are
    // ignored.
    m_idToItem[id] = item;
    m_ItemToId[item] = id;
}

void qtgradientviewn::slotGradientRenamed(const QString &id, const QString &newId)
{
    QListWidgetItem *item = m_idToItem.value(id);
    if (!item)
        return;
    // maps first: the text change below comes back through itemChanged
    m_ItemToId[item] = newId;
    m_idToItem.remove(id);
    m_idToItem[newId] = item;
    // After a rename from "a" to "b", the echo finds "b" both as the mapped id and as the text, so
    // it cannot ask for "a" to be renamed again. The text typed by the user gives way to the id
    // the manager reports.
    item->setText(newId);
    item->setToolTip(newId);
}

void qtgradientviewn::slotGradientChanged(const QString &id, const QGradient &newGradient)
{
    QListWidgetItem *item = m_idToItem.value(id);
    if (!item)
        return;
    item->setIcon(QtGradientThumbnailEngine::icon(newGradient, QSize(64, 64)));
}

void qtgradientviewn::slotGradientRemoved(const QString &id)
{
    QListWidgetItem *item = m_idToItem.value(id);
    if (!item)
        return;
    // Both entries go before the item does: deleting the current item moves the selection and so
    // runs slotCurrentItemChanged(), which reads the map while the deletion is under way.
    m_idToItem.remove(id);
    m_ItemToId.remove(item);
    delete item;
}

void qtgradientviewn::slotNewGradient()
{
    if (!m_manager)
        return;
    QGradient start = QLinearGradient();
    // A new gradient starts as a copy of the current one, or as a plain linear gradient when no
    // item is current.
    if (QListWidgetItem *item = ui->listWidget->currentItem())
        start = m_manager->gradients().value(m_ItemToId.value(item));

    bool ok = false;
    const QGradient gradient = QtGradientDialog::getGradient(&ok, start, this, QString());
    if (!ok)
        return;

    // The id that comes back, not the name passed in, finds the new item. The selection takes
    // effect only if gradientAdded has already created that item; otherwise setCurrentGradient()
    // does nothing.
    const QString id = m_manager->addGradient(tr("渐变"), gradient);
    setCurrentGradient(id);
}

void qtgradientviewn::slotEditGradient()
{
    if (!m_manager)
        return;
    QListWidgetItem *item = ui->listWidget->currentItem();
    if (!item)
        return;

    // The id is copied before the dialog runs its own event loop, so the item pointer is not
    // needed afterwards, even if the item is deleted meanwhile.
    const QString id = m_ItemToId.value(item);
    bool ok = false;
    const QGradient gradient = QtGradientDialog::getGradient(
        &ok, m_manager->gradients().value(id), this, QString());
    if (!ok)
        return;
    m_manager->changeGradient(id, gradient);
}

void qtgradientviewn::slotRemoveGradient()
{
    if (!m_manager)
        return;
    QListWidgetItem *item = ui->listWidget->currentItem();
    if (!item)
        return;

    const QString id = m_ItemToId.value(item);
    // Cancel is the default button, so pressing Enter keeps the gradient.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("移除"), tr("确认移除选中渐变?"),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return;
    m_manager->removeGradient(id);
}

// Only opens the inline editor. The rename follows when the finished edit raises itemChanged and
// reaches the overload that takes an item.
void qtgradientviewn::slotRenameGradient()
{
    if (QListWidgetItem *item = ui->listWidget->currentItem())
        ui->listWidget->editItem(item);
}

void qtgradientviewn::slotRenameGradient(QListWidgetItem *item)
{
    // an item that is still being set up is not known yet; renaming on its
    // behalf would move whatever gradient holds the empty id
    if (!item || !m_manager || !m_ItemToId.contains(item))
        return;
    const QString id = m_ItemToId.value(item);
    // an empty id means "no gradient" to the chooser, which could then never
    // pick this one: a cleared name keeps the old one
    if (item->text().isEmpty() && !id.isEmpty()) {
        // Raises itemChanged again. If "sky" was cleared, the nested call sees "sky" as both id
        // and text and passes that on; this outer call must then stop, or it would go on to the
        // manager as well.
        item->setText(id);
        return;
    }
    m_manager->renameGradient(id, item->text());
}

void qtgradientviewn::slotCurrentItemChanged(QListWidgetItem *item)
{
    const bool enable = item != nullptr;
    m_editAction->setEnabled(enable);
    m_renameAction->setEnabled(enable);
    m_removeAction->setEnabled(enable);
    // With no current item the lookup gives an empty id, which tells listeners that nothing is
    // selected.
    emit currentGradientChanged(m_ItemToId.value(item));
}

// An item with an empty or unknown id is not reported, because listeners could not tell it from no
// gradient.
void qtgradientviewn::slotGradientActivated(QListWidgetItem *item)
{
    const QString id = m_ItemToId.value(item);
    if (!id.isEmpty())
        emit gradientActivated(id);
}

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientmanager.h"

// Keeps a map from text id to gradient and announces each edit by signal. An id given to add or
// rename goes through uniqueId() first, so neither can overwrite an existing entry; callers must
// take the id actually used from the return value or from gradientRenamed(). Change, rename and
// remove do nothing for an unknown id. While their signals run, gradients() still returns the old
// state, so receivers must use the arguments for the new one.
QtGradientManager::QtGradientManager(QObject *parent)
    : QObject(parent)
{
    // lets spies, queued and by-name connections carry the gradients of the signals
    qRegisterMetaType<QGradient>("QGradient");
}

QMap<QString, QGradient> QtGradientManager::gradients() const
{
    return m_idToGradient;
}

QString QtGradientManager::uniqueId(const QString &id) const
{
    if (!id.isEmpty() && !m_idToGradient.contains(id))
        return id;

    QString base = id;
    while (!base.isEmpty() && base.at(base.size() - 1).isDigit())
        base.chop(1);
    // an empty id is one the chooser cannot pick; a name of digits only
    // keeps them and gets a suffix instead
    if (base.isEmpty() && !id.isEmpty())
        base = id;
    if (!base.isEmpty() && !m_idToGradient.contains(base))
        return base;

    // With "Red" and "Red1" stored, "Red1" strips to the taken base "Red"; a counter at 0 tries
    // "Red1", then returns "Red2".
    int &suffix = m_lastSuffix[base];
    QString newId;
    do
        newId = base + QString::number(++suffix);
    while (m_idToGradient.contains(newId));
    return newId;
}

QString QtGradientManager::addGradient(const QString &id, const QGradient &gradient)
{
    const QString newId = uniqueId(id);
    m_idToGradient.insert(newId, gradient);
    emit gradientAdded(newId, gradient);
    return newId;
}

void QtGradientManager::renameGradient(const QString &id, const QString &newId)
{
    if (!m_idToGradient.contains(id) || newId == id)
        return;

    const QString changedId = uniqueId(newId);
    const QGradient gradient = m_idToGradient.value(id);

    emit gradientRenamed(id, changedId);

    m_idToGradient.remove(id);
    m_idToGradient.insert(changedId, gradient);
}

void QtGradientManager::changeGradient(const QString &id, const QGradient &newGradient)
{
    const auto it = m_idToGradient.constFind(id);
    if (it == m_idToGradient.constEnd() || it.value() == newGradient)
        return;

    emit gradientChanged(id, newGradient);

    m_idToGradient.insert(id, newGradient);
}

void QtGradientManager::removeGradient(const QString &id)
{
    if (!m_idToGradient.contains(id))
        return;

    emit gradientRemoved(id);

    m_idToGradient.remove(id);
}

void QtGradientManager::clear()
{
    // Walks a copy, since removeGradient() changes the map during the loop.
    const QMap<QString, QGradient> grads = gradients();
    for (auto it = grads.constBegin(); it != grads.constEnd(); ++it)
        removeGradient(it.key());
}

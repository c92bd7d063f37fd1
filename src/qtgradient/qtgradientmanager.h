// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTMANAGER_H
#define QTGRADIENTMANAGER_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QGradient>

/*!
    The gradient library in memory: gradients under unique text ids, the
    id doubling as the name shown to the user. gradientAdded() is emitted
    after the store, every other signal before the map changes.
*/
class QtGradientManager : public QObject
{
    Q_OBJECT
public:
    explicit QtGradientManager(QObject *parent = nullptr);

    QMap<QString, QGradient> gradients() const;
    /// @p id itself when free, otherwise its base (trailing digits dropped) or base + 1, 2, ...
    QString uniqueId(const QString &id) const;

signals:
    void gradientAdded(const QString &id, const QGradient &gradient);
    void gradientRenamed(const QString &id, const QString &newId);
    void gradientChanged(const QString &id, const QGradient &newGradient);
    void gradientRemoved(const QString &id);

public slots:
    QString addGradient(const QString &id, const QGradient &gradient);
    void renameGradient(const QString &id, const QString &newId);
    void changeGradient(const QString &id, const QGradient &newGradient);
    void removeGradient(const QString &id);
    void clear();

private:
    QMap<QString, QGradient> m_idToGradient;
    // the last suffix handed out per base name, so that many copies of one
    // name do not count from 1 again each time
    mutable QHash<QString, int> m_lastSuffix;
};

#endif // QTGRADIENTMANAGER_H

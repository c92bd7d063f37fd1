// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSNAMES_H
#define CQSSNAMES_H

#include <QString>
#include <QStringList>
#include <QStringView>

/**
 * The names Qt 5.15 understands in a style sheet: its property table, the
 * style hints the style sheet style reads as properties, the pseudo-states,
 * the sub-controls and the colour names. Lookups ignore case, as Qt does.
 */
class CQssNames
{
public:
    static const QStringList& properties();
    static const QStringList& styleHints();
    static const QStringList& pseudoStates();
    static const QStringList& subControls();
    static const QStringList& colorNames();

    /// A property of Qt's table, a style hint, or any "qproperty-<name>".
    static bool isProperty(QStringView name);
    static bool isPseudoState(QStringView name);
    static bool isSubControl(QStringView name);
    static bool isColorName(QStringView name);

    /// Edit distance, ignoring case; a swap of two neighbours counts once.
    static int distance(QStringView a, QStringView b);
    /// The candidate nearest to @p name if it is near enough to be a typo of
    /// it, else an empty string.
    static QString nearest(QStringView name, const QStringList& candidates);
};

#endif // CQSSNAMES_H

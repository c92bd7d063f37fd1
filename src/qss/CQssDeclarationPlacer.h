// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSDECLARATIONPLACER_H
#define CQSSDECLARATIONPLACER_H

#include <QString>
#include <QStringView>

/**
 * Where a new declaration goes in a style sheet, for a caret position: never
 * inside a property name, a value, a comment or a string, and never outside
 * every rule block.
 *
 * - Caret inside a declaration: on a new line after that declaration (with
 *   a ";" added when it has none).
 * - Caret elsewhere in a rule's body: at the caret (after the comment that
 *   holds it, if any).
 * - Caret outside every rule: at the end of the nearest rule before the
 *   caret, or of the first rule when the caret comes before all of them.
 * - No rule at all: among the bare declarations if the text holds some (Qt
 *   reads those as the widget's own), else in a new rule for the selector.
 */
class CQssDeclarationPlacer
{
public:
    enum Kind {
        AtCaret,          ///< a free place in a rule body (or among bare declarations)
        AfterDeclaration, ///< after the declaration the caret stands in
        EndOfRule,        ///< at the end of a rule the caret is outside of
        NewRule           ///< in a rule made for it
    };

    struct Placement
    {
        Kind kind = AtCaret;
        int position = 0;  ///< where the text goes
        QString before;    ///< inserted before the declaration (";", a line break, a rule head)
        QString after;     ///< inserted after it (the end of a new rule)
        int ruleOpen = -1; ///< position of the "{" of the rule it lands in, -1 for none
    };

    /// A declaration of the text: from its property to its ";" (or its last
    /// token when it has none).
    struct Declaration
    {
        int start = -1;
        int end = -1;
        bool terminated = false;
        int colon = -1; ///< position of the ":" between property and value, -1 for none

        bool isValid() const { return start >= 0; }
    };

    /// Where a declaration goes for @p caret in @p text. @p selector names
    /// the rule to create when the text has none; when it is empty the
    /// declaration goes in bare.
    static Placement place(QStringView text, int caret, const QString& selector);

    /// The declaration that holds @p caret (its ends included), if any.
    static Declaration declarationAt(QStringView text, int caret);
};

#endif // CQSSDECLARATIONPLACER_H

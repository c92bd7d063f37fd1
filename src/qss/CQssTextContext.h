// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSTEXTCONTEXT_H
#define CQSSTEXTCONTEXT_H

#include "CQssTokenizer.h"

#include <QStringView>

/**
 * What a character of QSS text belongs to, as the tokenizer sees it: plain
 * code, a comment, a quoted string or the inside of url(...). Typing
 * assistance asks this before it pairs brackets or turns "//" into a
 * comment, so that it never edits inside strings, URLs and comments.
 */
class CQssTextContext
{
public:
    enum Kind {
        Code,          ///< outside every comment, string and url()
        Comment,       ///< inside "/* ... */", its delimiters included
        StringOpening, ///< the opening quote of a string
        String,        ///< inside a string after its opening quote, the closing quote included
        UrlOpening,    ///< the "(" of "url("
        Url            ///< inside url(...) outside a quoted string, "url" and ")" included
    };

    /// The kind of the character at @p offset of @p text, which begins in @p initial.
    /// An offset outside the text counts as Code.
    static Kind kindAt(QStringView text, int offset,
                       CQssTokenizer::State initial = CQssTokenizer::Normal);

    /// The comment state at the end of @p text when it begins in @p initial.
    static CQssTokenizer::State endState(QStringView text, CQssTokenizer::State initial);
};

#endif // CQSSTEXTCONTEXT_H

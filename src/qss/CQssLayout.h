// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSLAYOUT_H
#define CQSSLAYOUT_H

#include <QString>

/**
 * The two text transforms of the style editor: laying a style text out for
 * editing (one rule header, declaration and closing brace per line,
 * declarations indented by four spaces) and flattening the edited text to
 * the one line a host stores.
 *
 * Both split and squeeze only what the tokenizer sees outside comments,
 * strings, url() and escaped characters; those are kept character for
 * character (a comment's line breaks aside, which flatten() joins so that
 * the result stays one line). A line break that a backslash escapes is the
 * one kind kept: in a string it is part of the text, and outside one Qt
 * rejects it where it would accept a space. flatten(layOut(flatten(x))) == flatten(x),
 * unless a line break ends an unclosed string in x: on one line that string
 * runs on to the end, and the next cycle is the one that stays.
 */
class CQssLayout
{
public:
    /// The text laid out, as the editor shows it when it opens.
    static QString layOut(const QString& style);

    /// Every run of white space outside strings, url() and escapes becomes
    /// one space, leading and trailing white space is dropped.
    static QString flatten(const QString& text);
};

#endif // CQSSLAYOUT_H

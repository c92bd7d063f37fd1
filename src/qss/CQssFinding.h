// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSFINDING_H
#define CQSSFINDING_H

#include <QString>

/// One mistake the checker found in a style text.
struct CQssFinding
{
    enum Severity : quint8 {
        Error,   ///< Qt drops the whole sheet (or would crash on it)
        Warning  ///< Qt reads the sheet and ignores this part
    };

    enum Message : quint8 {
        MissingSemicolon,
        MissingBrace,
        ExtraBrace,
        UnclosedComment,
        UnterminatedString,
        UnclosedParen,
        StrayParen,
        ExpectedProperty,
        GradientKeyWithoutValue,
        GradientStopWithoutColor,
        Unreadable,
        UnknownProperty,
        UnknownPseudoState,
        UnknownSubControl,
        MissingColon,
        BadColor,
        BadUnit,
        UnknownFunction,
        UnknownGradientKey,
        NegativeRadius
    };

    enum Language : quint8 { Chinese, English };

    Severity severity = Error;
    Message id = Unreadable;
    int start = 0;   ///< character range in the text; empty for a missing character
    int length = 0;
    int line = 1;    ///< 1-based, of start
    int column = 1;  ///< 1-based, of start
    QString subject;    ///< the name or text the message is about
    QString suggestion; ///< a near valid name, if any

    bool isError() const { return severity == Error; }
    /// Qt 5.15 reads past its token list on this text.
    bool crashesQt() const { return id == GradientKeyWithoutValue || id == GradientStopWithoutColor; }

    QString message(Language language = Chinese) const;
    /// "error" or "warning"
    const char* severityName() const { return severity == Error ? "error" : "warning"; }
};

#endif // CQSSFINDING_H

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssTextContext.h"

namespace {

CQssTextContext::Kind stringKind(const CQssToken &token, int offset)
{
    // Only the first character of the token is the opening quote. For a string inside url(), the
    // caller must first shift the token to offsets of the whole text.
    return offset == token.start ? CQssTextContext::StringOpening : CQssTextContext::String;
}

} // namespace

CQssTextContext::Kind CQssTextContext::kindAt(QStringView text, int offset,
                                              CQssTokenizer::State initial)
{
    if (offset < 0 || offset >= text.size())
        return Code;
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text, initial);
    const int index = CQssTokenizer::indexAt(tokens, offset);
    if (index < 0)
        return Code;
    const CQssToken &token = tokens.at(index);
    switch (token.type) {
    case CQssToken::Comment:
        return Comment;
    case CQssToken::String:
        return stringKind(token, offset);
    case CQssToken::Url: {
        // For url("a") starting at 0, inner is 4: offset 3 is UrlOpening, 4 is StringOpening, 5
        // and 6 are String, and 7, the closing parenthesis, is Url again.
        const int inner = token.start + 4; // after "url("
        if (offset == inner - 1)
            return UrlOpening;
        if (offset < inner)
            return Url;
        // a quoted url() holds one string, first after optional white space
        const QStringView body = text.mid(inner, token.end() - inner);
        // The tokenizer returns a url() as one token, so its body is scanned again to find the
        // string. A quote further on, as in url(a"b"), is not the first part and stays Url.
        const QVector<CQssToken> parts = CQssTokenizer::tokenize(body);
        int first = 0;
        if (first < parts.size() && parts.at(first).type == CQssToken::Whitespace)
            ++first;
        if (first < parts.size() && parts.at(first).type == CQssToken::String) {
            CQssToken string = parts.at(first);
            // The part's offsets count from the body, while offset counts from the start of the
            // text.
            string.start += inner;
            if (offset >= string.start && offset < string.end())
                return stringKind(string, offset);
        }
        return Url;
    }
    default:
        return Code;
    }
}

CQssTokenizer::State CQssTextContext::endState(QStringView text, CQssTokenizer::State initial)
{
    CQssTokenizer::State state = initial;
    // The tokens are dropped; just the state left at the end is of interest.
    CQssTokenizer::tokenize(text, initial, &state);
    return state;
}

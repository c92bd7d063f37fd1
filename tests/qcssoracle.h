// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QCSSORACLE_H
#define QCSSORACLE_H

// Qt's own style sheet parser as an oracle for tests and benchmarks. It is
// private API (qtbase5-private-dev), so it is never used by the library, and
// only the builds that define STYLEDESK_HAVE_QCSS_ORACLE have it; elsewhere
// the tests that need it skip.
//
// Beware: Qt 5.15 reads past its token list on a gradient whose argument
// list ends after a key without a value ("stop:)"), so never feed it that.

#ifdef STYLEDESK_HAVE_QCSS_ORACLE

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/private/qcssparser_p.h>

#include <algorithm>

namespace QCssOracle {

/// Qt parses a widget's style sheet as it stands or, failing that, as the
/// declarations of one "* { }" rule; it rejects the text only when both fail.
inline bool parse(const QString& text, QCss::StyleSheet* sheet)
{
    QCss::Parser parser(text);
    if (parser.parse(sheet, Qt::CaseInsensitive))
        return true;
    *sheet = QCss::StyleSheet();
    parser.init(QLatin1String("* {") + text + QLatin1Char('}'));
    return parser.parse(sheet, Qt::CaseInsensitive);
}

inline bool accepts(const QString& text)
{
    QCss::StyleSheet sheet;
    return parse(text, &sheet);
}

/// Qt keeps the text as a widget's style sheet: it parses as a sheet or, if
/// it has no rules, as bare declarations. A text with rules that only the
/// declarations reading accepts keeps none of them (each "{...}" is skipped
/// as a broken declaration), so the sheet is as good as dropped.
inline bool keeps(const QString& text)
{
    QCss::Parser parser(text);
    QCss::StyleSheet sheet;
    if (parser.parse(&sheet, Qt::CaseInsensitive))
        return true;
    const bool hasRules = std::any_of(parser.symbols.cbegin(), parser.symbols.cend(),
                                      [](const QCss::Symbol& s) { return s.token == QCss::LBRACE; });
    return !hasRules && accepts(text);
}

inline QString dumpValue(const QCss::Value& v)
{
    return QString::number(int(v.type)) + QLatin1Char('=') + v.toString();
}

inline QString dumpDeclarations(const QVector<QCss::Declaration>& decls)
{
    QStringList out;
    for (const QCss::Declaration& d : decls) {
        QStringList values;
        for (const QCss::Value& v : d.d->values)
            values << dumpValue(v);
        out << d.d->property + QLatin1Char(':') + values.join(QLatin1Char(' '))
                + (d.d->important ? QStringLiteral(" !important") : QString());
    }
    return out.join(QLatin1String(";\n    "));
}

inline QString dumpSelector(const QCss::Selector& s)
{
    QStringList parts;
    for (const QCss::BasicSelector& b : s.basicSelectors) {
        QString one = b.elementName;
        for (const QString& id : b.ids)
            one += QLatin1Char('#') + id;
        for (const QCss::AttributeSelector& a : b.attributeSelectors)
            one += QStringLiteral("[%1 %2 %3]").arg(a.name).arg(int(a.valueMatchCriterium)).arg(a.value);
        for (const QCss::Pseudo& p : b.pseudos)
            one += QStringLiteral(":%1%2%3(%4)").arg(p.negated ? QStringLiteral("!") : QString())
                       .arg(p.name).arg(p.type).arg(p.function);
        one += QStringLiteral(" rel%1").arg(int(b.relationToNext));
        parts << one;
    }
    return parts.join(QLatin1String(" / "));
}

inline QString dumpRules(const QVector<QCss::StyleRule>& rules)
{
    QStringList out;
    for (const QCss::StyleRule& r : rules) {
        QStringList selectors;
        for (const QCss::Selector& s : r.selectors)
            selectors << dumpSelector(s);
        out << selectors.join(QLatin1String(", ")) + QLatin1String(" {\n    ")
                + dumpDeclarations(r.declarations) + QLatin1String("\n}");
    }
    return out.join(QLatin1Char('\n'));
}

/// The parser files rules with a class or id under that name, one entry per
/// selector; put them back together in the text's order.
inline QVector<QCss::StyleRule> allRules(const QCss::StyleSheet& sheet)
{
    QMap<int, QCss::StyleRule> byOrder;
    QMap<int, QStringList> selectorTexts;
    auto add = [&](const QCss::StyleRule& r) {
        QCss::StyleRule& merged = byOrder[r.order];
        merged.order = r.order;
        merged.declarations = r.declarations;
        for (const QCss::Selector& s : r.selectors) {
            selectorTexts[r.order] << dumpSelector(s);
            merged.selectors << s;
        }
    };
    for (const QCss::StyleRule& r : sheet.styleRules)
        add(r);
    for (auto it = sheet.nameIndex.cbegin(); it != sheet.nameIndex.cend(); ++it)
        add(it.value());
    for (auto it = sheet.idIndex.cbegin(); it != sheet.idIndex.cend(); ++it)
        add(it.value());
    QVector<QCss::StyleRule> rules;
    for (auto it = byOrder.begin(); it != byOrder.end(); ++it) {
        // selectors of one rule in a stable order, whatever the hashes did
        std::sort(it->selectors.begin(), it->selectors.end(),
                  [](const QCss::Selector& a, const QCss::Selector& b) {
                      return dumpSelector(a) < dumpSelector(b);
                  });
        rules << *it;
    }
    return rules;
}

/// What Qt sees in @p text, as comparable text; empty with *ok false when
/// Qt rejects it.
inline QString dump(const QString& text, bool* ok = nullptr)
{
    QCss::StyleSheet sheet;
    const bool parsed = parse(text, &sheet);
    if (ok)
        *ok = parsed;
    if (!parsed)
        return QString();
    QString out = dumpRules(allRules(sheet));
    for (const QCss::MediaRule& m : sheet.mediaRules)
        out += QLatin1String("\n@media ") + m.media.join(QLatin1Char(',')) + QLatin1String(" {\n")
               + dumpRules(m.styleRules) + QLatin1String("\n}");
    for (const QCss::PageRule& p : sheet.pageRules)
        out += QLatin1String("\n@page ") + p.selector + QLatin1String(" {\n    ")
               + dumpDeclarations(p.declarations) + QLatin1String("\n}");
    for (const QCss::ImportRule& i : sheet.importRules)
        out += QLatin1String("\n@import ") + i.href + QLatin1Char(' ') + i.media.join(QLatin1Char(','));
    return out;
}

} // namespace QCssOracle

#endif // STYLEDESK_HAVE_QCSS_ORACLE

#endif // QCSSORACLE_H

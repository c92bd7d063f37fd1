// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CHighLighter.h"

#include <QBrush>
#include <QColor>
#include <QFontDatabase>
#include <QHash>
#include <QSettings>
#include <QTextDocument>

#include <algorithm>

namespace {

// Keys live in the group "Highlighter". A backslash in the key would only be
// a group separator on Windows; elsewhere it lands in [General] verbatim.
QColor settingsColor(const QSettings &settings, const char *name, const QColor &fallback)
{
    // The fallback goes in as the default, so an absent key comes back as that colour and is
    // turned into text and parsed again like a stored one.
    const QVariant stored = settings.value(QLatin1String("Highlighter/") + QLatin1String(name), fallback);
    // Stored text that QColor cannot parse gives an invalid colour, and the fallback then replaces
    // it, so callers get a usable colour even from a damaged setting.
    const QColor color(stored.toString());
    return color.isValid() ? color : fallback;
}

QTextCharFormat foregroundFormat(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    return format;
}

QStringList latin1List(std::initializer_list<const char *> items)
{
    QStringList list;
    list.reserve(int(items.size()));
    for (const char *item : items)
        list << QString::fromLatin1(item);
    return list;
}

// One search loop for both modes. A pattern that can match the empty string
// (only possible through a font family name) moves on by one character.
template <typename Paint>
void forEachMatch(QRegExp &expression, const QString &text, Paint &&paint)
{
    // Calls paint with the start and length of each match from left to right, without overlaps.
    // The expression must be the caller's own copy, because indexIn() and matchedLength() work
    // through state kept inside it.
    int index = expression.indexIn(text);
    while (index >= 0) {
        const int length = expression.matchedLength();
        paint(index, length);
        // An empty match at 4 continues at 5; without that step the same match would be found
        // forever. At the end of the text the step leads past text.size(), and the loop stops
        // there.
        const int from = length > 0 ? index + length : index + 1;
        if (from > text.size())
            break;
        index = expression.indexIn(text, from);
    }
}

// The same expression with its groups made non-capturing: QRegExp keeps
// capture positions at every step, which the search here never reads.
QString withoutCaptures(const QString &pattern)
{
    // Walks the pattern once and tracks whether it is inside a character class, where a
    // parenthesis is an ordinary character. For example, "rgb(.*)\b" becomes "rgb(?:.*)\b".
    QString out;
    out.reserve(pattern.size() + 8);
    bool inClass = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // An escaped pair is copied as a unit, so the "\[" in "\[.*\]" does not open a class
            // and an escaped parenthesis gets no "?:". A back reference returns the pattern
            // unchanged, since its group numbers must stay valid.
            const QChar e = pattern.at(i + 1);
            // back references need their groups
            if (!inClass && e.isDigit() && e != QLatin1Char('0'))
                return pattern;
            out += c;
            out += e;
            ++i;
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            out += c;
            continue;
        }
        if (c == QLatin1Char('[')) {
            inClass = true;
            out += c;
            // a leading "]" or "^]" belongs to the class
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('^'))
                out += pattern.at(++i);
            // In "[]a]" the first bracket is a member of the class. Taking it as the end would
            // make the rest of the class look like ordinary pattern text.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char(']'))
                out += pattern.at(++i);
            continue;
        }
        out += c;
        // A group that already starts with "(?" is left alone, because a second "?:" would change
        // its meaning.
        if (c == QLatin1Char('(') && (i + 1 >= pattern.size() || pattern.at(i + 1) != QLatin1Char('?')))
            out += QLatin1String("?:");
    }
    return out;
}

// The nine configurable colours, in this order.
const struct {
    const char *key;
    QRgb fallback;
} colourSettings[] = {
    {"ColorOfLocationFormat", qRgb(0x80, 0x80, 0x00)},
    {"ColorOfObjectFormat", qRgb(0x00, 0x00, 0xff)},
    {"ColorOfFunctionFormat", qRgb(0x80, 0x00, 0x00)},
    {"ColorOfClassesFormat", qRgb(0x00, 0x80, 0x80)},
    {"ColorOfValuesFormat", qRgb(0x00, 0x00, 0xff)},
    {"ColorOfPseudoStatesFormat", qRgb(0x80, 0x00, 0x80)},
    {"ColorOfSubControlsFormat", qRgb(0x80, 0x00, 0x00)},
    {"ColorOfColorsFormat", qRgb(85, 170, 255)},
    {"ColorOfCommentFormat", qRgb(0xff, 0x00, 0x00)},
};
// Positions in the vector that settingsColours() returns. The order must match the rows of
// colourSettings; nothing checks this, so a row added or moved there needs the same change here.
enum ColourIndex { Location, Object, Function, Classes, Values, PseudoStates, SubControls, Colors, Comment };

// Reads the settings afresh on each call, which is how rulesFor() notices that a colour was
// changed since the shared rules were built.
QVector<QColor> settingsColours()
{
    const QSettings settings(QStringLiteral("Corvel"), QStringLiteral("Corvel Style Desk"));
    QVector<QColor> colours;
    for (const auto &entry : colourSettings)
        colours << settingsColor(settings, entry.key, QColor(entry.fallback));
    return colours;
}

int rulesBuiltCount = 0;

} // namespace

// Everything derived from one choice of colours and font families. It is filled by build() and
// then prepareMatching(), and afterwards shared as const, so whatever changes during a search has
// to live in the highlighter instead.
struct CHighlighter::Rules
{
    void build();
    void appendRules(const QStringList &patterns, const QTextCharFormat &format);
    void prepareMatching();

    // what the rules were built from
    QVector<QColor> colours;
    QStringList fontFamilies;

    // The position in this list is the rule's number and its priority: where two rules paint the
    // same character, the higher number wins.
    QVector<HighlightingRule> highlightingRules;
    QTextCharFormat multiLineCommentFormat;
    // Rules whose pattern is a small set of fixed strings ("top", "[0-9]")
    // form groups; the matcher holds every group's strings, then the probes.
    CLiteralMatcher matcher;
    // Matcher ids below this are group strings; an id at or above it is a probe, numbered id -
    // memberCount.
    int memberCount = 0;
    std::vector<int> memberGroup;     // matcher string -> its group
    std::vector<int> groupRule;       // group -> the last rule with that set
    std::vector<Expression> expressions;
    // Probes are strings that tell whether an expression can match a line at all, plus the two
    // comment delimiters.
    int probeCount = 0;
    int commentStartProbe = -1;
    int commentEndProbe = -1;
    QVector<QTextCharFormat> formats; // distinct formats
    std::vector<int> ruleFormat;      // rule -> index into formats; one more for multi-line comments
};

CHighlighter::CHighlighter(QTextDocument *parent)
    : CHighlighter(parent, QFontDatabase().families())
{
}

// m_rules is declared before m_expressions in the class and so is initialised first; the copy of
// the expressions depends on that order.
CHighlighter::CHighlighter(QTextDocument *parent, const QStringList &fontFamilies)
    : QSyntaxHighlighter(parent)
    , m_rules(rulesFor(fontFamilies))
    , m_expressions(m_rules->expressions)
    , commentStartExpression(QStringLiteral("/\\*"), Qt::CaseSensitive, QRegExp::RegExp)
    , commentEndExpression(QStringLiteral("\\*/"), Qt::CaseSensitive, QRegExp::RegExp)
{
    // A stamp of 0 means never used, because highlightFast() raises m_line to 1 before it handles
    // the first line.
    m_groupLine.assign(m_rules->groupRule.size(), 0);
    m_groupEnd.assign(m_rules->groupRule.size(), 0);
    m_probeLine.assign(size_t(m_rules->probeCount), 0);
    m_probeStarts.resize(size_t(m_rules->probeCount));
}

CHighlighter::~CHighlighter() = default;

int CHighlighter::ruleCount() const
{
    return m_rules->highlightingRules.size();
}

int CHighlighter::rulesBuilt()
{
    return rulesBuiltCount;
}

// Keeps only the most recently built rules. Highlighters made earlier hold their own reference, so
// they go on with their old colours, and those rules are freed with the last highlighter using
// them.
std::shared_ptr<const CHighlighter::Rules> CHighlighter::rulesFor(const QStringList &fontFamilies)
{
    // the GUI thread's: every highlighter lives there
    static std::shared_ptr<const Rules> shared;
    const QVector<QColor> colours = settingsColours();
    // Both inputs are compared in full, including the order of the font families, since that order
    // also sets rule numbers.
    if (!shared || shared->colours != colours || shared->fontFamilies != fontFamilies) {
        auto rules = std::make_shared<Rules>();
        rules->colours = colours;
        rules->fontFamilies = fontFamilies;
        // build() must come first, as prepareMatching() works on the finished list of rules. Only
        // then is the result published in shared.
        rules->build();
        rules->prepareMatching();
        shared = std::move(rules);
        ++rulesBuiltCount;
    }
    return shared;
}


void CHighlighter::Rules::appendRules(const QStringList &patterns, const QTextCharFormat &format)
{
    for (const QString &pattern : patterns) {
        HighlightingRule rule;
        rule.pattern = QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
        rule.format = format;
        highlightingRules.append(rule);
    }
}

// The order of the appendRules() calls is the order of priority. In ":top" the location rule
// matches "top", but the later pseudo-state rule covers all four characters and decides their
// colour.
void CHighlighter::Rules::build()
{

    const QTextCharFormat locationFormat = foregroundFormat(colours.at(Location));
    const QStringList locationKeywordPatterns = latin1List({"top", "left", "bottom", "right", "center", "stop"});
    appendRules(locationKeywordPatterns, locationFormat);

    const QTextCharFormat objectFormat = foregroundFormat(colours.at(Object));
    const QStringList objectKeywordPatterns = latin1List({
        "image", "color", ";", "\\*", "radius", "style", "layout", "buttons", "have", "icons",
        "font", "margin", "subcontrol", "alternate-base", "base", "bright-text", "button",
        "button-text", "dark", "highlight", "highlighted-text", "light", "link", "link-visited",
        "mid", "midlight", "shadow", "text", "window", "window-text", "family", "size",
        "lineedit-password-character", "height", "width", "max",
        "messagebox-text-interaction-flags", "min", "opacity", "padding",
        "paint-alternating-row-colors-for-empty-area", "show-decoration-selected", "spacing",
        "align", "decoration", "content", "background", "selection", "-", "border",
        "alternate", "gridline", "position", "attachment", "clip", "origin", "none", "dashed",
        "dot-dash", "dot-dot-dash", "dotted", "double", "groove", "inset", "outset", "ridge",
        "solid", "none", "relative", "absolute"});
    appendRules(objectKeywordPatterns, objectFormat);

    // The parentheses in these patterns form a group; those in the text are matched by ".*". In
    // "rgb(1, 2, 3);" the match runs to the last word boundary, just after the 3, and the digits
    // are then repainted by the value rules below.
    const QTextCharFormat functionFormat = foregroundFormat(colours.at(Function));
    const QStringList functionKeywordPatterns = latin1List({
        "rgb(.*)\\b", "qlineargradient(.*)\\b", "qradialgradient(.*)\\b",
        "qconicalgradient(.*)\\b", "url(.*)\\b", "\\[.*\\]", " hsv(.*)\\b", "rgba(.*)\\b",
        " hsva(.*)\\b", "repeat-x", "repeat-y", "repeat", "no-repeat"});
    appendRules(functionKeywordPatterns, functionFormat);

    const QTextCharFormat classesFormat = foregroundFormat(colours.at(Classes));
    const QStringList classesKeywordPatterns = latin1List({
        "QAbstractScrollArea", "QCheckBox", "QColumnView", "QComboBox", "QDateEdit",
        "QTextBrowser", "QDateTimeEdit", "QDialog", "QDialogButtonBox", "QDockWidget",
        "QDoubleSpinBox", "QFrame", "QGraphicsView", "QGroupBox", "QHeaderView", "QLabel",
        "QLineEdit", "QListView", "QListWidget", "QMainWindow", "QMenu", "QMenuBar",
        "QMessageBox", "QProgressBar", "QPushButton", "QRadioButton", "QScrollBar",
        "QSizeGrip", "QSlider", "QSpinBox", "QSplitter", "QStatusBar", "QTabBar",
        "QTabWidget", "QTableView", "QTableWidget", "QTextEdit", "QTimeEdit", "QToolBar",
        "QToolButton", "QToolBox", "QToolTip", "QTreeView", "QTreeWidget", "QWidget",
        "QPlainTextEdit", "Spacer", "QCommandLinkButton", "QStackedWidget", "QMdiArea",
        "QDial", "QCalendarWidget", "QLCDNumber", "Line", "QDeclarativeView", "QWebView",
        "QAbstractItemView", "QFontComboBox"});
    appendRules(classesKeywordPatterns, classesFormat);

    // The hyphen is also in the object list; this later rule wins, so hyphens take the value
    // colour unless a still later rule covers them.
    const QTextCharFormat valuesFormat = foregroundFormat(colours.at(Values));
    const QStringList valuesKeywordPatterns = latin1List({
        "#[0-9A-Fa-f]{6}", "[0-9]", "\\+", "\\-", "px", "[0-9 ]em", "[0-9 ]ex"});
    appendRules(valuesKeywordPatterns, valuesFormat);

    const QTextCharFormat pseudoStatesFormat = foregroundFormat(colours.at(PseudoStates));
    const QStringList pseudoKeywordPatterns = latin1List({
        ":active", ":adjoins-item", ":alternate", ":bottom", ":checked", ":closable",
        ":closed", ":default", ":disabled", ":editable", ":edit-focus", ":enabled",
        ":exclusive", ":first", ":flat", ":floatable", ":focus", ":has-children",
        ":has-siblings", ":horizontal", ":hover", ":indeterminate", ":last", ":left",
        ":maximized", ":middle", ":minimized", ":movable", ":no-frame", ":non-exclusive",
        ":off", ":on", ":only-one", ":open", ":next-selected", ":pressed",
        ":previous-selected", ":read-only", ":right", ":selected", ":top", ":unchecked",
        ":vertical", ":window"});
    appendRules(pseudoKeywordPatterns, pseudoStatesFormat);

    const QTextCharFormat subControlsFormat = foregroundFormat(colours.at(SubControls));
    const QStringList subControlsPatterns = latin1List({
        "::add-line", "::add-page", "::branch", "::chunk", "::close-button", "::corner",
        "::down-arrow", "::down-button", "::drop-down", "::float-button", "::groove",
        "::indicator", "::handle", "::icon", "::item", "::left-arrow", "::left-corner",
        "::menu-arrow", "::menu-button", "::menu-indicator", "::right-arrow", "::pane",
        "::right-corner", "::scroller", "::section", "::separator", "::sub-line",
        "::sub-page", "::tab", "::tab-bar", "::tear", "::tearoff", "::text", "::title",
        "::up-arrow", "::up-button"});
    appendRules(subControlsPatterns, subControlsFormat);

    // Font families share the colour of the named colours. Their number varies with the caller's
    // list, so the rules after them have no fixed numbers.
    const QTextCharFormat colorsAndFontFormat = foregroundFormat(colours.at(Colors));
    const QStringList colorPatterns = QColor::colorNames() + fontFamilies;
    appendRules(colorPatterns, colorsAndFontFormat);

    // Coming after the word lists, this rule recolours keywords inside a line comment. It stays
    // below the quotation rule, so a "//" between quotes keeps the quotation colour.
    const QTextCharFormat singleLineCommentFormat = foregroundFormat(colours.at(Comment));
    appendRules(QStringList(QStringLiteral("//[^\n]*")), singleLineCommentFormat);
    // Not added to the list of rules: block comments can span lines and are handled by the block
    // state, with their own entry at the end of ruleFormat.
    multiLineCommentFormat = singleLineCommentFormat;

    const QTextCharFormat quotationFormat = foregroundFormat(QColor(Qt::darkGreen));
    appendRules(QStringList(QStringLiteral("\".*\"")), quotationFormat);
}

// Sorts the rules into two kinds: those equal to a small set of fixed strings go into the matcher
// as groups, the others stay expressions, with a probe where one is known. Rule numbers are kept
// throughout, so the priorities of build() still hold.
void CHighlighter::Rules::prepareMatching()
{
    const int rules = highlightingRules.size();

    ruleFormat.resize(size_t(rules) + 1);
    // Equal formats get one index, so neighbouring characters painted by different rules can join
    // in one run. With the default colours, object and value rules are both blue and share an
    // index.
    auto formatIndex = [this](const QTextCharFormat &format) {
        int index = formats.indexOf(format);
        if (index < 0) {
            formats.append(format);
            index = formats.size() - 1;
        }
        return index;
    };
    for (int r = 0; r < rules; ++r)
        ruleFormat[size_t(r)] = formatIndex(highlightingRules.at(r).format);
    ruleFormat[size_t(rules)] = formatIndex(multiLineCommentFormat);

    // Rules with one set of strings find the same matches, so the last one decides.
    QHash<QString, int> groupOfSet;
    QVector<QStringList> groupSets;
    QHash<QString, int> probeOf;
    QStringList probes;
    // Returns the number of a probe and adds it on first use, so expressions needing the same
    // string share one probe.
    auto probeIndex = [&](const QString &probe) {
        auto it = probeOf.find(probe);
        if (it == probeOf.end()) {
            it = probeOf.insert(probe, probes.size());
            probes << probe;
        }
        return it.value();
    };
    for (int r = 0; r < rules; ++r) {
        const QRegExp &pattern = highlightingRules.at(r).pattern;
        const bool plain = pattern.patternSyntax() == QRegExp::RegExp && pattern.caseSensitivity() == Qt::CaseSensitive;
        QStringList set;
        if (plain && CLiteralMatcher::literalsOf(pattern.pattern(), &set)) {
            set.sort();
            // The strings of a set have one length, and putting it in front keeps the key
            // unambiguous: "ab" and "cd" give "2:abcd", while the single string "abcd" gives
            // "4:abcd". Sorting makes the order of the strings irrelevant.
            const QString key = QString::number(set.first().size()) + QLatin1Char(':') + set.join(QString());
            auto it = groupOfSet.find(key);
            if (it == groupOfSet.end()) {
                groupOfSet.insert(key, groupSets.size());
                groupSets << set;
                groupRule.push_back(r);
            } else {
                // r only grows, so overwriting leaves the highest rule number of the group.
                groupRule[size_t(it.value())] = r;
            }
            continue;
        }
        Expression expression{pattern, r, -1, false};
        // Only the copy used for searching is rewritten; the probe below is still taken from the
        // original pattern.
        expression.pattern.setPattern(withoutCaptures(pattern.pattern()));
        const QString probe = plain ? CLiteralMatcher::requiredLiteral(pattern.pattern(), &expression.probeAtStart)
                                    : QString();
        // Without a probe the index stays -1, and highlightFast() runs the expression on every
        // line it has not cached.
        if (!probe.isEmpty())
            expression.probe = probeIndex(probe);
        expressions.push_back(expression);
    }
    // where "/\*" and "\*/" occur
    commentStartProbe = probeIndex(QStringLiteral("/*"));
    commentEndProbe = probeIndex(QStringLiteral("*/"));

    // All group strings must be added before the first probe. That split is what lets memberCount
    // tell the two apart, and memberGroup grows in step with the ids.
    for (int g = 0; g < groupSets.size(); ++g) {
        for (const QString &member : groupSets.at(g)) {
            matcher.addPattern(member);
            memberGroup.push_back(g);
        }
    }
    memberCount = int(memberGroup.size());
    for (const QString &probe : qAsConst(probes))
        matcher.addPattern(probe);
    matcher.build();

    probeCount = probes.size();
}

void CHighlighter::setReferenceMode(bool on)
{
    if (m_referenceMode == on)
        return;
    m_referenceMode = on;
    // A highlighter detached from its document has nothing to repaint; the new mode then applies
    // from the next highlighting.
    if (document())
        rehighlight();
}

void CHighlighter::highlightBlock(const QString &text)
{
    if (m_referenceMode)
        highlightReference(text);
    else
        highlightFast(text);
    // Has to follow the colouring, because setFormat() replaces the whole format of a character
    // and would drop the spacing. It also runs after a cache hit: the room depends on the block,
    // not just on its text.
    if (m_spacingSource)
        applySpacing();
}

void CHighlighter::applySpacing()
{
    const QVector<QPair<int, int>> room = m_spacingSource(currentBlock());
    for (const auto &one : room) {
        // Starts from the format already set, so the character keeps its colour and only gains
        // spacing.
        QTextCharFormat f = format(one.first);
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(one.second);
        setFormat(one.first, 1, f);
    }
}

void CHighlighter::highlightReference(const QString &text)
{
    for (const HighlightingRule &rule : qAsConst(m_rules->highlightingRules)) {
        // The shared rule is const and searching changes a QRegExp, so each search uses a copy.
        QRegExp expression(rule.pattern);
        forEachMatch(expression, text, [&](int index, int length) {
            setFormat(index, length, rule.format);
        });
    }

    // State 0 means the line ends outside a block comment, 1 that it ends inside one.
    // QSyntaxHighlighter goes on to the next block when the state changes, which carries an opened
    // or closed comment down the document.
    setCurrentBlockState(0);
    int startIndex = 0;
    // The first block has a previous state of -1 and counts as outside. If the line begins inside
    // a comment, startIndex stays 0 and the loop looks for the end at once.
    if (previousBlockState() != 1)
        startIndex = commentStartExpression.indexIn(text);
    while (startIndex >= 0) {
        const int endIndex = commentEndExpression.indexIn(text, startIndex);
        int commentLength;
        if (endIndex == -1) {
            setCurrentBlockState(1);
            commentLength = text.length() - startIndex;
        } else {
            commentLength = endIndex - startIndex + commentEndExpression.matchedLength();
        }
        setFormat(startIndex, commentLength, m_rules->multiLineCommentFormat);
        startIndex = commentStartExpression.indexIn(text, startIndex + commentLength);
    }
}

void CHighlighter::highlightFast(const QString &text)
{
    // A line's colours depend only on its text and on whether it begins
    // inside a comment; style sheets repeat many lines word for word.
    const bool inComment = previousBlockState() == 1;
    const int n = text.size();
    const bool cacheable = n <= MaxCachedLineLength;
    // The same text needs two entries, since a line such as "top" is a keyword outside a comment
    // and comment text inside one.
    QHash<QString, CachedLine> &cache = m_lineCache[inComment ? 1 : 0];
    if (cacheable) {
        const auto hit = cache.constFind(text);
        if (hit != cache.constEnd()) {
            const std::vector<int> &runs = hit->runs;
            // Runs are stored as flat triples of start, length and format index. The indexes stay
            // valid because m_rules is set once, in the constructor.
            for (size_t r = 0; r + 2 < runs.size(); r += 3)
                setFormat(runs[r], runs[r + 1], m_rules->formats.at(runs[r + 2]));
            // The state must be set on a hit too, or the following block would not know whether it
            // begins inside a comment.
            setCurrentBlockState(hit->state);
            return;
        }
    }

    m_owner.assign(size_t(n), -1);
    int *owner = m_owner.data();
    // Keeps the highest rule number per character, so matches may be painted in any order and
    // still give what highlightReference() gets by overwriting in rule order.
    auto paint = [owner](int from, int to, int rule) {
        for (int i = from; i < to; ++i) {
            if (owner[i] < rule)
                owner[i] = rule;
        }
    };

    // Per-group and per-probe data count only when their stamp equals the current line number,
    // which saves clearing all of them for each line. After a wrap, old stamps could equal a new
    // number, so they are reset and 0 stays reserved.
    if (++m_line == 0) {
        // the line counter wrapped: forget every stamp
        std::fill(m_groupLine.begin(), m_groupLine.end(), 0u);
        std::fill(m_probeLine.begin(), m_probeLine.end(), 0u);
        m_line = 1;
    }
    const unsigned line = m_line;

    // Each group takes its occurrences left to right, each one starting at
    // or after the end of the one taken before. Its strings have one length,
    // so they arrive ordered by start, at most one per end position.
    m_rules->matcher.scan(text.constData(), n, [&](int id, int start) {
        if (id >= m_rules->memberCount) {
            const size_t probe = size_t(id - m_rules->memberCount);
            if (m_probeLine[probe] != line) {
                m_probeLine[probe] = line;
                m_probeStarts[probe].clear();
            }
            // The starts of one probe arrive in rising order; nextProbe() needs that for its
            // binary search.
            m_probeStarts[probe].push_back(start);
            return;
        }
        const size_t group = size_t(m_rules->memberGroup[size_t(id)]);
        if (m_groupLine[group] != line) {
            m_groupLine[group] = line;
            m_groupEnd[group] = 0;
        }
        // Overlapping occurrences are dropped, as a search that continues after each match would
        // do. For a group holding "aa", the text "aaa" gives a match at 0, and the one at 1 is
        // skipped because the group's end is already 2.
        if (start < m_groupEnd[group])
            return;
        const int end = start + m_rules->matcher.patternLength(id);
        m_groupEnd[group] = end;
        paint(start, end, m_rules->groupRule[group]);
    });

    for (Expression &expression : m_expressions) {
        auto paintMatch = [&](int index, int length) {
            paint(index, index + length, expression.rule);
        };
        if (expression.probe < 0) {
            forEachMatch(expression.pattern, text, paintMatch);
            continue;
        }
        // The probe does not occur on this line, so the expression cannot match and its QRegExp is
        // not run.
        if (m_probeLine[size_t(expression.probe)] != line)
            continue;
        // The probe may lie in the middle of a match, so its position does not say where to begin
        // and the whole line is searched.
        if (!expression.probeAtStart) {
            forEachMatch(expression.pattern, text, paintMatch);
            continue;
        }
        // No match starts before the next occurrence of its leading string,
        // so the search may begin there; the matches are the same.
        const std::vector<int> &starts = m_probeStarts[size_t(expression.probe)];
        size_t next = 0;
        int from = 0;
        for (;;) {
            // Skips occurrences inside the match just painted. With starts 2, 3 and 4 and a match
            // at 2 of length 4, from is 6, all three are passed and the search ends.
            while (next < starts.size() && starts[next] < from)
                ++next;
            if (next == starts.size())
                break;
            // The match may begin later than starts[next], if the occurrence there does not lead
            // to one; a negative result rules out the remaining occurrences as well.
            const int index = expression.pattern.indexIn(text, starts[next]);
            if (index < 0)
                break;
            const int length = expression.pattern.matchedLength();
            paintMatch(index, length);
            from = length > 0 ? index + length : index + 1;
        }
    }

    // the first start of a probe at or after a position, or -1
    auto nextProbe = [&](int probe, int from) {
        // The vector may still hold starts from an earlier line, so the stamp must be checked
        // before it is read.
        if (m_probeLine[size_t(probe)] != line)
            return -1;
        const std::vector<int> &starts = m_probeStarts[size_t(probe)];
        const auto it = std::lower_bound(starts.begin(), starts.end(), from);
        return it == starts.end() ? -1 : *it;
    };
    // One above the last rule number, so block comments win over every rule in paint(). It is also
    // the index of their format in ruleFormat.
    const int commentRule = m_rules->highlightingRules.size();
    int state = 0;
    int startIndex = 0;
    if (!inComment)
        startIndex = nextProbe(m_rules->commentStartProbe, 0);
    while (startIndex >= 0) {
        const int endIndex = nextProbe(m_rules->commentEndProbe, startIndex);
        int commentLength;
        if (endIndex == -1) {
            // An empty line inside a comment comes here too: nothing is painted, but state 1 is
            // passed on, so the comment continues below it.
            state = 1;
            commentLength = n - startIndex;
        } else {
            commentLength = endIndex - startIndex + 2;
        }
        paint(startIndex, startIndex + commentLength, commentRule);
        startIndex = nextProbe(m_rules->commentStartProbe, startIndex + commentLength);
    }

    setCurrentBlockState(state);

    // one setFormat per run of equal formats
    CachedLine entry;
    entry.state = state;
    int i = 0;
    while (i < n) {
        if (owner[i] < 0) {
            ++i;
            continue;
        }
        const int format = m_rules->ruleFormat[size_t(owner[i])];
        int j = i + 1;
        // Compares formats, not rules, so a run may cross from one rule to another of the same
        // colour. A character without a rule ends the run and keeps its default look.
        while (j < n && owner[j] >= 0 && m_rules->ruleFormat[size_t(owner[j])] == format)
            ++j;
        setFormat(i, j - i, m_rules->formats.at(format));
        if (cacheable)
            entry.runs.insert(entry.runs.end(), {i, j - i, format});
        i = j;
    }
    if (cacheable) {
        // A full cache is emptied as a whole, which bounds memory without tracking the age of
        // entries; lines still in use are computed again when next highlighted.
        if (cache.size() >= MaxCachedLines)
            cache.clear();
        cache.insert(text, std::move(entry));
    }
}

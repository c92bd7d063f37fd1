// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CLiteralMatcher.h"

#include <deque>

namespace {

// Searches for many fixed strings at once, and tells which fixed strings a regular expression
// stands for or must contain. For the search, patterns are collected first and build() then
// compiles them into flat tables, which scan() in the header walks one character at a time; a
// pattern added later is not found until build() runs again. The two static functions read pattern
// text from left to right with the helpers below, use none of the tables, and give up on syntax
// they do not understand.
bool isMetaCharacter(QChar c)
{
    switch (c.unicode()) {
    case '$': case '(': case ')': case '*': case '+': case '.': case '?':
    case '[': case '\\': case ']': case '^': case '{': case '|': case '}':
        return true;
    default:
        return false;
    }
}

// "\*", "\-", "\"": QRegExp reads a backslash before ASCII punctuation as
// that character itself; escapes of letters and digits are classes, anchors,
// codes or back references.
bool isPunctuationEscape(QChar c)
{
    const ushort u = c.unicode();
    if (u <= ' ' || u >= 127)
        return false;
    return !((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'));
}

// Escapes that stand for one zero-width or one-character token.
bool isSimpleLetterEscape(QChar c)
{
    switch (c.unicode()) {
    case 'b': case 'B': case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
    case 'n': case 'r': case 't': case 'f': case 'v': case 'a':
        return true;
    default:
        return false;
    }
}

bool isQuantifier(QChar c)
{
    const ushort u = c.unicode();
    return u == '*' || u == '+' || u == '?' || u == '{';
}

// Index just past the character class that starts at p[i] == '[', or -1.
int skipClass(const QString &p, int i)
{
    const int n = p.size();
    int j = i + 1;
    if (j < n && p.at(j) == QLatin1Char('^'))
        ++j;
    // a ']' in first place is read differently by regexp dialects
    if (j >= n || p.at(j) == QLatin1Char(']'))
        return -1;
    // A backslash takes the next character with it, so in "[a\]b]" the bracket at index 3 is
    // passed over and the result is 6. A backslash at the very end pushes j past n, which counts
    // as an unclosed class.
    while (j < n && p.at(j) != QLatin1Char(']'))
        j += p.at(j) == QLatin1Char('\\') ? 2 : 1;
    return j < n ? j + 1 : -1;
}

// Index just past the group that starts at p[i] == '(', or -1.
int skipGroup(const QString &p, int i)
{
    const int n = p.size();
    int depth = 0;
    int j = i;
    while (j < n) {
        const QChar c = p.at(j);
        if (c == QLatin1Char('\\')) {
            j += 2;
        } else if (c == QLatin1Char('[')) {
            // Classes are passed over whole because a parenthesis inside one is an ordinary
            // character: "([)])" closes at its last character, not at index 2.
            j = skipClass(p, j);
            if (j < 0)
                return -1;
        } else {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0)
                return j + 1;
            ++j;
        }
    }
    return -1;
}

} // namespace

CLiteralMatcher::CLiteralMatcher() = default;

int CLiteralMatcher::addPattern(const QString &literal)
{
    if (literal.isEmpty())
        return -1;
    // Both containers grow together, so one index serves the text and its length. A rejected empty
    // text uses up no index.
    m_patterns.append(literal);
    m_lengths.push_back(literal.size());
    return m_patterns.size() - 1;
}

void CLiteralMatcher::build()
{
    // Numbers the characters in order of first use, which keeps table rows short. Class 0 is
    // shared by all characters that occur in no pattern: "ab" and "bc" give a=1, b=2, c=3 and a
    // stride of 4.
    m_classOf.assign(0x10000, 0);
    int classes = 1;
    for (const QString &p : qAsConst(m_patterns)) {
        for (QChar c : p) {
            quint16 &cls = m_classOf[c.unicode()];
            if (cls == 0)
                cls = quint16(classes++);
        }
    }
    // A stride of 0 marks an empty matcher; scan() tests it before it touches the tables, which
    // stay empty in that case.
    m_stride = m_patterns.isEmpty() ? 0 : classes;
    m_next.clear();
    m_report.clear();
    m_suffixReport.clear();
    m_idBegin.clear();
    m_ids.clear();
    if (m_stride == 0)
        return;

    // the trie
    std::vector<std::vector<int>> own(1);
    // Node 0 is the root and each node owns one row of m_stride entries. While the trie grows, -1
    // means that there is no child yet.
    m_next.assign(size_t(m_stride), -1);
    for (int id = 0; id < m_patterns.size(); ++id) {
        int node = 0;
        for (QChar c : m_patterns.at(id)) {
            // An index is kept rather than a reference, because the resize below may move the
            // table.
            const size_t slot = size_t(node) * size_t(m_stride) + m_classOf[c.unicode()];
            if (m_next[slot] < 0) {
                // The number is taken before the list grows, so it equals the index of the node
                // about to be added.
                m_next[slot] = int(own.size());
                own.emplace_back();
                m_next.resize(own.size() * size_t(m_stride), -1);
            }
            node = m_next[slot];
        }
        // Equal patterns end at the same node and are listed there together, so each of them is
        // reported.
        own[size_t(node)].push_back(id);
    }

    // failure links, folded into a complete transition table, breadth first
    const size_t nodes = own.size();
    std::vector<int> fail(nodes, 0);
    m_report.assign(nodes, 0);
    m_suffixReport.assign(nodes, 0);
    std::deque<int> queue;
    // Needs the report entry of the failure node to be final, which holds because that node is
    // nearer to the root and was discovered earlier. With "she" and "he", the node for "she"
    // reports itself and its suffix entry leads to the node for "he", so both are found at the
    // same last character.
    auto discover = [&](int v, int failure) {
        fail[size_t(v)] = failure;
        const int inherited = m_report[size_t(failure)];
        m_report[size_t(v)] = own[size_t(v)].empty() ? inherited : v;
        m_suffixReport[size_t(v)] = inherited;
        queue.push_back(v);
    };
    // The root is handled apart from the other nodes: its children fail to the root itself, and a
    // character that starts no pattern stays there. In the general loop below, such a child would
    // become its own failure link.
    for (int c = 0; c < m_stride; ++c) {
        int &t = m_next[size_t(c)];
        if (t < 0)
            t = 0;
        else
            discover(t, 0);
    }
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop_front();
        const size_t row = size_t(u) * size_t(m_stride);
        const size_t failRow = size_t(fail[size_t(u)]) * size_t(m_stride);
        for (int c = 0; c < m_stride; ++c) {
            const int v = m_next[row + size_t(c)];
            // A missing edge borrows the target of the failure node, whose row is already complete
            // since it left the queue earlier. For an existing child, that same target becomes its
            // failure link. After this no entry is negative, so scan() needs just one lookup per
            // character.
            if (v < 0)
                m_next[row + size_t(c)] = m_next[failRow + size_t(c)];
            else
                discover(v, m_next[failRow + size_t(c)]);
        }
    }

    // One extra entry closes the last range: the patterns of node v lie between entries v and v +
    // 1, and the two are equal when no pattern ends there.
    m_idBegin.resize(nodes + 1);
    for (size_t v = 0; v < nodes; ++v) {
        m_idBegin[v] = int(m_ids.size());
        m_ids.insert(m_ids.end(), own[v].begin(), own[v].end());
    }
    m_idBegin[nodes] = int(m_ids.size());
}

bool CLiteralMatcher::literalsOf(const QString &pattern, QStringList *literals, int limit)
{
    // one set of alternatives per position of the match
    QVector<QString> positions;
    // Tested against the limit after each position, so the product stays small enough for 64 bits
    // and no oversized set is ever built.
    qint64 count = 1;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        QString choices;
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n || !isPunctuationEscape(pattern.at(i + 1)))
                return false;
            choices = pattern.at(++i);
        } else if (c == QLatin1Char('[')) {
            const int end = skipClass(pattern, i);
            if (end < 0 || pattern.at(i + 1) == QLatin1Char('^'))
                return false;
            const QString body = pattern.mid(i + 1, end - i - 2);
            // hyphens at the ends, nested brackets and escapes are left to QRegExp
            if (body.startsWith(QLatin1Char('-')) || body.endsWith(QLatin1Char('-'))
                || body.contains(QLatin1Char('[')) || body.contains(QLatin1Char('\\')))
                return false;
            for (int k = 0; k < body.size(); ++k) {
                // A hyphen makes a range only with a character on both sides; "a-c" adds a, b and
                // c, and the step of 2 plus the loop's own passes all three characters.
                if (k + 2 < body.size() && body.at(k + 1) == QLatin1Char('-')) {
                    const ushort from = body.at(k).unicode();
                    const ushort to = body.at(k + 2).unicode();
                    // Rejects a range wider than the limit before expanding it: "a-z" spans 26
                    // characters and passes with a limit of 64.
                    if (from > to || to - from >= limit)
                        return false;
                    for (ushort u = from; u <= to; ++u)
                        choices += QChar(u);
                    k += 2;
                } else {
                    choices += body.at(k);
                }
            }
            // Repeated characters would count twice and yield equal strings, so "[aab]" is reduced
            // to two choices.
            QString distinct;
            for (QChar choice : qAsConst(choices)) {
                if (!distinct.contains(choice))
                    distinct += choice;
            }
            choices = distinct;
            // The loop's own increment then moves past the closing bracket.
            i = end - 1;
        } else if (isMetaCharacter(c)) {
            return false;
        } else {
            choices = c;
        }
        // a class followed by a quantifier would have been caught as a meta character
        count *= choices.size();
        if (choices.isEmpty() || count > limit)
            return false;
        positions.append(choices);
    }
    if (positions.isEmpty())
        return false;

    // Starts from one empty prefix and extends each prefix by each choice: "a[01]" goes from "" to
    // "a" and then to "a0" and "a1". Each position adds one character, which is why all results
    // have the same length.
    QStringList set{QString()};
    for (const QString &choices : qAsConst(positions)) {
        QStringList longer;
        longer.reserve(set.size() * choices.size());
        for (const QString &prefix : qAsConst(set)) {
            for (QChar choice : choices)
                longer << prefix + choice;
        }
        set = longer;
    }
    if (literals)
        *literals = set;
    return true;
}

QString CLiteralMatcher::requiredLiteral(const QString &pattern, bool *atStart)
{
    if (atStart)
        *atStart = false;
    // With an alternative anywhere nothing is certain.
    if (pattern.contains(QLatin1Char('|')))
        return QString();

    QString best;
    QString run;
    QString leading; // the run the pattern begins with
    bool first = true;
    // The first call fixes the leading run, even when it is empty. In "\s*color" the class ends an
    // empty run first, so "color" can only become the best run and atStart stays false.
    auto endRun = [&]() {
        if (first)
            leading = run;
        first = false;
        if (run.size() > best.size())
            best = run;
        run.clear();
    };

    const int n = pattern.size();
    int i = 0;
    while (i < n) {
        const QChar c = pattern.at(i);
        if (isQuantifier(c)) {
            // the quantified character may be absent or repeated
            if (!run.isEmpty())
                run.chop(1);
            endRun();
            if (c == QLatin1Char('{')) {
                const int close = pattern.indexOf(QLatin1Char('}'), i);
                if (close < 0)
                    return QString();
                i = close + 1;
            } else {
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n)
                return QString();
            const QChar e = pattern.at(i + 1);
            if (isPunctuationEscape(e)) {
                run += e;
            } else if (isSimpleLetterEscape(e)) {
                endRun();
            } else {
                // Other escapes, such as back references or character codes, may span more than
                // these two characters, so the analysis gives up instead of misreading what
                // follows.
                return QString();
            }
            i += 2;
            continue;
        }
        if (c == QLatin1Char('[')) {
            endRun();
            i = skipClass(pattern, i);
            if (i < 0)
                return QString();
            continue;
        }
        if (c == QLatin1Char('(')) {
            endRun();
            // What a group contains is not used, because a quantifier after the group could make
            // it optional. Such a quantifier then meets an empty run and removes nothing.
            i = skipGroup(pattern, i);
            if (i < 0)
                return QString();
            continue;
        }
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            return QString();
        if (c == QLatin1Char('.') || c == QLatin1Char('^') || c == QLatin1Char('$')) {
            endRun();
            ++i;
            continue;
        }
        run += c;
        ++i;
    }
    // Closes the run that reaches the end of the pattern; for plain text without any special
    // character this is the call that sets the leading run.
    endRun();
    // a match can only start where the leading run occurs, which is worth more than length
    if (!leading.isEmpty()) {
        if (atStart)
            *atStart = true;
        return leading;
    }
    return best;
}

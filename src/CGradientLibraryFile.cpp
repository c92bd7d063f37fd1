// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CGradientLibraryFile.h"

#include "CSafeFile.h"
#include "qtgradientmanager.h"

#include <QColor>
#include <QDir>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Three steps share this name: splitSections compares decoded headers with it, parse opens it as
// the settings group, and serialise writes it as the header. If they disagreed, sections already
// in a file would be kept as foreign text and their gradients would not be loaded.
const char kSection[] = "GradModel";

// Hand-edited files may hold any number; only the enumerators Qt defines
// may reach QGradient, anything else falls back to the first one.
template<typename Enum>
Enum enumValue(const QVariant &value, Enum last)
{
    // toInt gives 0 for a missing key or for text that is no number, so those cases need no test
    // of their own. With RepeatSpread (2) as last, "2" passes and "7" becomes 0. The range test
    // relies on the enumerators running from 0 without gaps.
    const int v = value.toInt();
    return (v >= 0 && v <= int(last)) ? Enum(v) : Enum(0);
}

// ---- the INI text, as QSettings writes it -------------------------------

void escapeKey(const QString &key, QByteArray &out)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        uint ch = qc.unicode();
        // QSettings keeps the group separator as a backslash in INI keys, so "3/name" is written
        // as 3\name. A real backslash in a key falls into the percent branch below and becomes
        // %5C, so the two stay distinct.
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')
                   || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += hex[ch / 16];
            out += hex[ch % 16];
        } else {
            out += "%U";
            QByteArray code;
            // The digits come off the low end of the code, hence the prepend: U+20AC gives C, A,
            // 0, 2 and ends up as %U20AC.
            for (int i = 0; i < 4; ++i) {
                code.prepend(hex[ch % 16]);
                ch >>= 4;
            }
            out += code;
        }
    }
}

// Appends to out, which already holds the key and the equals sign. Whether quotes are needed is
// known only after the last character, so start remembers where this value begins and the opening
// quote is inserted there afterwards.
void escapeString(const QString &str, QByteArray &out)
{
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    // Text that begins with one of these prefixes gets its characters from 0x7F up as \x escapes;
    // other text gets them as UTF-8. A single string starting with "@" has been given a second one
    // by variantText, so it does not match here.
    const bool raw = !str.startsWith(QLatin1String("@ByteArray("))
                     && !str.startsWith(QLatin1String("@Variant("));
    const int start = out.size();
    const auto hexEscape = [&out, &escapeNextIfDigit](uint ch) {
        out += "\\x" + QByteArray::number(ch, 16);
        escapeNextIfDigit = true;
    };
    for (int i = 0; i < str.size(); ++i) {
        const uint ch = str.at(i).unicode();
        // Unquoted, a comma would split the value into a list and a semicolon would start a
        // comment.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A \x escape has no fixed length: a reader goes on taking hex digits. A digit right after
        // one is therefore escaped too, and the flag stays set for the next character. U+0001
        // followed by "a" becomes \x1\x61, where \x1a would read as one character.
        if (escapeNextIfDigit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        // The flag is set here as well, because a digit after \0 would be read as part of the same
        // escape; "7" after a null character is written as \x37.
        case '\0': out += "\\0"; escapeNextIfDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !raw)) {
                hexEscape(ch);
            } else if (ch < 0x7F) {
                out += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < str.size()
                       && str.at(i + 1).isLowSurrogate()) {
                // QSettings encodes one UTF-16 unit at a time and turns a
                // pair into two '?': keep the character instead
                out += str.mid(i, 2).toUtf8();
                // Both halves of the pair were written together, so the low one is skipped.
                ++i;
            } else if (QChar::isSurrogate(ch)) {
                // Half a pair has no UTF-8 form; the escape keeps its value, for example \xd800.
                hexEscape(ch);
            } else {
                out += QString(QChar(ch)).toUtf8();
            }
        }
    }
    // Spaces at either end would be trimmed on reading, so they need quotes too. The size test
    // comes first because an empty value has no first or last character to look at.
    if (needsQuotes
        || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Text for a single value, with the "@" markers QSettings uses for special values. Ordinary text
// that starts with "@" gets a second one, so "@home" is stored as "@@home" and is not taken for a
// marker.
QString variantText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("@Invalid()");
    QString text = value.toString();
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    return text;
}

void escapeValue(const QVariant &value, QByteArray &out)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const bool isList = value.metaType().id() == QMetaType::QStringList;
#else
    const bool isList = value.userType() == QMetaType::QStringList;
#endif
    if (!isList) {
        escapeString(variantText(value), out);
        return;
    }
    // Each item is escaped and quoted by itself while the separating comma stays outside the
    // quotes: the items a and b,c give a, "b,c". An empty list has no item to write and is stored
    // as the invalid marker.
    const QStringList list = value.toStringList();
    if (list.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        if (i)
            out += ", ";
        escapeString(list.at(i), out);
    }
}

QString numberText(double value)
{
    return QVariant(value).toString();
}

using Line = QPair<QString, QByteArray>;

void addLine(QList<Line> &lines, const QString &key, const QVariant &value)
{
    QByteArray text;
    escapeKey(key, text);
    text += '=';
    escapeValue(value, text);
    text += '\n';
    lines.append(Line(key, text));
}

// Writes one gradient as the group with the given number. The number comes from the caller and has
// nothing to do with the one the entry had when it was read; the id, stored as "name", is what
// identifies it. The keys must match those readEntry looks up.
void addKnown(QList<Line> &lines, int number, const CGradientLibraryFile::Entry &entry)
{
    const QString group = QString::number(number) + QLatin1Char('/');
    const auto put = [&](const char *key, const QVariant &value) {
        addLine(lines, group + QLatin1String(key), value);
    };
    const auto real = [](double v) { return QVariant(numberText(v)); };
    const QGradient &gradient = entry.gradient;
    put("name", entry.id);
    put("type", QString::number(int(gradient.type())));
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        // The cast depends on the type just tested: the subclasses add accessors but no data, so a
        // plain QGradient holding this type can be read through them.
        const auto &g = static_cast<const QLinearGradient &>(gradient);
        put("startX", real(g.start().x()));
        put("startY", real(g.start().y()));
        put("endX", real(g.finalStop().x()));
        put("endY", real(g.finalStop().y()));
        break;
    }
    case QGradient::RadialGradient: {
        const auto &g = static_cast<const QRadialGradient &>(gradient);
        put("centralX", real(g.center().x()));
        put("centralY", real(g.center().y()));
        put("focalX", real(g.focalPoint().x()));
        put("focalY", real(g.focalPoint().y()));
        put("radius", real(g.radius()));
        break;
    }
    case QGradient::ConicalGradient: {
        const auto &g = static_cast<const QConicalGradient &>(gradient);
        put("centralX", real(g.center().x()));
        put("centralY", real(g.center().y()));
        // The key is spelled this way in readEntry too; changing one side alone would make the
        // angle read as 0.
        put("angel", real(g.angle()));
        break;
    }
    default:
        break;
    }
    put("spread", QString::number(int(gradient.spread())));
    put("coordinateMode", QString::number(int(gradient.coordinateMode())));
    put("interpolationMode", QString::number(int(gradient.interpolationMode())));
    // The stops come from the entry and not from the gradient, because the entry's list can hold
    // stops the gradient dropped. Numbering starts at 1: the first stop of group 2 has the keys
    // "2/1/stopReal" and "2/1/stopColor".
    for (int n = 0; n < entry.stops.size(); ++n) {
        const QString stop = group + QString::number(n + 1) + QLatin1Char('/');
        addLine(lines, stop + QLatin1String("stopReal"), real(entry.stops.at(n).first));
        // The colour is one unsigned decimal with alpha in the top byte, so opaque red
        // (0xFFFF0000) is 4294901760. Without the conversion to uint the digits could carry a
        // minus sign, which toUInt in readEntry would not accept.
        addLine(lines, stop + QLatin1String("stopColor"),
                QString::number(uint(entry.stops.at(n).second.rgba())));
    }
}

// ---- sections of the raw file -------------------------------------------

// A section header's name as QSettings reads it (only what a hand could
// write: percent escapes), so that what counts as the library here is what
// QSettings reads as the library.
QString sectionName(const QByteArray &line)
{
    // Expects a line that isHeader accepted, so there is a bracket to find. When the closing one
    // is missing, the rest of the line is the name, and trimming removes its line end.
    const int open = line.indexOf('[');
    int close = line.indexOf(']', open + 1);
    if (close == -1)
        close = line.size();
    const QByteArray name = line.mid(open + 1, close - open - 1).trimmed();
    QString decoded;
    const int n = name.size();
    for (int i = 0; i < n; ++i) {
        const char c = name.at(i);
        if (c == '%') {
            bool ok = false;
            // The escape takes six characters, from i to i + 5, so all of them must lie inside the
            // name. Skipping five leaves the sixth step to the loop.
            if (i + 5 < n && name.at(i + 1) == 'U') {
                const uint u = name.mid(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    decoded += QChar(u);
                    i += 5;
                    continue;
                }
            } else if (i + 2 < n) {
                // For example, "Grad%4Dodel" decodes to "GradModel". An escape that is cut short
                // or holds other characters falls through, and its percent sign is kept as it
                // stands.
                const uint b = name.mid(i + 1, 2).toUInt(&ok, 16);
                if (ok) {
                    decoded += QChar(b);
                    i += 2;
                    continue;
                }
            }
        }
        // The cast to uchar maps bytes from 0x80 up to the Latin-1 range, whether or not char is
        // signed.
        decoded += QChar(uchar(c));
    }
    return decoded;
}

bool isHeader(const QByteArray &line)
{
    // The first character that is no blank decides, so an indented "[a]" is a header, while an
    // empty line is not, as its line feed ends the search.
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        return c == '[';
    }
    return false;
}

// Splits the file at its section headers; the library's sections become
// one empty placeholder where the first of them stood. Returns their text.
QByteArray splitSections(const QByteArray &bytes, QList<QByteArray> *chunks, bool *found)
{
    QByteArray library;
    QByteArray current;
    bool currentIsLibrary = false;
    bool continued = false;
    *found = false;
    // Closes the section collected so far. Empty text is not appended, which keeps an empty chunk
    // free to mean the library's place; serialise relies on that. The added line end stops a later
    // library section from being glued to the last line of this one.
    const auto finish = [&]() {
        if (currentIsLibrary) {
            library += current;
            if (!library.endsWith('\n'))
                library += '\n';
        } else if (!current.isEmpty()) {
            chunks->append(current);
        }
        current.clear();
    };
    int pos = 0;
    while (pos < bytes.size()) {
        // The line end stays part of the line, so the foreign chunks hold their bytes unchanged.
        int end = bytes.indexOf('\n', pos);
        end = end == -1 ? bytes.size() : end + 1;
        const QByteArray line = bytes.mid(pos, end - pos);
        pos = end;
        // A line that continues a value may start with a bracket without being a header. At a real
        // one, finish runs before the placeholder is added, so the preceding section lands ahead
        // of it: sections A, library, B, library give the chunks A, empty, B.
        if (!continued && isHeader(line)) {
            finish();
            currentIsLibrary = sectionName(line) == QLatin1String(kSection);
            if (currentIsLibrary && !*found) {
                *found = true;
                chunks->append(QByteArray());
            }
        }
        // Trimming removes the line end, including a carriage return, so that a trailing backslash
        // is really the last character.
        const QByteArray body = line.trimmed();
        // a value ending in a backslash goes on on the next line
        continued = body.endsWith('\\') && !body.startsWith(';') && !body.startsWith('#');
        current += line;
    }
    // The last section has no header after it to close it.
    finish();
    return library;
}

// Accepts ASCII digits alone and converts nothing, so a number too long for an int still counts.
bool isNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// numeric order for digit strings of any length
bool numberLess(const QString &a, const QString &b)
{
    // Leading zeros are skipped, but one digit is left, so "000" compares as 0. After that the
    // longer number is the larger, and equal lengths can be compared as text. "01" and "1" have
    // the same value, and plain text order then puts "01" first, which gives the sort a definite
    // order.
    int ia = 0;
    int ib = 0;
    while (ia < a.size() - 1 && a.at(ia) == QLatin1Char('0'))
        ++ia;
    while (ib < b.size() - 1 && b.at(ib) == QLatin1Char('0'))
        ++ib;
    const int la = a.size() - ia;
    const int lb = b.size() - ib;
    if (la != lb)
        return la < lb;
    const int c = QStringView(a).mid(ia, la).compare(QStringView(b).mid(ib, lb));
    return c != 0 ? c < 0 : a < b;
}

using Group = QMap<QString, QVariant>;

// Takes the keys of one entry without its number, such as "type" or "1/stopReal". Returns false
// for a type it does not know, with the raw keys and values in the entry instead of a gradient.
// The id is left to the caller.
bool readEntry(const Group &group, CGradientLibraryFile::Entry *entry)
{
    const auto number = [&group](const char *key) {
        const qreal value = group.value(QLatin1String(key)).toDouble();
        // "nan" and "inf" read as numbers, but no painter or style sheet
        // can use them: such a value counts as missing
        return qIsFinite(value) ? value : 0.0;
    };
    const auto point = [&number](const char *x, const char *y) {
        return QPointF(number(x), number(y));
    };
    // A missing type reads as 0, which is LinearGradient, so such a group is loaded as a linear
    // gradient with 0 for each missing coordinate.
    const int type = group.value(QStringLiteral("type")).toInt();
    switch (type) {
    case QGradient::LinearGradient: {
        QLinearGradient g;
        g.setStart(point("startX", "startY"));
        g.setFinalStop(point("endX", "endY"));
        entry->gradient = g;
        break;
    }
    case QGradient::RadialGradient: {
        QRadialGradient g;
        g.setCenter(point("centralX", "centralY"));
        g.setFocalPoint(point("focalX", "focalY"));
        g.setRadius(number("radius"));
        entry->gradient = g;
        break;
    }
    case QGradient::ConicalGradient: {
        QConicalGradient g;
        g.setCenter(point("centralX", "centralY"));
        g.setAngle(number("angel"));
        entry->gradient = g;
        break;
    }
    default:
        // The raw pairs let serialise write the entry back under a new number without
        // understanding it.
        for (auto it = group.cbegin(); it != group.cend(); ++it)
            entry->keys.append(qMakePair(it.key(), it.value()));
        return false;
    }
    // These settings must follow the switch, because assigning g replaces the whole gradient,
    // spread and modes included.
    QGradient &gradient = entry->gradient;
    gradient.setSpread(enumValue(group.value(QStringLiteral("spread")), QGradient::RepeatSpread));
    gradient.setCoordinateMode(
        enumValue(group.value(QStringLiteral("coordinateMode")), QGradient::ObjectMode));
    gradient.setInterpolationMode(enumValue(group.value(QStringLiteral("interpolationMode")),
                                            QGradient::ComponentInterpolation));

    // every numeric subgroup is a stop, in numeric order, wherever the
    // numbering starts and whatever gaps it has
    QStringList stopGroups;
    QString last;
    for (auto it = group.cbegin(); it != group.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash == -1)
            continue;
        const QString name = it.key().left(slash);
        if (name != last && isNumber(name))
            stopGroups.append(name);
        last = name;
    }
    stopGroups.removeDuplicates();
    std::sort(stopGroups.begin(), stopGroups.end(), numberLess);
    for (const QString &name : qAsConst(stopGroups)) {
        const qreal position = group.value(name + QLatin1String("/stopReal")).toReal();
        // QGradient keeps a "nan" position, which no widget can place
        if (qIsNaN(position))
            continue;
        // The colour is read unsigned to cover alpha values from 128 up, and fromRgba keeps the
        // alpha that QColor's own QRgb constructor would ignore.
        const QRgb rgba = group.value(name + QLatin1String("/stopColor")).toUInt();
        entry->stops.append(QGradientStop(position, QColor::fromRgba(rgba)));
    }
    // QGradient refuses positions outside 0 to 1. The entry's list still has them, so saving an
    // untouched gradient does not lose them.
    gradient.setStops(entry->stops);
    return true;
}

} // namespace

// The path is made absolute once, so a later change of the working directory does not lead load
// and save to different files.
CGradientLibraryFile::CGradientLibraryFile(const QString &path)
    : m_path(QDir::cleanPath(QDir::current().absoluteFilePath(path)))
{
}

// Splits off the library's sections, lets QSettings decode them, gathers the keys by entry number
// and turns each group into a gradient or an unknown entry. Foreign sections stay in chunks as raw
// bytes, which is how they survive a save.
CGradientLibraryFile::Content CGradientLibraryFile::parse(const QByteArray &bytes)
{
    Content content;
    const QByteArray library = splitSections(bytes, &content.chunks, &content.hasLibrarySection);
    if (library.isEmpty())
        return content;

    // QSettings reads only files: a private copy of the library's sections
    QTemporaryFile copy;
    if (!copy.open() || copy.write(library) != library.size() || !copy.flush())
        return content;
    // Closing does not delete the file; it exists until copy goes out of scope, so QSettings can
    // open it by name.
    copy.close();

    QMap<QString, Group> groups;
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // escapeString writes UTF-8, but Qt 5 reads INI files as Latin-1 unless told otherwise.
        settings.setIniCodec("UTF-8");
#endif
        settings.beginGroup(QLatin1String(kSection));
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            const int slash = key.indexOf(QLatin1Char('/'));
            if (slash == -1)
                continue; // a loose key is no gradient
            // "a//b" or "a/" is listed as written but read as "a/b" or "a",
            // so its value is another key's or none: no part of an entry
            if (key.contains(QLatin1String("//")) || key.endsWith(QLatin1Char('/')) || !settings.contains(key))
                continue;
            // The cut is at the first slash: "3/1/stopReal" goes into group "3" as "1/stopReal".
            groups[key.left(slash)].insert(key.mid(slash + 1), settings.value(key));
        }
    }

    // ids as a load into a manager gives them, in the settings' group order
    QtGradientManager ids;
    // The map is in text order, so "10" comes before "2"; that order decides which of two entries
    // with the same name is added first.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        Entry entry;
        if (!readEntry(it.value(), &entry)) {
            content.unknown.append(entry);
            continue;
        }
        // Inserting into the map replaces an existing key, so the id returned by the manager is
        // used and not the raw name. The empty gradient is enough, as this manager serves to hand
        // out ids and is then dropped.
        entry.id = ids.addGradient(it.value().value(QStringLiteral("name")).toString(),
                                   QGradient());
        content.gradients.insert(entry.id, entry);
    }
    return content;
}

// Numbers the entries afresh from 1, known gradients first in id order, then the unknown ones: two
// gradients and one unknown entry become groups 1, 2 and 3.
QByteArray CGradientLibraryFile::serialise(const Content &content)
{
    QList<Line> lines;
    int number = 1;
    for (const Entry &entry : content.gradients)
        addKnown(lines, number++, entry);
    for (const Entry &entry : content.unknown) {
        const QString group = QString::number(number++) + QLatin1Char('/');
        for (const auto &key : entry.keys)
            addLine(lines, group + key.first, key.second);
    }
    // The keys are compared as text, so group 10 is written between groups 1 and 2.
    std::sort(lines.begin(), lines.end(),
              [](const Line &a, const Line &b) { return a.first < b.first; });
    // With no entries there is no header either; append skips the empty text and the section
    // disappears from the file.
    QByteArray library;
    if (!lines.isEmpty()) {
        library = QByteArray("[") + kSection + "]\n";
        for (const Line &line : qAsConst(lines))
            library += line.second;
    }

    // QSettings puts an empty line between sections
    QByteArray out;
    bool lastWasLibrary = false;
    // Joins pieces without altering them. A piece lacking a final line end gets one, and the empty
    // line is added just before and after the library, so neighbouring foreign sections keep their
    // own spacing.
    const auto append = [&out, &lastWasLibrary](const QByteArray &piece, bool isLibrary) {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty()) {
            if (!out.endsWith('\n'))
                out += '\n';
            if ((isLibrary || lastWasLibrary) && !out.endsWith("\n\n"))
                out += '\n';
        }
        out += piece;
        lastWasLibrary = isLibrary;
    };
    bool placed = false;
    for (const QByteArray &chunk : content.chunks) {
        // The first empty chunk is the placeholder left by splitSections, so the library returns
        // to where it stood. A file that had no library gets it at the end, after the loop.
        if (chunk.isEmpty() && !placed) {
            append(library, true);
            placed = true;
        } else {
            append(chunk, false);
        }
    }
    if (!placed)
        append(library, true);
    return out;
}

// Both changed and merge use this to decide what counts as edited. Stops held in an entry's list
// but refused by QGradient play no part in it.
bool CGradientLibraryFile::sameGradient(const QGradient &a, const QGradient &b)
{
    return a == b && a.coordinateMode() == b.coordinateMode()
           && a.interpolationMode() == b.interpolationMode();
}

// A three-way merge: base is what this side last knew, mine what it holds now, theirs what the
// file holds. Removals are not recorded but inferred: an id in base and missing from mine was
// removed here. The first loop settles the ids in mine, the second those found in theirs.
CGradientLibraryFile::Content CGradientLibraryFile::merge(const QMap<QString, Entry> &base,
                                                          const QMap<QString, QGradient> &mine,
                                                          const Content &theirs)
{
    Content result;
    result.unknown = theirs.unknown;
    result.chunks = theirs.chunks;
    result.hasLibrarySection = theirs.hasLibrarySection;

    for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
        const auto b = base.constFind(it.key());
        const bool untouched = b != base.constEnd() && sameGradient(b->gradient, it.value());
        if (untouched) {
            // the other writer's version, changed or not; gone if it removed it
            const auto t = theirs.gradients.constFind(it.key());
            if (t != theirs.gradients.constEnd())
                result.gradients.insert(it.key(), *t);
            continue;
        }
        // Edited or added here: this side's version wins, even if the file's version changed as
        // well.
        Entry entry;
        entry.id = it.key();
        entry.gradient = it.value();
        entry.stops = it.value().stops();
        result.gradients.insert(it.key(), entry);
    }

    for (auto t = theirs.gradients.cbegin(); t != theirs.gradients.cend(); ++t) {
        const auto b = base.constFind(t.key());
        const bool known = b != base.constEnd();
        // An id that base knows was settled by the first loop, so there is nothing left to do for
        // it here.
        if (mine.contains(t.key())) {
            // added on both sides under one name: keep both
            if (!known && !sameGradient(t->gradient, mine.value(t.key()))) {
                // Ours keeps the plain name and theirs gets a number: "Sky" becomes "Sky1", or
                // "Sky2" if that is taken. All three maps are searched, because a name from theirs
                // that the loop has yet to reach is not in result and would collide later.
                QString id;
                int n = 1;
                do
                    id = t.key() + QString::number(n++);
                while (result.gradients.contains(id) || mine.contains(id)
                       || theirs.gradients.contains(id));
                Entry entry = *t;
                entry.id = id;
                result.gradients.insert(id, entry);
            }
            continue;
        }
        // added by them, or changed by them while we removed it: nothing is lost
        if (!known || !sameGradient(t->gradient, b->gradient))
            result.gradients.insert(t.key(), *t);
    }
    return result;
}

CGradientLibraryFile::Content CGradientLibraryFile::parseShared(const QByteArray &bytes)
{
    // every dialog reads the same file, and parsing goes through QSettings
    // and a temporary file: the last bytes read and what they gave are kept
    static QMutex mutex;
    static QByteArray lastBytes;
    static Content lastContent;
    static bool valid = false;
    {
        // The lock is not held while parse runs, so two threads may parse at once and the last to
        // finish leaves its result. The flag is needed because lastBytes starts out empty and
        // would otherwise match an empty file before anything was stored.
        QMutexLocker lock(&mutex);
        if (valid && lastBytes == bytes)
            return lastContent;
    }
    const Content content = parse(bytes);
    QMutexLocker lock(&mutex);
    lastBytes = bytes;
    lastContent = content;
    valid = true;
    return content;
}

// A missing file counts as readable and gives an empty library, so a later save can create it. The
// error pointer may be null here.
bool CGradientLibraryFile::load(QString *error)
{
    QByteArray bytes;
    QString reason;
    const CSafeFile::ReadStatus status = CSafeFile::read(m_path, &bytes, &reason);
    m_readable = status != CSafeFile::Failed;
    m_readError = reason;
    m_bytes = bytes;
    // m_disk keeps the whole content, foreign sections included, for rewriting the file; m_base
    // holds just the gradients, as the reference for changed and merge.
    m_disk = status == CSafeFile::Read ? parseShared(bytes) : Content();
    m_base = m_disk.gradients;
    if (!m_readable && error)
        *error = reason;
    return m_readable;
}

QMap<QString, QGradient> CGradientLibraryFile::gradients() const
{
    QMap<QString, QGradient> result;
    for (auto it = m_base.cbegin(); it != m_base.cend(); ++it)
        result.insert(it.key(), it->gradient);
    return result;
}

bool CGradientLibraryFile::changed(const QMap<QString, QGradient> &gradients) const
{
    // With equal sizes, finding each id in m_base proves that both sets are the same, so no second
    // loop has to look for removed ones.
    if (gradients.size() != m_base.size())
        return true;
    for (auto it = gradients.cbegin(); it != gradients.cend(); ++it) {
        const auto b = m_base.constFind(it.key());
        if (b == m_base.constEnd() || !sameGradient(b->gradient, it.value()))
            return true;
    }
    return false;
}

// Needs a valid error pointer, unlike load. When nothing changed here it returns true without
// touching the file, so another writer's changes are not picked up then.
bool CGradientLibraryFile::save(const QMap<QString, QGradient> &gradients, QString *error)
{
    if (!changed(gradients))
        return true;
    if (!m_readable) {
        // it was not read, so writing it would replace what we never saw
        *error = m_readError;
        return false;
    }

    // a second writer in this or another process waits for the first
    QLockFile lock(m_path + QLatin1String(".lock"));
    lock.setStaleLockTime(10000);
    lock.tryLock(2000);

    // What was last read or written stands in for the file's content when its bytes are the same
    // or the file is gone; parsing again is needed only when the bytes differ.
    Content theirs = m_disk;
    QByteArray now;
    QString reason;
    switch (CSafeFile::read(m_path, &now, &reason)) {
    case CSafeFile::Failed:
        *error = reason;
        return false;
    case CSafeFile::Read:
        if (now != m_bytes)
            theirs = parse(now);
        break;
    case CSafeFile::Missing:
        break; // removed meanwhile: what we read is all we know
    }

    const Content merged = merge(m_base, gradients, theirs);
    const QByteArray bytes = serialise(merged);
    if (!CSafeFile::write(m_path, bytes, error, true))
        return false;

    // The members change only after a successful write, so after a failure the next save still
    // merges against the old base.
    m_bytes = bytes;
    m_disk = merged;
    // what this side holds now is the base of a later save
    m_base.clear();
    // The base is filled from gradients and not from merged, which may hold entries this side has
    // not seen. If another writer added "Sea" and it went into the base, the next save would find
    // it missing from gradients and treat it as removed here; left out, it counts as their
    // addition and is kept.
    for (auto it = gradients.cbegin(); it != gradients.cend(); ++it) {
        Entry entry;
        entry.id = it.key();
        entry.gradient = it.value();
        entry.stops = it.value().stops();
        m_base.insert(it.key(), entry);
    }
    return true;
}

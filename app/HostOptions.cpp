// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "HostOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// One row of typeTable, which serves --type, --class, --list-types and the guess from the text.
// The lookups below scan it from the top and stop at the first match, so codes and class names
// should stay unique.
struct TypeEntry
{
    int code;
    const char* constant;
    // Null for a code that stands for no single class (85 and 86); code that reads it has to test
    // for that first.
    const char* className;
};

// the drawing model's widget object types
const TypeEntry typeTable[] = {
    { 72, "OBJTYPE_LINEEDIT", "QLineEdit" },
    { 73, "OBJTYPE_PUSHBTN", "QPushButton" },
    { 74, "OBJTYPE_COMBOX", "QComboBox" },
    { 75, "OBJTYPE_CHKBOX", "QCheckBox" },
    { 76, "OBJTYPE_RADIOBTN", "QRadioButton" },
    { 77, "OBJTYPE_LABEL", "QLabel" },
    { 78, "OBJTYPE_LISTWIDGET", "QListWidget" },
    { 79, "OBJTYPE_SLIDER", "QSlider" },
    { 80, "OBJTYPE_SCROLLBAR", "QScrollBar" },
    { 81, "OBJTYPE_DIALBOX", "QDialogButtonBox" },
    { 82, "OBJTYPE_SPINBOX", "QSpinBox" },
    { 83, "OBJTYPE_DATEEDIT", "QDateEdit" },
    { 84, "OBJTYPE_TIMEEDIT", "QTimeEdit" },
    { 85, "OBJTYPE_CUSTOMOBJ", nullptr },
    { 86, "OBJTYPE_CUSTOMOBJ", nullptr },
    { 87, "OBJTYPE_TREEWIDGET", "QTreeWidget" },
    { 88, "OBJTYPE_TABLEWIDGET", "QTableWidget" },
    { 89, "OBJTYPE_TEXTEDIT", "QTextEdit" },
};

} // namespace

// Works in stages: syntax first, then the actions that end the parse early, then the editing
// options. Fields are filled along the way, so after a false return some may already be set and
// the object should not be used. When no early action is given, action keeps its initial value,
// Edit.
bool HostOptions::parse(const QStringList& arguments, QString* error)
{
    // The third argument makes an option take a value; options without it are plain switches. The
    // descriptions stay empty because usage() holds the help text.
    const QCommandLineOption typeOption(QStringLiteral("type"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption classOption(QStringLiteral("class"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption dataRootOption(QStringLiteral("data-root"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QString(), QStringLiteral("PNG"));
    const QCommandLineOption listOption(QStringLiteral("list-types"));
    const QCommandLineOption checkOption(QStringLiteral("check"));
    const QCommandLineOption helpOption(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption versionOption(QStringLiteral("version"));

    QCommandLineParser parser;
    parser.addOptions({ typeOption, classOption, dataRootOption, screenshotOption, listOption, checkOption,
                        helpOption, versionOption });
    // the program name is not part of the arguments given here
    if (!parser.parse(QStringList(QStringLiteral("styledesk")) + arguments)) {
        *error = parser.errorText();
        return false;
    }

    // The first of help, version, list and check that is set wins, and what follows is not
    // validated: "--help --type x" shows the help instead of complaining about x.
    if (parser.isSet(helpOption)) {
        action = ShowHelp;
        return true;
    }
    if (parser.isSet(versionOption)) {
        action = ShowVersion;
        return true;
    }
    if (parser.isSet(listOption)) {
        action = ListTypes;
        return true;
    }
    if (parser.isSet(checkOption)) {
        // A lone "-" counts as a positional argument for QCommandLineParser, so it arrives here as
        // a file name.
        checkFiles = parser.positionalArguments();
        if (checkFiles.isEmpty()) {
            *error = QStringLiteral("--check needs at least one FILE (- for standard input)");
            return false;
        }
        if (parser.isSet(screenshotOption)) {
            *error = QStringLiteral("--check and --screenshot cannot be used together");
            return false;
        }
        action = Check;
        return true;
    }

    const auto value = [&](const QCommandLineOption& option, QString* target) {
        *target = parser.value(option);
        // "--screenshot=" is set but empty. Since an empty field means "not given" to the caller,
        // letting it through would silently drop the option.
        if (target->isEmpty()) {
            *error = QStringLiteral("option --%1 needs a non-empty value").arg(option.names().constFirst());
            return false;
        }
        return true;
    };

    // Tested before either value is looked at, so the conflict is what gets reported even if one
    // of the values is wrong too.
    if (parser.isSet(typeOption) && parser.isSet(classOption)) {
        *error = QStringLiteral("--type and --class cannot be used together");
        return false;
    }
    if (parser.isSet(typeOption)) {
        QString text;
        if (!value(typeOption, &text))
            return false;
        bool ok = false;
        // Base 10 is fixed: "0x48" is refused, not read as 72. The flag is needed because toInt()
        // also returns 0 for text that is no number.
        const int code = text.toInt(&ok, 10);
        if (!ok) {
            *error = QStringLiteral("--type needs a number, not \"%1\"").arg(text);
            return false;
        }
        if (!isKnownType(code)) {
            *error = QStringLiteral("unknown object type %1 (see --list-types)").arg(code);
            return false;
        }
        type = code;
    }
    if (parser.isSet(classOption)) {
        QString name;
        if (!value(classOption, &name))
            return false;
        // The match is exact and case-sensitive: "QPushButton" gives 73, "qpushbutton" gives -1
        // and so the error below.
        const int code = typeForClass(name);
        if (code < 0) {
            *error = QStringLiteral("unknown class \"%1\" (see --list-types)").arg(name);
            return false;
        }
        type = code;
    }
    if (parser.isSet(dataRootOption) && !value(dataRootOption, &dataRoot))
        return false;
    if (parser.isSet(screenshotOption) && !value(screenshotOption, &screenshot))
        return false;

    // No file at all is allowed; file then stays empty and the session sends its saves to standard
    // output.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        *error = QStringLiteral("only one style sheet file can be edited at a time");
        return false;
    }
    if (!files.isEmpty())
        file = files.constFirst();
    return true;
}

// Written by hand, so it has to be changed along with the options in parse() and, for the range 72
// to 89, with typeTable.
QString HostOptions::usage()
{
    return QStringLiteral(
        "Usage: styledesk [--type CODE | --class NAME] [--data-root DIR] [--screenshot PNG] [FILE.qss]\n"
        "   or: styledesk --check FILE...\n"
        "\n"
        "Edits the Qt style sheet in FILE with the style editor dialog. Every save\n"
        "(the save button or Ctrl+S) writes the text, flattened to one line, back to\n"
        "FILE; without FILE the saved text goes to standard output, one line per save.\n"
        "A FILE that does not exist yet starts empty.\n"
        "\n"
        "Options:\n"
        "  --type CODE        object-type code of the styled widget (72 to 89)\n"
        "  --class NAME       Qt class of the styled widget, e.g. QPushButton\n"
        "                     (without either: the class of the text's first selector)\n"
        "  --data-root DIR    use DIR/data/model for the word list and the gradient\n"
        "                     library (default: a per-user copy of the shipped files)\n"
        "  --screenshot PNG   show the dialog, save a picture of it to PNG and exit;\n"
        "                     without a display this runs on the offscreen platform\n"
        "  --check FILE...    check the style sheets and print each mistake as\n"
        "                     FILE:LINE:COL: error|warning: MESSAGE (- reads standard\n"
        "                     input); exit 0 without errors, 1 with, 2 if unreadable\n"
        "  --list-types       list the object-type codes and their classes\n"
        "  -h, --help         show this help\n"
        "  --version          show the program's version\n");
}

// STYLEDESK_VERSION must be a string literal, since it is joined to its neighbours at compile
// time.
QString HostOptions::versionText()
{
    // the Qt the program runs on, which may be newer than the one it was built with
    return QStringLiteral("styledesk " STYLEDESK_VERSION "\nQt %1\n").arg(QLatin1String(qVersion()));
}

QString HostOptions::typeList()
{
    QString text;
    for (const TypeEntry& entry : typeTable) {
        // A width of -20 pads on the right to line up the last column: OBJTYPE_LABEL has 13
        // characters and gets 7 spaces. The longest name, OBJTYPE_TABLEWIDGET, has 19 and still
        // fits.
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(entry.code)
                    .arg(QString::fromLatin1(entry.constant), -20)
                    .arg(entry.className ? QString::fromLatin1(entry.className)
                                         : QStringLiteral("(no class: samples of the classes the text names)"));
    }
    return text;
}

// Also true for the codes without a class, so a known code may still give an empty classForType().
bool HostOptions::isKnownType(int code)
{
    for (const TypeEntry& entry : typeTable)
        if (entry.code == code)
            return true;
    return false;
}

int HostOptions::typeForClass(const QString& className)
{
    for (const TypeEntry& entry : typeTable)
        if (entry.className && className == QLatin1String(entry.className))
            return entry.code;
    // No row has a negative code, so -1 cannot be mistaken for a match.
    return -1;
}

QString HostOptions::classForType(int code)
{
    for (const TypeEntry& entry : typeTable)
        if (entry.code == code && entry.className)
            return QString::fromLatin1(entry.className);
    return QString();
}

int HostOptions::guessType(const QString& style)
{
    // The match is lazy so that two comments do not swallow the rule between them, and the dot
    // must match line breaks for comments of several lines.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression firstName(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)"));
    QString text = style;
    text.remove(comment);
    const QRegularExpressionMatch match = firstName.match(text);
    if (match.hasMatch()) {
        const int code = typeForClass(match.captured(1));
        if (code >= 0)
            return code;
    }
    return CustomObjectType;
}

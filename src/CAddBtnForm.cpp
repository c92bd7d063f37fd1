// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CAddBtnForm.h"
#include "ui_CAddBtnForm.h"

#include "CDeclarationInserter.h"
#include "CGradientLibraryFile.h"
#include "CQssValueReader.h"
#include "CQssTextEdit.h"
#include "qtgradientmanager.h"
#include "qtgradientutils.h"
#include "qtgradientviewdialogn.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QFontDialog>
#include <QGradient>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

namespace {

// The position in this array is the colour's number: initTool fills the colour and gradient menus
// in this order, and filterRows names colours by index, 1 being "background-color". Inserting or
// moving an entry shifts those numbers, so the lists in filterRows and the labels in initTool must
// change with it.
const char *const kColorProperties[] = {
    "color",
    "background-color",
    "alternate-background-color",
    "border-color",
    "border-top-color",
    "border-right-color",
    "border-bottom-color",
    "border-left-color",
    "gridline-color",
    "selection-color",
    "selection-background-color",
};

// States are looked up by name through stateIndex, and the state menu is built from this same
// array, so an entry may be added anywhere without renumbering the rows. The spelling is also what
// ends up in the style sheet after the colon.
const char *const kStates[] = {
    "active", "adjoins-item", "alternate", "bottom", "checked", "closable",
    "closed", "default", "disabled", "editable", "edit-focus", "enabled",
    "exclusive", "first", "flat", "floatable", "focus", "has-children",
    "has-siblings", "horizontal", "hover", "indeterminate", "last", "left",
    "maximized", "middle", "minimized", "movable", "no-frame", "non-exclusive",
    "off", "on", "only-one", "open", "next-selected", "pressed",
    "previous-selected", "read-only", "right", "selected", "top", "unchecked",
    "vertical", "window",
};

// One rule of the menu filter: which colours and states are offered when the widget type contains
// one of the class names.
struct FilterRow
{
    // Matched as substrings of the reported type, so "QMenu" also matches "QMenuBar".
    QStringList classes;
    // Indexes into kColorProperties, which are also positions in the colour and gradient menus.
    QList<int> colors;
    // Takes the first colour out of the gradient menu only. The rows that set it start with index
    // 0, so "color" can be picked as a plain colour but not as a gradient.
    bool dropFirst;
    // Names that must be spelled as in kStates; an unknown one becomes -1 and shows nothing.
    QStringList states;
};

// The table is built on the first call and shared afterwards, so callers may keep the reference.
// Row order matters where a type matches more than one row, because the last match decides about
// the gradient list.
const QList<FilterRow> &filterRows()
{
    static const QList<int> plain = {0, 1, 3, 4, 5, 6, 7};
    // The plain set plus 9 and 10, the two selection colours, for widgets with selectable text.
    static const QList<int> selection = {0, 1, 3, 4, 5, 6, 7, 9, 10};
    static const QList<FilterRow> rows = {
        {{"QPushButton", "QCommandLinkButton"}, plain, false,
         {"active", "checked", "default", "disabled", "enabled", "flat", "focus", "hover",
          "pressed"}},
        {{"QToolButton"}, plain, false,
         {"active", "checked", "disabled", "enabled", "focus", "hover", "pressed"}},
        {{"QRadioButton", "QCheckBox"}, plain, false,
         {"active", "checked", "disabled", "enabled", "focus", "hover", "indeterminate", "off",
          "pressed", "unchecked"}},
        {{"QComboBox"}, selection, true,
         {"active", "adjoins-item", "checked", "disabled", "editable", "edit-focus", "enabled",
          "focus", "hover", "on", "pressed", "read-only"}},
        {{"QToolBox"}, plain, false,
         {"active", "disabled", "enabled", "first", "focus", "hover", "last", "next-selected",
          "pressed", "previous-selected", "selected"}},
        {{"QLabel", "QFrame", "QWidget"}, plain, true,
         {"active", "disabled", "enabled", "focus", "hover"}},
        {{"QLineEdit"}, selection, true,
         {"active", "disabled", "editable", "edit-focus", "enabled", "focus", "hover",
          "no-frame", "read-only"}},
        {{"QSpinBox", "QDoubleSpinBox", "QDateEdit", "QTimeEdit", "QDateTimeEdit"}, selection, true,
         {"active", "adjoins-item", "disabled", "editable", "edit-focus", "enabled", "focus",
          "hover", "no-frame", "on", "pressed", "read-only"}},
        {{"QProgressBar"}, {0, 3, 4, 5, 6, 7}, true, {}},
        {{"QScrollBar"}, {1}, false, {"horizontal", "vertical"}},
        {{"QSlider"}, {1}, false, {"horizontal", "vertical"}},
        {{"QListWidget"}, {0, 1, 2, 3, 4, 5, 6, 7}, true,
         {"active", "alternate", "checked", "disabled", "editable", "edit-focus", "enabled",
          "focus", "hover", "selected", "unchecked"}},
        {{"QTreeWidget"}, {0, 1, 2, 3, 4, 5, 6, 7}, true,
         {"active", "adjoins-item", "checked", "closed", "disabled", "editable", "edit-focus",
          "enabled", "focus", "has-siblings", "has-children", "hover", "open", "selected",
          "unchecked"}},
        {{"QTableWidget"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true,
         {"active", "checked", "disabled", "editable", "edit-focus", "enabled", "focus", "hover",
          "selected", "unchecked"}},
        {{"QHeaderView"}, plain, false,
         {"active", "checked", "disabled", "enabled", "first", "last", "hover", "unchecked",
          "next-selected", "pressed", "previous-selected", "horizontal", "vertical"}},
        {{"QTextEdit", "QPlainTextEdit"}, selection, true,
         {"active", "disabled", "editable", "edit-focus", "enabled", "focus", "hover"}},
        {{"QTabBar"}, plain, false,
         {"active", "disabled", "enabled", "first", "focus", "last", "hover", "next-selected",
          "pressed", "previous-selected", "selected"}},
        {{"QTabWidget"}, plain, false, {"active", "disabled", "enabled", "focus", "hover"}},
        {{"QMenu"}, plain, true,
         {"active", "adjoins-item", "disabled", "default", "enabled", "hover", "pressed",
          "selected"}},
        {{"QMenuBar"}, plain, false,
         {"active", "disabled", "enabled", "hover", "pressed", "selected"}},
    };
    return rows;
}

// Returns the position in kStates, which equals the position in the state menu. The -1 for an
// unknown name is harmless to checkVisable, whose positions start at 0.
int stateIndex(const QString &name)
{
    for (int i = 0; i < int(sizeof(kStates) / sizeof(kStates[0])); ++i) {
        if (name == QLatin1String(kStates[i]))
            return i;
    }
    return -1;
}

// An unquoted url() ends at white space and cannot hold quotes, parentheses
// or backslashes; Qt would reject the whole style sheet.
QString urlValue(const QString &path, const QString &prefix = QStringLiteral("../../"))
{
    // One such character anywhere in the path is enough to switch to the quoted form. Only the
    // path is checked, so a prefix must not bring in special characters itself.
    static const QString special = QStringLiteral("\"'()\\");
    bool needsQuotes = false;
    for (const QChar ch : path) {
        if (ch.isSpace() || special.contains(ch)) {
            needsQuotes = true;
            break;
        }
    }
    // Both parts go to a single arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    if (!needsQuotes)
        return QStringLiteral("url(%1%2)").arg(prefix, path);
    QString escaped = path;
    // Backslashes have to be doubled before quotes are escaped; the other way round, the backslash
    // added in front of a quote would be doubled too and the quote would end the string early. A
    // path a"b becomes a\"b.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("url(\"%1%2\")").arg(prefix, escaped);
}

} // namespace

CAddBtnForm::CAddBtnForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AddBtnForm)
{
    // The form has to exist before initTool, which puts its layout on ui->m_toolWidget.
    ui->setupUi(this);
    initTool();

    // Owned as a child of this widget, so it is deleted in the QObject base destructor and is
    // still alive when the destructor body saves the library.
    m_manager = new QtGradientManager(this);
    // Must be set before analyGradSet, which loads through it and fills the manager. The path is
    // relative, so it depends on the working directory.
    m_library.reset(new CGradientLibraryFile(QStringLiteral("../../data/model/GradModel.ini")));
    analyGradSet(m_manager);
}

CAddBtnForm::~CAddBtnForm()
{
    // The last chance to save, while the manager and the library both still exist. It does nothing
    // if saveLibrary has already been called.
    saveLibrary();
    delete ui;
}

// Saves at most once in the life of the form. The result is false only for the call that tried and
// failed; later calls return true without trying again.
bool CAddBtnForm::saveLibrary()
{
    if (m_librarySaved)
        return true;
    // Set before the attempt, so that the destructor does not save a second time or show the same
    // warning again after a failure.
    m_librarySaved = true;
    QString error;
    if (saveGradSet(m_manager, &error))
        return true;
    // Emitted ahead of the message box, because exec blocks until the user closes it and directly
    // connected receivers should not wait for that.
    emit librarySaveFailed(error);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("StyleDesk"),
                    tr("渐变库保存失败: %1").arg(error), QMessageBox::Ok);
    box.exec();
    return false;
}

// The form works on this editor but does not own it. With null, insertQssEdit and insertState
// return without doing anything.
void CAddBtnForm::setTextEdit(QPlainTextEdit *edit)
{
    m_plainTextEdit = edit;
}

// Builds the tool strip: one action per kind of declaration, each with a menu except the font
// action, which opens its dialog directly. Menu entries carry the property, snippet or state as a
// captured string, so the slots never depend on the translated label.
void CAddBtnForm::initTool()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setMinimumWidth(470);
    QGridLayout *layout = new QGridLayout(ui->m_toolWidget);
    layout->addWidget(m_toolBar);
    layout->setContentsMargins(0, 0, 0, 0);

    m_addResourceAction = new QAction(tr("添加图片"), this);
    m_addBorderAction = new QAction(tr("添加边框"), this);
    m_addGradientAction = new QAction(tr("添加渐变"), this);
    m_addColorAction = new QAction(tr("添加颜色"), this);
    m_addFontAction = new QAction(tr("添加字体"), this);
    m_addState = new QAction(tr("添加状态"), this);

    QMenu *resourceMenu = new QMenu(this);
    // QT_TR_NOOP only marks the label for translation; tr does the lookup when the menu is built.
    // The second field is a bare property name, to which getFilePath appends the value.
    const struct { const char *text; const char *value; } resources[] = {
        {QT_TR_NOOP("背景图片"), "background-image"},
        {QT_TR_NOOP("边框图片"), "border-image"},
        {QT_TR_NOOP("图片"), "image"},
    };
    for (const auto &entry : resources) {
        const QString value = QLatin1String(entry.value);
        resourceMenu->addAction(tr(entry.text), this, [this, value]() { slot_addResource(value); });
    }

    QMenu *borderMenu = new QMenu(this);
    // These are whole declarations with their semicolon, since no dialog follows to supply a
    // value.
    const struct { const char *text; const char *value; } borders[] = {
        {QT_TR_NOOP("无边框"), "border: none;"},
        {QT_TR_NOOP("点状边框"), "border: 2px dotted;"},
        {QT_TR_NOOP("虚线边框"), "border: 2px dashed;"},
        {QT_TR_NOOP("实线边框"), "border: 2px solid;"},
        {QT_TR_NOOP("双线边框"), "border: 3px double;"},
        {QT_TR_NOOP("边框圆角"), "border-radius: 5px;"},
        {QT_TR_NOOP("左上边框圆角"), "border-top-left-radius: 5px;"},
        {QT_TR_NOOP("右上边框圆角"), "border-top-right-radius: 5px;"},
        {QT_TR_NOOP("左下边框圆角"), "border-bottom-left-radius: 5px;"},
        {QT_TR_NOOP("右下边框圆角"), "border-bottom-right-radius: 5px;"},
    };
    for (const auto &entry : borders) {
        const QString value = QLatin1String(entry.value);
        borderMenu->addAction(tr(entry.text), this, [this, value]() { slot_addBorder(value); });
    }

    QMenu *colorMenu = new QMenu(this);
    QMenu *gradientMenu = new QMenu(this);
    const char *const colorTexts[] = {
        QT_TR_NOOP("颜色"),
        QT_TR_NOOP("背景颜色"),
        QT_TR_NOOP("间隔背景颜色"),
        QT_TR_NOOP("边框颜色"),
        QT_TR_NOOP("上边框颜色"),
        QT_TR_NOOP("右边框颜色"),
        QT_TR_NOOP("下边框颜色"),
        QT_TR_NOOP("左边框颜色"),
        QT_TR_NOOP("网格颜色"),
        QT_TR_NOOP("选中颜色"),
        QT_TR_NOOP("选中背景颜色"),
    };
    // Both arrays hold pointers, so equal size in bytes means an equal number of entries. It
    // cannot notice a different order, which would put a label on the wrong property.
    static_assert(sizeof(colorTexts) == sizeof(kColorProperties), "one text per property");
    // Both menus get every property in the same order, so one index means the same colour in each.
    // Which entries show is decided later by checkVisable.
    for (int i = 0; i < int(sizeof(colorTexts) / sizeof(colorTexts[0])); ++i) {
        const QString value = QLatin1String(kColorProperties[i]);
        colorMenu->addAction(tr(colorTexts[i]), this, [this, value]() { slot_addColor(value); });
        gradientMenu->addAction(tr(colorTexts[i]), this,
                                [this, value]() { slot_addGradient(value); });
    }

    QMenu *stateMenu = new QMenu(this);
    for (const char *state : kStates) {
        const QString value = QLatin1String(state);
        // The label is translated, while the captured value stays the style sheet keyword.
        stateMenu->addAction(tr(state), this, [this, value]() { slot_addStates(value); });
    }

    m_addResourceAction->setMenu(resourceMenu);
    m_addBorderAction->setMenu(borderMenu);
    m_addGradientAction->setMenu(gradientMenu);
    m_addColorAction->setMenu(colorMenu);
    m_addState->setMenu(stateMenu);

    m_toolBar->addAction(m_addResourceAction);
    m_toolBar->addAction(m_addBorderAction);
    m_toolBar->addAction(m_addGradientAction);
    m_toolBar->addAction(m_addColorAction);
    m_toolBar->addAction(m_addFontAction);
    m_toolBar->addAction(m_addState);
    // reachable from the keyboard: Tab walks the strip, Space opens a tool
    for (QAction *action : m_toolBar->actions()) {
        if (QWidget *button = m_toolBar->widgetForAction(action))
            button->setFocusPolicy(Qt::TabFocus);
    }
    // Qt's own button for actions that do not fit the strip. It is found by its internal object
    // name, and the check covers a Qt that does not have it under that name.
    if (QWidget *more = m_toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setFocusPolicy(Qt::TabFocus);

    // Pressing the main part of a button triggers its action, and slot_popupMenu opens the menu
    // from there, so the whole button works and not just its arrow. The slot finds the action
    // through sender(), so it has to be called by signal.
    connect(m_addResourceAction, SIGNAL(triggered(bool)), this, SLOT(slot_popupMenu()));
    connect(m_addBorderAction, SIGNAL(triggered(bool)), this, SLOT(slot_popupMenu()));
    connect(m_addGradientAction, SIGNAL(triggered(bool)), this, SLOT(slot_popupMenu()));
    connect(m_addColorAction, SIGNAL(triggered(bool)), this, SLOT(slot_popupMenu()));
    connect(m_addState, SIGNAL(triggered(bool)), this, SLOT(slot_popupMenu()));
    connect(m_addFontAction, SIGNAL(triggered(bool)), this, SLOT(slot_addFont()));
}

void CAddBtnForm::slot_addResource(const QString &property)
{
    // A working copy that starts as the property name; getFilePath appends ":url(...);" to it. If
    // the dialog is cancelled the copy is dropped and the text stays untouched.
    QString text = property;
    if (getFilePath(text))
        insertQssEdit(text);
}

void CAddBtnForm::slot_addBorder(const QString &text)
{
    insertQssEdit(text);
}

void CAddBtnForm::slot_addGradient(const QString &property)
{
    QString text = property;
    if (getGradColor(text))
        insertQssEdit(text);
}

void CAddBtnForm::slot_addColor(const QString &property)
{
    QString text = property;
    if (getColor(text))
        insertQssEdit(text);
}

void CAddBtnForm::slot_addFont()
{
    // Starts empty, unlike the other slots, because getFont writes several complete declarations
    // with their own property names.
    QString text;
    if (getFont(text))
        insertQssEdit(text);
}

void CAddBtnForm::slot_addStates(const QString &name)
{
    QString state = name;
    insertState(state);
}

// Adapts the menus to the widget type and remembers it for insertQssEdit. A type that matches no
// row leaves all lists empty, which hides every colour, gradient and state entry.
void CAddBtnForm::slot_recvWidgetType(const QString &type)
{
    m_widgetType = type;
    SActionIndexList list;
    for (const FilterRow &row : filterRows()) {
        bool applies = false;
        for (const QString &cls : row.classes) {
            if (type.indexOf(cls) != -1) {
                applies = true;
                break;
            }
        }
        if (!applies)
            continue;
        // Matching rows add up, and duplicates do no harm because checkVisable only asks whether
        // an index is contained.
        list.colorList.append(row.colors);
        // Copied afresh from the full colour list at each match, so an earlier row's dropFirst is
        // forgotten. "QMenuBar" matches the QMenu row, which drops "color" from the gradients, and
        // then its own row, which brings it back.
        list.gradColorList = list.colorList;
        if (row.dropFirst && !list.gradColorList.isEmpty())
            list.gradColorList.removeFirst();
        for (const QString &state : row.states)
            list.stateList.append(stateIndex(state));
    }
    addBtnVisable(list);
}

void CAddBtnForm::slot_popupMenu()
{
    QAction *action = qobject_cast<QAction *>(sender());
    // sender() is null when the slot is called directly rather than through a signal.
    if (!action)
        return;
    if (QToolButton *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action)))
        button->showMenu();
}

void CAddBtnForm::addBtnVisable(const SActionIndexList &list)
{
    checkVisable(m_addGradientAction->menu()->actions(), list.gradColorList);
    checkVisable(m_addColorAction->menu()->actions(), list.colorList);
    checkVisable(m_addState->menu()->actions(), list.stateList);
}

// Relies on the menu positions being the array indexes: separators or extra entries in these menus
// would shift everything after them.
void CAddBtnForm::checkVisable(const QList<QAction *> &actions, const QList<int> &visible)
{
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setVisible(visible.contains(i));
}

void CAddBtnForm::insertQssEdit(const QString &text)
{
    if (!m_plainTextEdit)
        return;
    // never into a name, a value, a comment or a string, never outside a rule
    CDeclarationInserter::insert(m_plainTextEdit, text, m_widgetType);
    // Comes after the insertion so that the preview gets the new text.
    restyleNow();
}

void CAddBtnForm::restyleNow()
{
    // an insertion from the tool bar shows in the preview at once
    if (auto *edit = qobject_cast<CQssTextEdit *>(m_plainTextEdit))
        edit->restyleNow();
}

// Appends ":url(...);" to the property name in text. On a cancelled dialog it returns false and
// leaves text as it was; the other getters below keep to the same contract.
bool CAddBtnForm::getFilePath(QString &text)
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setWindowTitle(tr("选择文件"));
    QDir base{QString()};
    // The two steps up are the counterpart of the "../../" that urlValue puts in front by default.
    // A file img/a.png below base is written as url(../../img/a.png), so changing one side means
    // changing the other.
    base.cdUp();
    base.cdUp();
    if (m_absoluteImagePaths) {
        QStringList patterns;
        // Offers the formats that the installed image plugins can read, turned into patterns such
        // as "*.png".
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
        dialog.setNameFilters({tr("图片文件 (%1)").arg(patterns.join(QLatin1Char(' '))),
                               tr("所有文件 (*)")});
        dialog.setDirectory(QDir::homePath());
    } else {
        dialog.setDirectory(base.absolutePath());
        dialog.setNameFilter(QStringLiteral("Image Files(*.png *.jpg)"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    // An absolute path passes its own prefix, since the default "../../" in front of it would
    // point elsewhere.
    if (m_absoluteImagePaths)
        text += QStringLiteral(":%1;").arg(urlValue(QFileInfo(files.first()).absoluteFilePath(), QString()));
    else
        text += QStringLiteral(":%1;").arg(urlValue(base.relativeFilePath(files.first())));
    return true;
}

bool CAddBtnForm::getColor(QString &text)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    dialog.setWindowTitle(tr("选择颜色"));
    QString property;
    QString value;
    // Opens the dialog on the colour already written in the declaration at the caret, if its value
    // contains one.
    if (CDeclarationInserter::declarationUnderCaret(m_plainTextEdit, &property, &value)) {
        const QColor start = CQssValueReader::firstColor(value);
        if (start.isValid())
            dialog.setCurrentColor(start);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor color = dialog.currentColor();
    // An opaque colour takes the shorter form, so pure red for "color" gives "color:rgb(255, 0,
    // 0);". Any transparency needs the form with alpha.
    if (color.alpha() == 255) {
        text += QStringLiteral(":rgb(%1, %2, %3);")
                    .arg(color.red()).arg(color.green()).arg(color.blue());
    } else {
        text += QStringLiteral(":%1;").arg(QtGradientUtils::styleSheetRgba(color));
    }
    return true;
}

// Writes the chosen font as separate declarations, leaving out weight and style where they are
// normal. The line breaks carry four spaces, so the lines that follow are indented like the body
// of a rule.
bool CAddBtnForm::getFont(QString &text)
{
    QFontDialog dialog;
    QString property;
    QString value;
    if (CDeclarationInserter::declarationUnderCaret(m_plainTextEdit, &property, &value)) {
        // Starting from the dialog's own font keeps sensible values for whatever the declaration
        // at the caret does not mention.
        QFont start = dialog.currentFont();
        if (CQssValueReader::applyFont(property, value, &start))
            dialog.setCurrentFont(start);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont font = dialog.currentFont();
    // Qt's style sheets know the weights normal, bold and 100 to 900 only,
    // and the dialog's size is in points
    const QString weight = CQssValueReader::cssWeight(font);
    const QStringList words = font.styleName().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A style name can name a weight even when cssWeight yields "normal". "Light Italic" has the
    // word "Light", so a font-weight is written; "Italic" alone with normal weight writes none.
    bool namesWeight = false;
    for (const QString &word : words) {
        if (word != QLatin1String("Regular") && word != QLatin1String("Italic") && word != QLatin1String("Oblique"))
            namesWeight = true;
    }
    if (namesWeight || weight != QLatin1String("normal"))
        text += QStringLiteral("font-weight:%1;\n    ").arg(weight);
    if (font.style() == QFont::StyleItalic)
        text += QLatin1String("font-style:italic;\n    ");
    else if (font.style() == QFont::StyleOblique)
        text += QLatin1String("font-style:oblique;\n    ");
    // pointSizeF is -1 for a font whose size was set in pixels, and then the pixel size is written
    // instead.
    const QString size = font.pointSizeF() > 0 ? QString::number(font.pointSizeF()) + QLatin1String("pt")
                                               : QString::number(font.pixelSize()) + QLatin1String("px");
    text += QStringLiteral("font-size:%1;\n    font-family:%2;").arg(size, font.family());
    // Both lines have to share one declaration, because a second text-decoration would override
    // the first. With both set the result is "text-decoration:underline line-through;".
    if (font.underline()) {
        text += QLatin1String("\n    text-decoration:underline");
        if (font.strikeOut())
            text += QLatin1String(" line-through");
        text += QLatin1Char(';');
    } else if (font.strikeOut()) {
        text += QLatin1String("\n    text-decoration:line-through;");
    }
    return true;
}

bool CAddBtnForm::getGradColor(QString &text)
{
    bool ok = false;
    // The dialog gets the same manager that saveGradSet later writes out, so changes made to it
    // there are part of the saved library, even if no gradient is picked in the end.
    const QGradient gradient = QtGradientViewDialogN::getGradient(&ok, m_manager, this, tr("选择渐变"));
    if (!ok)
        return false;
    text.append(QStringLiteral(":%1;").arg(QtGradientUtils::styleSheetCode(gradient)));
    return true;
}

// Appends a new, empty rule for the given state at the end of the text. Its selector is taken from
// the line with the nearest opening brace before the caret, with any state already there removed.
void CAddBtnForm::insertState(QString &name)
{
    if (!m_plainTextEdit)
        return;
    QTextCursor c = m_plainTextEdit->textCursor();
    // deleting the selection and adding the rule are one undo step
    c.beginEditBlock();
    // Also leaves the cursor without a selection, so the backward search starts from one definite
    // position.
    c.removeSelectedText();

    // Stays empty when no brace comes before the caret; the new rule then begins with the colon
    // and the state.
    QString head;
    const QTextCursor brace = m_plainTextEdit->document()->find(QStringLiteral("{"), c,
                                                                 QTextDocument::FindBackward);
    if (!brace.isNull()) {
        // step back over the character before the brace, so that a brace
        // standing first on its own line leads to the selector line above
        c.setPosition(qMax(0, brace.selectionEnd() - 2));
        c.movePosition(QTextCursor::StartOfLine);
        c.select(QTextCursor::LineUnderCursor);
        QString line = c.selectedText();
        const int open = line.indexOf(QLatin1Char('{'));
        // Cuts the brace and what follows, so a rule written on one line does not bring its
        // declarations into the selector.
        if (open != -1)
            line.truncate(open);
        head = getHeadWithSub(line);
    }

    c.movePosition(QTextCursor::End);
    // The insertion below goes through the editor's own cursor, which therefore has to be moved to
    // the end first.
    m_plainTextEdit->setTextCursor(c);
    // Edit blocks belong to the document, so this insertion by another cursor still falls into the
    // undo step opened by c. For "QPushButton" and "hover" it adds "QPushButton:hover{", an
    // indented blank line and the closing brace.
    m_plainTextEdit->textCursor().insertText(QStringLiteral("\n%1:%2{\n    \n}").arg(head, name));
    c.endEditBlock();
    // The insertion pushed c along to the new end of the text. Two characters back, before the
    // line break and the closing brace, is the end of the indented blank line, where typing can
    // start.
    c.setPosition(c.anchor() - 2);
    m_plainTextEdit->setTextCursor(c);
    restyleNow();
}

// Removes states but keeps subcontrols. Splitting at "::" first keeps that separator from being
// taken for a state's colon: "QComboBox::drop-down:hover" becomes "QComboBox::drop-down", and
// "QPushButton:hover" becomes "QPushButton".
QString CAddBtnForm::getHeadWithSub(const QString &head)
{
    const QString separator = QStringLiteral("::");
    const QStringList parts = head.split(separator, Qt::KeepEmptyParts);
    if (parts.size() > 1) {
        QStringList kept;
        for (const QString &part : parts) {
            // Cutting at the first colon removes chained states together, so "tab:selected:hover"
            // leaves "tab".
            const int colon = part.indexOf(QLatin1Char(':'));
            kept.append(colon == -1 ? part : part.left(colon));
        }
        return kept.join(separator);
    }
    const int colon = head.indexOf(QLatin1Char(':'));
    return colon == -1 ? head : head.left(colon);
}

// Copies the stored gradients into the manager under their saved names. Called once from the
// constructor, after the library object exists.
void CAddBtnForm::analyGradSet(QtGradientManager *manager)
{
    // an unreadable file leaves the library empty, and it is never replaced
    m_library->load();
    const QMap<QString, QGradient> gradients = m_library->gradients();
    for (auto it = gradients.cbegin(); it != gradients.cend(); ++it)
        manager->addGradient(it.key(), it.value());
}

// Hands over the manager's complete current set rather than the changes alone. The library reports
// the outcome and fills error, which saveLibrary shows to the user.
bool CAddBtnForm::saveGradSet(QtGradientManager *manager, QString *error)
{
    return m_library->save(manager->gradients(), error);
}

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The shipped translations: which ones the host loads for a locale, and that
// with them every text of the style editor and the gradient editor speaks
// the locale's language.
#include "HostTranslations.h"

#include <CStyleDesk.h>
#include <qtgradientdialog.h>
#include <qtgradientviewdialogn.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Installs the translators for a locale, builds the editor or gradient dialogs under them and
// checks the script of the texts found in the widget tree. The widget tests call install() first
// and create the widget afterwards. The translators in use are kept in m_installed, which
// cleanup() empties after each test function and data row, so that no locale leaks into the next.
// The directory comes from a macro the build has to define as a string literal.
const QString translationsDir = QStringLiteral(STYLEDESK_TRANSLATIONS_DIR);

// One character in the ranges is enough. They take in CJK punctuation and the full-width forms as
// well as ideographs, so a stray full-width colon in an English text is caught too.
bool hasCjk(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(cjk);
}

// Latin words that are no English: colour components, axes, shortcuts
bool onlyNeutralLatin(const QString& text)
{
    static const QSet<QString> neutral { "H", "S", "V", "A", "R", "G", "B", "HSV", "RGB", "X", "Y",
                                         "Qt", "Ctrl", "Shift", "Enter", "F8" };
    // A word starts with a letter, so "F8" is looked up whole and "12" not at all.
    // "Ctrl+Shift+Enter" falls into three words that are each looked up, with case significant. A
    // text without Latin letters passes.
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    auto it = word.globalMatch(text);
    while (it.hasNext())
        if (!neutral.contains(it.next().captured()))
            return false;
    return true;
}

// Every text a person can read on the widget and its children: labels,
// buttons, group titles, combo entries, tool tips, window titles and the
// entries of its menus.
QStringList visibleTexts(const QWidget* root)
{
    // findChildren() returns descendants only, so the root's own texts are added by hand.
    QStringList texts { root->windowTitle(), root->toolTip() };
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        texts << w->toolTip() << w->whatsThis();
        // A window title set on an embedded child is not displayed, so only real windows count.
        if (w->isWindow())
            texts << w->windowTitle();
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (auto* menu = qobject_cast<const QMenu*>(w))
            texts << menu->title();
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    // Actions are no widgets and need a search of their own. QAction::toolTip() falls back to the
    // action's text when none is set, so the same text may be listed twice.
    const QList<QAction*> actions = root->findChildren<QAction*>();
    for (const QAction* action : actions)
        texts << action->text() << action->toolTip();
    // A null QString compares equal to an empty one, so this removes both kinds. Duplicates stay
    // in the list.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Qt Test finds the private slots by name: initTestCase() runs once before the tests, cleanup()
// after each of them, and a slot ending in _data fills the table for the test it is named after.
class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void loadsForLocale_data();
    void loadsForLocale();
    void qtTranslationWhenTheSystemHasIt();
    void toolBarFollowsLocale_data();
    void toolBarFollowsLocale();
    void styleEditorSpeaksEnglish();
    void problemMessagesFollowLocale_data();
    void problemMessagesFollowLocale();
    void gradientEditorFollowsLocale_data();
    void gradientEditorFollowsLocale();

private:
    void install(const QString& locale);
    // Owned here: cleanup() takes them out of the application and deletes them.
    QList<QTranslator*> m_installed;
};

// QFileInfo::size() is 0 for a file that does not exist, so one check covers missing and empty
// files. A failure here keeps the other tests from running.
void tst_Translations::initTestCase()
{
    for (const char* name : { "styledesk_en.qm", "styledesk_zh.qm" })
        QVERIFY2(QFileInfo(QDir(translationsDir).filePath(name)).size() > 0, name);
}

// Also runs after a failed test. The list must be cleared, or a next test that fails before it
// installs anything would have the same translators deleted twice.
void tst_Translations::cleanup()
{
    for (QTranslator* translator : qAsConst(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
}

// Overwrites m_installed, so a second call within one test needs cleanup() in between; otherwise
// the first translators stay installed with no pointer left to remove them by.
void tst_Translations::install(const QString& locale)
{
    QTemporaryDir noQt; // no qtbase_*.qm: the tests must not depend on the system's
    m_installed = HostTranslations::install(qApp, QLocale(locale), translationsDir, noQt.path());
}

void tst_Translations::loadsForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::newRow("en_US") << "en_US" << "styledesk_en.qm";
    QTest::newRow("en_GB") << "en_GB" << "styledesk_en.qm";
    QTest::newRow("zh_CN") << "zh_CN" << "styledesk_zh.qm";
    // Same file as zh_CN: the language decides here, not the territory.
    QTest::newRow("zh_TW") << "zh_TW" << "styledesk_zh.qm";
    // no translation of their own: English rather than a Chinese-English mix
    QTest::newRow("de_DE") << "de_DE" << "styledesk_en.qm";
    QTest::newRow("C") << "C" << "styledesk_en.qm";
}

void tst_Translations::loadsForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    install(locale);
    // Exactly one, because install() offers an empty directory for Qt's own translations.
    QCOMPARE(m_installed.size(), 1);
    QCOMPARE(QFileInfo(m_installed.constFirst()->filePath()).fileName(), file);
}

void tst_Translations::qtTranslationWhenTheSystemHasIt()
{
    // a stand-in for the system's qtbase_zh_CN.qm
    QTemporaryDir qtDir;
    // The content does not matter here, but it has to be a real .qm file for QTranslator to load
    // it.
    QVERIFY(QFile::copy(QDir(translationsDir).filePath("styledesk_zh.qm"), qtDir.filePath("qtbase_zh_CN.qm")));
    m_installed = HostTranslations::install(qApp, QLocale("zh_CN"), translationsDir, qtDir.path());
    QCOMPARE(m_installed.size(), 2);
    // The order counts, not just the presence. Qt asks the translator installed last first, so
    // with installation in list order the editor's own texts win over Qt's.
    QCOMPARE(QFileInfo(m_installed.at(0)->filePath()).fileName(), QString("qtbase_zh_CN.qm"));
    QCOMPARE(QFileInfo(m_installed.at(1)->filePath()).fileName(), QString("styledesk_zh.qm"));
    // The second install below would overwrite the pointers of the first.
    cleanup();

    // none for this locale: nothing of Qt's, and no failure
    m_installed = HostTranslations::install(qApp, QLocale("en_US"), translationsDir, qtDir.path());
    // The directory holds a Chinese file only, so the one translator left is the editor's.
    QCOMPARE(m_installed.size(), 1);
}

void tst_Translations::toolBarFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en_US") << "en_US"
                           << QStringList { "Add image", "Add border", "Add gradient", "Add color", "Add font",
                                            "Add state" };
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList { "添加图片", "添加边框", "添加渐变", "添加颜色", "添加字体", "添加状态" };
}

void tst_Translations::toolBarFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    install(locale);
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton{color:red;}"));
    // Collects every action under the dialog, menu entries included, so the check is for presence
    // only; order and extra actions do not matter.
    QStringList actions;
    const QList<QAction*> all = desk.findChildren<QAction*>();
    for (const QAction* action : all)
        actions << action->text();
    for (const QString& text : qAsConst(expected))
        QVERIFY2(actions.contains(text), qPrintable(text + " not in: " + actions.join(" | ")));
}

void tst_Translations::styleEditorSpeaksEnglish()
{
    install("en_US");
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton{color:red;}"));
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QCOMPARE(desk.windowTitle(), QString("Style Editor"));
    const QStringList texts = visibleTexts(&desk);
    // Keeps the loop below from passing on a list that came back nearly empty.
    QVERIFY(texts.size() > 20);
    for (const QString& text : texts)
        QVERIFY2(!hasCjk(text), qPrintable(text));
}

void tst_Translations::problemMessagesFollowLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US") << "en_US" << "Line 1: missing '}' to close the '{' on line 1";
    QTest::newRow("zh_CN") << "zh_CN" << "第 1 行：缺少 '}'：第 1 行的 '{' 未闭合";
}

void tst_Translations::problemMessagesFollowLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    install(locale);
    // The style lacks its closing brace on purpose. It is a single line, which is why both line
    // numbers in the expected message are 1.
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton{color:red;"), CStyleDesk::TextAsWritten);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // Joins the texts of all labels, so the test does not depend on which one shows the message.
    const auto status = [&desk]() {
        QStringList texts;
        const QList<QLabel*> labels = desk.findChildren<QLabel*>();
        for (const QLabel* label : labels)
            texts << label->text();
        return texts.join(QStringLiteral(" | "));
    };
    // Calls status() again and again until the message appears or the time runs out, so it may
    // arrive after the window is exposed.
    QTRY_VERIFY2(status().contains(expected), qPrintable(status()));
    // With the problem on display, the rest of the window is searched as well; a Chinese window
    // would rightly fail this.
    if (!locale.startsWith("zh")) {
        const QStringList texts = visibleTexts(&desk);
        for (const QString& text : texts)
            QVERIFY2(!hasCjk(text), qPrintable(text));
    }
}

void tst_Translations::gradientEditorFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("zh_CN") << "zh_CN";
}

void tst_Translations::gradientEditorFollowsLocale()
{
    QFETCH(QString, locale);
    install(locale);
    const bool chinese = locale.startsWith("zh");
    // the texts that do not speak the locale's language
    const auto foreign = [chinese](const QWidget* root) {
        // The two directions differ: an English text may hold no CJK at all, while a Chinese one
        // may hold the neutral words. Under zh_CN "Hue" is reported and "H" is not.
        QStringList wrong;
        const QStringList texts = visibleTexts(root);
        for (const QString& text : texts)
            if (chinese ? !onlyNeutralLatin(text) : hasCjk(text))
                wrong << text;
        // An empty search counts as a failure, since otherwise it would look like a perfect
        // result.
        return texts.isEmpty() ? QStringList { "(no texts at all)" } : wrong;
    };

    // the field labels depend on the type and the colour spec: visit them all
    QtGradientDialog dialog;
    dialog.setDetailsVisible(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QGradient> gradients { QLinearGradient(), QRadialGradient(), QConicalGradient() };
    for (const QGradient& gradient : gradients) {
        dialog.setGradient(gradient);
        QVERIFY2(foreign(&dialog).isEmpty(), qPrintable(foreign(&dialog).join(" | ")));
        // For each gradient type the texts are checked once after setGradient() and again after
        // each click on a colour spec button, so the labels of every combination get read.
        const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->objectName() == QLatin1String("rgbRadioButton")
                || button->objectName() == QLatin1String("hsvRadioButton")) {
                button->click();
                QVERIFY2(foreign(&dialog).isEmpty(), qPrintable(foreign(&dialog).join(" | ")));
            }
        }
    }
    if (chinese) {
        QCOMPARE(dialog.windowTitle(), QString("编辑渐变"));
    } else {
        QCOMPARE(dialog.windowTitle(), QString("Edit gradient"));
    }

    // Never shown: the texts are read from the widget tree as the constructor leaves it.
    QtGradientViewDialogN chooser;
    QVERIFY2(foreign(&chooser).isEmpty(), qPrintable(foreign(&chooser).join(" | ")));
}

// Supplies the QApplication that install() reaches through qApp and that the widgets need.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"

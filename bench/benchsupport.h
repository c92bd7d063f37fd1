// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// What the benchmarks share: inputs, medians, an isolated data tree and a
// way to wait until the event loop has nothing left to do.

#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Until nothing is posted and no zero-time timer is due: paints included.
inline void idle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

inline QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

inline QString largestCorpusFile()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QString best;
    qint64 bestSize = -1;
    const QFileInfoList files = dir.entryInfoList(QStringList(QStringLiteral("*.qss")), QDir::Files);
    for (const QFileInfo &info : files) {
        if (info.size() > bestSize) {
            bestSize = info.size();
            best = info.absoluteFilePath();
        }
    }
    return best;
}

// A style sheet of exactly the given number of lines, the same on every run;
// with comments, about one rule in ten has a two-line comment before it.
inline QString generatedStyleSheet(int lines, bool comments = true)
{
    static const char *const classes[] = {
        "QPushButton", "QToolButton", "QLineEdit", "QComboBox", "QTabBar", "QScrollBar", "QTreeView",
        "QHeaderView", "QMenu", "QCheckBox", "QSlider", "QSpinBox", "QProgressBar", "QGroupBox"};
    static const char *const states[] = {"", ":hover", ":pressed", ":checked", ":disabled", ":focus", ":!enabled"};
    static const char *const subControls[] = {"", "::handle", "::add-line", "::tab", "::indicator", "::drop-down", "::item"};
    static const char *const declarations[] = {
        "background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a5a5a, stop:1 #3c3c3c);",
        "border: 1px solid rgba(0, 0, 0, 80);",
        "border-top-left-radius: 4px;",
        "color: white;",
        "selection-background-color: #3daee9;",
        "font-family: \"DejaVu Sans\";",
        "font-size: 10pt;",
        "padding: 2px 6px 2px 6px;",
        "margin: 0px;",
        "image: url(:/icons/arrow-down.png);",
        "background-repeat: no-repeat;",
        "background-position: center left;",
        "min-height: 1.5em;",
        "border-style: dotted;",
        "subcontrol-origin: margin;",
        "color: palette(highlighted-text);",
        "background: transparent;",
        "border-image: url(:/icons/frame.png) 4 4 4 4 stretch;",
    };
    auto pick = [](auto &array, QRandomGenerator &random) {
        return QLatin1String(array[random.bounded(int(sizeof array / sizeof *array))]);
    };

    QRandomGenerator random(20261222);
    QStringList out;
    while (out.size() < lines) {
        // drawn either way, so both sheets hold the same rules
        const bool comment = random.bounded(10) == 0;
        if (comment && comments) {
            out << QStringLiteral("/* ") + pick(classes, random) + QStringLiteral(" look");
            out << QStringLiteral("   when the window is inactive */");
        }
        out << QString(pick(classes, random)) + pick(subControls, random) + pick(states, random)
                        + QStringLiteral(", ") + pick(classes, random) + pick(states, random) + QStringLiteral(" {");
        const int count = 2 + random.bounded(6);
        for (int i = 0; i < count; ++i)
            out << QStringLiteral("    ") + pick(declarations, random);
        out << QStringLiteral("}") << QString();
    }
    out.erase(out.begin() + lines, out.end());
    return out.join(QLatin1Char('\n'));
}

// A private settings home and a working directory two levels below a copy
// of data/model, as the library expects; set up before the application.
class Sandbox
{
public:
    Sandbox()
    {
        if (!m_root.isValid()) {
            std::fprintf(stderr, "no temporary directory\n");
            std::exit(2);
        }
        const QString root = m_root.path();
        QDir().mkpath(root + QStringLiteral("/config"));
        QDir().mkpath(root + QStringLiteral("/data/model"));
        QDir().mkpath(root + QStringLiteral("/work/run"));
        for (const char *name : {"wordlist.txt", "GradModel.ini"})
            QFile::copy(QStringLiteral(STYLEDESK_DATA_DIR "/") + QLatin1String(name),
                        root + QStringLiteral("/data/model/") + QLatin1String(name));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QDir::setCurrent(root + QStringLiteral("/work/run"));
    }

    QString libraryFile() const { return m_root.path() + QStringLiteral("/data/model/GradModel.ini"); }

private:
    QTemporaryDir m_root;
};

inline int runsFromArguments(const QStringList &args, int fallback)
{
    const int at = args.indexOf(QStringLiteral("--runs"));
    return at >= 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : fallback;
}

// Qt's warnings (a theme's parse warnings, the offscreen platform's notes)
// would go between the figures
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace bench

#endif // BENCHSUPPORT_H

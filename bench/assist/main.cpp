// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times keys typed in the middle of a style sheet of at least 10,000 lines,
// in one process: the editor with the typing assistance attached against
// the same editor without it. The difference is what the assistance costs.

#include "CProgramCompleter.h"
#include "CQssTextEdit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QString bigSheet()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QString all;
    for (const QString &name : dir.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n")) + QLatin1Char('\n');
    }
    QString text;
    while (text.count(QLatin1Char('\n')) < 10000)
        text += all;
    return text;
}

// ms per run of typing `keys` at `position`, taken back by undo between runs
double timeKeys(CQssTextEdit &edit, int position, const QString &keys, int runs)
{
    QVector<double> times;
    for (int r = 0; r < runs; ++r) {
        QTextCursor c = edit.textCursor();
        c.setPosition(position);
        edit.setTextCursor(c);
        QElapsedTimer t;
        t.start();
        for (QChar ch : keys) {
            if (ch == QLatin1Char('\r'))
                QTest::keyClick(&edit, Qt::Key_Return);
            else
                QTest::keyClick(&edit, ch.toLatin1());
        }
        times << t.nsecsElapsed() / 1e6 / keys.size();
        while (edit.document()->isUndoAvailable())
            edit.undo();
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int runs = 50;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--runs")));
    if (at >= 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    QString text = bigSheet();
    // no comment markers: the look for an open comment goes the furthest up
    if (args.contains(QStringLiteral("--no-comments")))
        text.remove(QStringLiteral("/*")).remove(QStringLiteral("*/"));
    // a minified sheet: one line holds everything
    if (args.contains(QStringLiteral("--one-line")))
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    CQssTextEdit assisted;
    CQssTextEdit plain;
    CProgramCompleter assistance;
    assistance.setTextEdit(&assisted);
    for (CQssTextEdit *edit : {&assisted, &plain}) {
        edit->setPlainText(text);
        edit->resize(600, 400);
        edit->show();
    }
    // a free line in a rule body deep in the text, and the line after "{" above it
    const QTextBlock middle = assisted.document()->findBlockByNumber(assisted.blockCount() * 3 / 4);
    const int position = assisted.blockCount() > 1 ? middle.position() + middle.length() - 1
                                                   : int(text.size()) * 3 / 4;

    std::printf("lines %d, characters %d, runs %d; ms per key, median\n", assisted.blockCount(),
                int(text.size()), runs);
    std::printf("%-28s %10s %10s %10s\n", "keys", "assisted", "plain", "cost");
    const QStringList cases = {QStringLiteral("(x)"), QStringLiteral("\"a\""), QStringLiteral("[]"),
                               QStringLiteral("//"), QStringLiteral("url(\"file:///a.png\");"),
                               QStringLiteral("\r"), QStringLiteral("{")};
    for (const QString &keys : cases) {
        const double a = timeKeys(assisted, position, keys, runs);
        const double p = timeKeys(plain, position, keys, runs);
        QString shown = keys;
        shown.replace(QLatin1Char('\r'), QLatin1String("Return"));
        std::printf("%-28s %10.4f %10.4f %10.4f\n", qPrintable(shown), a, p, a - p);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Paints the project's images with QPainter and writes them as PNG files.
//   icongen [--out ROOT] [--list] [--sheet PNG] [--check]
// --sheet also writes every image enlarged side by side, for review.
// --check writes nothing and fails if an image under ROOT differs from its painting.
// ROOT defaults to the source tree; paths are relative to it.
#include "iconregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

// Qt 5 and Qt 6 round a few antialiased edge pixels differently by one step
// of 255, so a channel may differ by one; anything more is a changed picture.
static bool sameImage(const QImage& committed, const QImage& painted)
{
    if (committed.isNull() || committed.size() != painted.size())
        return false;
    const QImage a = committed.convertToFormat(QImage::Format_ARGB32);
    const QImage b = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    }
    return true;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QString root = QStringLiteral(STYLEDESK_SOURCE_DIR);
    bool listOnly = false;
    bool check = false;
    QString sheetFile;

    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out") && i + 1 < args.size()) {
            root = args.at(++i);
        } else if (args.at(i) == QLatin1String("--sheet") && i + 1 < args.size()) {
            sheetFile = args.at(++i);
        } else if (args.at(i) == QLatin1String("--check")) {
            check = true;
        } else if (args.at(i) == QLatin1String("--list")) {
            listOnly = true;
        } else {
            err << "icongen: unknown argument " << args.at(i) << "\nusage: icongen [--out ROOT] [--list] [--sheet PNG] [--check]\n";
            return 2;
        }
    }

    QVector<IconSpec> icons = iconRegistry();
    std::sort(icons.begin(), icons.end(),
              [](const IconSpec& a, const IconSpec& b) { return a.path < b.path; });

    const int cell = 100;
    QImage sheet(cell * qMax(1, int(icons.size())), cell, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int column = 0;

    int failures = 0;
    for (const IconSpec& icon : qAsConst(icons)) {
        if (listOnly) {
            out << icon.path << ' ' << icon.size.width() << 'x' << icon.size.height() << '\n';
            continue;
        }
        QImage image(icon.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(icon.size.width() / 48.0, icon.size.height() / 48.0);
            icon.paint(painter);
        }
        const QString file = QDir(root).filePath(icon.path);
        if (check) {
            const QImage committed(file);
            if (!sameImage(committed, image)) {
                err << "icongen: " << file << " differs from its painting (run icongen to refresh it)\n";
                ++failures;
            }
            continue;
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            err << "icongen: cannot write " << file << '\n';
            ++failures;
            continue;
        }
        out << file << '\n';
        sheetPainter.drawImage(QRect(column++ * cell + 2, 2, cell - 4, cell - 4), image);
    }
    sheetPainter.end();
    if (!sheetFile.isEmpty() && !sheet.save(sheetFile, "PNG")) {
        err << "icongen: cannot write " << sheetFile << '\n';
        ++failures;
    }
    return failures ? 1 : 0;
}

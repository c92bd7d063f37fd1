// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Shows the gradient editing widgets in telling states.
//   gallery [--screenshot DIR [--sheet PNG]] [--only NAME] [--list]
// --screenshot writes one PNG per state into DIR (offscreen unless
// QT_QPA_PLATFORM says otherwise) and quits; --sheet also writes all of
// them on one page, for review.
#include "galleryregistry.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

// Turns each registered state into a captioned card and, depending on the arguments, prints the
// list of states, saves a picture of each card or shows all cards in a scrolling window. main
// sorts and filters its own list of states, and the chosen mode then walks that list. makeCard
// hands back two widgets because the whole card is shown and grabbed, while a state's prepare hook
// works on the widget inside it. In both modes that build cards, prepare runs only after the card
// has been shown and settle has handled the pending events, so that the hook finds a laid out
// widget.
QWidget *makeCard(const GalleryState &state, QWidget **stateWidget)
{
    auto *card = new QWidget;
    card->setObjectName(state.name);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(8, 8, 8, 8);
    // Keeps the card at the size its contents ask for, so a grabbed card has no stretched or
    // clipped parts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *caption = new QLabel(state.caption, card);
    caption->setWordWrap(true);
    // A state narrower than 240 still gets a readable caption: a width of 420 stays 420, a width
    // of 100 gives 240.
    caption->setFixedWidth(qMax(state.size.width(), 240));
    layout->addWidget(caption);
    QWidget *widget = state.create(card);
    widget->setFixedSize(state.size);
    layout->addWidget(widget, 0, Qt::AlignLeft);
    layout->addStretch();
    *stateWidget = widget;
    return card;
}

// each section starts a row; at most three pictures a row
bool writeSheet(const QVector<QPair<QString, QImage>> &shots, const QString &file)
{
    // Five shots of sections A, A, A, A, B end up in rows of three, one and one.
    QVector<QVector<QImage>> rows;
    QString section;
    for (const auto &shot : shots) {
        // The empty test has to come first, because last() needs at least one row.
        if (rows.isEmpty() || shot.first != section || rows.last().size() == 3)
            rows.append(QVector<QImage>());
        section = shot.first;
        rows.last().append(shot.second);
    }
    int width = 0;
    int height = 0;
    for (const auto &row : qAsConst(rows)) {
        int w = 0;
        int h = 0;
        for (const QImage &img : row) {
            // The gap of 4 is added after every picture, the last one too, so two pictures of 436
            // make a row 880 wide.
            w += img.width() + 4;
            h = qMax(h, img.height());
        }
        width = qMax(width, w);
        height += h + 4;
    }
    // With no shots both sums are 0, and a QImage without area is null and can be neither painted
    // nor saved. At least one pixel keeps it valid.
    QImage sheet(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 0;
    for (const auto &row : qAsConst(rows)) {
        int x = 0;
        int h = 0;
        for (const QImage &img : row) {
            p.drawImage(x, y, img);
            x += img.width() + 4;
            h = qMax(h, img.height());
        }
        y += h + 4;
    }
    p.end();
    return sheet.save(file, "PNG");
}

// Handling one event can post others, such as layout requests and repaints, so one pass may not be
// enough. It doesn't wait for timers that are not yet due.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    // screenshots and the list need no display
    bool windowless = false;
    // Qt picks its platform plugin in the QApplication constructor, so this scan reads the raw
    // argv before the application object exists.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 || std::strcmp(argv[i], "--list") == 0)
            windowless = true;
    }
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QString shotDir;
    QString only;
    QString sheetFile;
    bool listOnly = false;
    // QApplication has already taken out the options it knows itself, such as -style, so they
    // don't end up as unknown arguments below.
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option that is last on the line, without its value, fails this test and is reported
        // by the final branch with exit code 2.
        if (args.at(i) == QLatin1String("--screenshot") && i + 1 < args.size()) {
            shotDir = args.at(++i);
        } else if (args.at(i) == QLatin1String("--sheet") && i + 1 < args.size()) {
            sheetFile = args.at(++i);
        } else if (args.at(i) == QLatin1String("--only") && i + 1 < args.size()) {
            only = args.at(++i);
        } else if (args.at(i) == QLatin1String("--list")) {
            listOnly = true;
        } else {
            err << "gallery: unknown argument " << args.at(i)
                << "\nusage: gallery [--screenshot DIR [--sheet PNG]] [--only NAME] [--list]\n";
            return 2;
        }
    }

    QVector<GalleryState> states = galleryRegistry();
    // States with equal order keep the order of their registration, which a plain sort would not
    // promise. Sections are only grouped where their states end up next to each other.
    std::stable_sort(states.begin(), states.end(),
                     [](const GalleryState &a, const GalleryState &b) { return a.order < b.order; });
    if (!only.isEmpty()) {
        states.erase(std::remove_if(states.begin(), states.end(),
                                    [&](const GalleryState &s) { return s.name != only; }),
                     states.end());
        if (states.isEmpty()) {
            err << "gallery: no state named " << only << '\n';
            return 2;
        }
    }

    if (listOnly) {
        for (const GalleryState &s : qAsConst(states))
            out << s.name << '\t' << s.section << '\t' << s.caption << '\n';
        return 0;
    }

    if (!shotDir.isEmpty()) {
        if (!QDir().mkpath(shotDir)) {
            err << "gallery: cannot create " << shotDir << '\n';
            return 1;
        }
        int failures = 0;
        QVector<QPair<QString, QImage>> shots;
        for (const GalleryState &s : qAsConst(states)) {
            QWidget *widget = nullptr;
            // The card has no parent, so the scoped pointer deletes it and its children at the end
            // of each round, also when continue skips the rest.
            QScopedPointer<QWidget> card(makeCard(s, &widget));
            card->show();
            settle();
            // The hook is optional, and calling an empty std::function would throw.
            if (s.prepare)
                s.prepare(widget);
            // Lets layout and repaint requests caused by prepare take effect before the grab.
            settle();
            const QString file = QDir(shotDir).filePath(s.name + QStringLiteral(".png"));
            const QImage shot = card->grab().toImage();
            // A failed picture is counted and left out of the sheet, but the remaining states are
            // still tried.
            if (!shot.save(file, "PNG")) {
                err << "gallery: cannot write " << file << '\n';
                ++failures;
                continue;
            }
            shots.append(qMakePair(s.section, shot));
            out << file << '\n';
        }
        if (!sheetFile.isEmpty() && !writeSheet(shots, sheetFile)) {
            err << "gallery: cannot write " << sheetFile << '\n';
            ++failures;
        }
        return failures ? 1 : 0;
    }

    QScrollArea scroll;
    scroll.setWindowTitle(QStringLiteral("StyleDesk widget gallery"));
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *box = nullptr;
    QGridLayout *grid = nullptr;
    int index = 0;
    // Hooks are collected here and run after scroll.show(), since they may compute positions from
    // the widget's real size.
    QVector<QPair<QWidget *, std::function<void(QWidget *)>>> pending;
    for (const GalleryState &s : qAsConst(states)) {
        // A change of section starts a new box and restarts the grid, so a section that returns
        // later would get a second box.
        if (!box || box->title() != s.section) {
            box = new QGroupBox(s.section, page);
            grid = new QGridLayout(box);
            pageLayout->addWidget(box);
            index = 0;
        }
        QWidget *widget = nullptr;
        QWidget *card = makeCard(s, &widget);
        // Three cards to a row: index 4 goes to row 1, column 1.
        grid->addWidget(card, index / 3, index % 3, Qt::AlignLeft | Qt::AlignTop);
        ++index;
        if (s.prepare)
            pending.append(qMakePair(widget, s.prepare));
    }
    pageLayout->addStretch();
    scroll.setWidget(page);
    scroll.setWidgetResizable(true);
    scroll.resize(1000, 800);
    scroll.show();
    settle();
    for (const auto &p : qAsConst(pending))
        p.second(p.first);
    return app.exec();
}

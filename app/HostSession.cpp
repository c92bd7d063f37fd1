// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "HostSession.h"

#include "StyleFile.h"

#include <CStyleDesk.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QWindow>

HostSession::HostSession(const QString& file, QTextStream* out, QTextStream* err, QObject* parent)
    : QObject(parent)
    , m_file(file)
    , m_out(out)
    , m_err(err)
{
}

HostSession::~HostSession()
{
    // the dialog writes the gradient library as it goes: report while we are whole
    m_desk.reset();
}

void HostSession::open(int type, const QString& style)
{
    m_onDisk = !m_file.isEmpty() && QFileInfo::exists(m_file);
    // a new file starts from the seeded rule; an existing one as it is
    m_desk = std::make_unique<CStyleDesk>(nullptr, type, style,
                                          m_onDisk ? CStyleDesk::TextAsWritten : CStyleDesk::LaidOutText);
    // the program's working directory means nothing to the user's file
    m_desk->setAbsoluteImagePaths(true);
    m_written = m_desk->styleText();
    if (!m_file.isEmpty()) {
        m_desk->setWindowTitle(QStringLiteral("%1[*] - %2").arg(QFileInfo(m_file).fileName(), m_desk->windowTitle()));
        connect(m_desk.get(), &CStyleDesk::modificationChanged, m_desk.get(), &QWidget::setWindowModified);
    }
    // a top-level editor gets room for the whole tool bar and the preview
    m_desk->resize(m_desk->size().expandedTo(m_desk->sizeHint()));
    connect(m_desk.get(), &CStyleDesk::styleSheetText, this, &HostSession::save);
    connect(m_desk.get(), &CStyleDesk::librarySaveFailed, this, [this](const QString& reason) {
        *m_err << "styledesk: the gradient library was not saved: " << reason << '\n';
        m_err->flush();
    });
}

void HostSession::save(const QString& style)
{
    if (m_file.isEmpty()) {
        *m_out << style << '\n';
        m_out->flush();
        return;
    }

    const QString text = m_desk->styleText();
    if (m_onDisk && text == m_written && QFileInfo::exists(m_file)) {
        m_unsaved = false;
        return;
    }
    QString error;
    m_unsaved = !StyleFile::write(m_file, text, &error);
    if (m_unsaved) {
        // the text stays in the editor; the user can fix the cause and save again
        m_desk->setModified(true);
        *m_err << "styledesk: " << error << '\n';
        m_err->flush();
        return;
    }
    m_written = text;
    m_onDisk = true;
}

static void processEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool HostSession::screenshot(const QString& path, QString* error)
{
    m_desk->show();
    QElapsedTimer timer;
    timer.start();
    while (!(m_desk->windowHandle() && m_desk->windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    processEventsFor(300);

    const QImage image = m_desk->grab().toImage();
    if (image.isNull() || !image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write the screenshot %1").arg(path);
        return false;
    }
    return true;
}

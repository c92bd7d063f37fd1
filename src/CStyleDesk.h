// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSTYLEDESK_H
#define CSTYLEDESK_H

#include "styledesk_global.h"

#include <QDialog>

class QAbstractItemModel;
class QCompleter;
class CAddBtnForm;
class CHighlighter;
class CPreviewForm;
class CProgramCompleter;
class CSearchDialog;

namespace Ui {
class StyleDesk;
}

/**
 * The style editor: a dialog in which the user writes the Qt style sheet of
 * one widget. @p type is the host's object-type code of that widget and
 * @p style its current style text. Every save emits styleSheetText() with the
 * text flattened to one line; the dialog stays open.
 *
 * The opened text is the document's starting point: nothing to undo, not
 * modified. Closing the dialog (Escape, the window's close button, reject())
 * with changes made since the last save asks whether to save them, unless
 * askToSaveOnClose is off; destroying it never asks.
 */
class STYLEDESK_EXPORT CStyleDesk : public QDialog
{
    Q_OBJECT
    /// Whether closing with unsaved changes asks to save them (default on).
    /// A host that saves on close by itself switches it off.
    Q_PROPERTY(bool askToSaveOnClose READ askToSaveOnClose WRITE setAskToSaveOnClose)
    /// Whether the text changed since it was opened or last saved.
    Q_PROPERTY(bool modified READ isModified WRITE setModified NOTIFY modificationChanged)
    /// Whether the image entries of the tool bar write absolute file paths
    /// (default off: paths relative to the library's data folder).
    Q_PROPERTY(bool absoluteImagePaths READ absoluteImagePaths WRITE setAbsoluteImagePaths)

public:
    /// How the constructor puts the style text into the editor.
    enum TextMode {
        /// One rule header, declaration and closing brace per line; an empty
        /// text seeds an empty rule for the styled class. The default.
        LaidOutText,
        /// Exactly as given (CR LF read as a line break); nothing is
        /// seeded. For hosts that edit a file and save styleText() into it.
        TextAsWritten
    };

    CStyleDesk(QWidget* parent, int type, const QString& style);
    CStyleDesk(QWidget* parent, int type, const QString& style, TextMode mode);
    ~CStyleDesk() override;

    /// The editor's text as it stands, not flattened.
    QString styleText() const;

    bool isModified() const;
    bool askToSaveOnClose() const;
    void setAskToSaveOnClose(bool ask);
    bool absoluteImagePaths() const;
    void setAbsoluteImagePaths(bool absolute);

    /// Asks to save unsaved changes first (see askToSaveOnClose).
    void reject() override;

public Q_SLOTS:
    /// A host whose save failed sets the text modified again, so that
    /// closing still asks.
    void setModified(bool modified);

protected:
    void showEvent(QShowEvent* event) override;

Q_SIGNALS:
    void styleSheetText(const QString& style);
    void sigObjNames(const QString& name);
    /// The text became modified, or was saved or opened.
    void modificationChanged(bool modified);
    /// The gradient library could not be written when the dialog went away.
    void librarySaveFailed(const QString& reason);

private Q_SLOTS:
    void slot_updateStyleSheet();
    void slot_search();
    void slot_save();

private:
    void init(int type, const QString& style, TextMode mode);
    void initialize();
    void initWorkbench();
    void fitSplit();
    void setTextEditAtb();
    QAbstractItemModel* modelFromFile(const QString& fileName);
    void setObjNames(const QString& names, const QString& style, TextMode mode);
    QString getObjNames(int typeId);

    void setStyleText(const QString& style, TextMode mode);

    Ui::StyleDesk* ui;
    QCompleter* m_completer;
    CProgramCompleter* m_ProCompleter;
    CHighlighter* syntax;
    CAddBtnForm* m_btnForm;
    CPreviewForm* m_preViewForm;
    CSearchDialog* m_searchDialog;
};

#endif // CSTYLEDESK_H

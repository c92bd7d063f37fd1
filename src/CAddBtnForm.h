// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CADDBTNFORM_H
#define CADDBTNFORM_H

#include <QList>
#include <QWidget>

#include <memory>

class CGradientLibraryFile;
class QAction;
class QPlainTextEdit;
class QToolBar;
class QtGradientManager;

namespace Ui {
class AddBtnForm;
}

/// Entry indices of the filtered menus that stay visible for one class.
struct SActionIndexList
{
    QList<int> gradColorList;
    QList<int> colorList;
    QList<int> stateList;
};

/**
 * The strip of attribute tools above the style editor. Its menus insert QSS
 * snippets into the text edit given by setTextEdit(); the colour, gradient and
 * state menus show only the entries that suit the class announced through
 * slot_recvWidgetType(). The form also owns the gradient library, loaded from
 * "../../data/model/GradModel.ini" when it is built and written back when it
 * is destroyed.
 */
class CAddBtnForm : public QWidget
{
    Q_OBJECT

public:
    explicit CAddBtnForm(QWidget *parent = nullptr);
    ~CAddBtnForm() override;

    void setTextEdit(QPlainTextEdit *edit);
    void initTool();

    /// Image entries write absolute paths and offer every image format Qt
    /// reads, for hosts whose working directory means nothing to the user.
    bool absoluteImagePaths() const { return m_absoluteImagePaths; }
    void setAbsoluteImagePaths(bool absolute) { m_absoluteImagePaths = absolute; }

    /// Writes the gradient library if it changed (once; the destructor
    /// calls it too). A failure is shown in a message box and signalled.
    bool saveLibrary();

signals:
    void librarySaveFailed(const QString &reason);

private slots:
    void slot_addResource(const QString &property);
    void slot_addBorder(const QString &text);
    void slot_addGradient(const QString &property);
    void slot_addColor(const QString &property);
    void slot_addFont();
    void slot_addStates(const QString &name);

public slots:
    void slot_recvWidgetType(const QString &type);

private slots:
    void slot_popupMenu();

private:
    void addBtnVisable(const SActionIndexList &list);
    void checkVisable(const QList<QAction *> &actions, const QList<int> &visible);

    void insertQssEdit(const QString &text);
    void restyleNow();
    bool getFilePath(QString &text);
    bool getColor(QString &text);
    bool getFont(QString &text);
    bool getGradColor(QString &text);
    void insertState(QString &name);
    QString getHeadWithSub(const QString &head);

    void analyGradSet(QtGradientManager *manager);
    bool saveGradSet(QtGradientManager *manager, QString *error);

    Ui::AddBtnForm *ui;
    QPlainTextEdit *m_plainTextEdit = nullptr;
    QtGradientManager *m_manager = nullptr;
    std::unique_ptr<CGradientLibraryFile> m_library;
    bool m_librarySaved = false;
    QToolBar *m_toolBar = nullptr;
    QAction *m_addResourceAction = nullptr;
    QAction *m_addGradientAction = nullptr;
    QAction *m_addColorAction = nullptr;
    QAction *m_addFontAction = nullptr;
    QAction *m_addBorderAction = nullptr;
    QAction *m_addState = nullptr;
    // the styled class, for a rule made when the text has none
    QString m_widgetType;
    bool m_absoluteImagePaths = false;
};

#endif // CADDBTNFORM_H

// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QTabWidget;

namespace pelbrook {

class TQelkitLabel;
class TQelUrlLabel;

// What the information dialogs share: a fixed size with system menu and minimise buttons,
// centred on the window that opened it, and Enter or Escape closing it whichever control
// has the focus (the dialog sees every key first).
class TInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit TInfoDialog(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Runs when the dialog first shows.
    virtual void FirstActivate() {}
    // Fixes the client size.
    void SetClientSize(int width, int height);

private:
    bool FormKeyPress(int key);

    bool m_firstActivate = true;
};

// An information dialog of tabbed pages: it opens on its first page every time.
class TPagedInfoDialog : public TInfoDialog {
    Q_OBJECT

public:
    explicit TPagedInfoDialog(QWidget* parent);

protected:
    void FirstActivate() override;
    QWidget* AddPage(const QString& name, const QString& caption, const QString& hint);
    // Sizes the dialog so that every label of every page shows with `margin` to spare
    // right and below, and at least `minWidth` wide.
    void FitToPages(int margin, int minWidth);

    QTabWidget* m_pc = nullptr;
};

// NIST's guide for the use of the SI (Special Publication 811), which also treats the rounding
// of numbers; the note on significant figures and the about dialog both lead to it.
inline const QString SiGuideUrl = QStringLiteral("https://www.nist.gov/pml/special-publication-811");

// A plain label placed at `at`, with an accessible name and a tool tip.
TQelkitLabel* AddInfoLabel(QWidget* parent, QPoint at, const QString& caption, const QString& hint = {});

// A link label placed at `at` opening `url` as it is given; Space (or a click) opens it.
TQelUrlLabel* AddLink(QWidget* parent, QPoint at, const QString& caption, const QString& url, const QString& hint);

// A link to a text file shipped with the program, opened with the desktop's viewer. When
// the file is found nowhere the link is disabled and its tool tip says where it was looked for.
TQelUrlLabel* AddShippedTextLink(QWidget* parent, QPoint at, const QString& caption, const QString& fileName,
                                 const QString& hint);

}  // namespace pelbrook

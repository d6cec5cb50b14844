// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/InfoDialog.h"

#include "app/ConvDataModule.h"
#include "app/InfoCommands.h"
#include "app/PageControlStyle.h"
#include "ui/QelkitFontScale.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitUrlLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace pelbrook {

TInfoDialog::TInfoDialog(QWidget* parent) : QDialog(parent)
{
    // CustomizeWindowHint shows only the hints listed with it, so the window gets a title, system
    // menu, minimise and close buttons but no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Key preview: the dialog sees the keys of all its controls before they do.
    qApp->installEventFilter(this);
}

bool TInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every key press in the application; only those aimed at widgets whose
    // top-level window is this dialog are looked at, so other windows keep their keys.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this
        && FormKeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TInfoDialog::FormKeyPress(int key)
{
    // Return and the keypad's Enter both accept and Escape rejects; any other key returns false
    // and goes on to its control.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        accept();
    else if (key == Qt::Key_Escape)
        reject();
    else
        return false;
    return true;
}

void TInfoDialog::showEvent(QShowEvent* event)
{
    // The flag limits font scaling and FirstActivate to the first show of this dialog object; both
    // run before the base class's show handling.
    if (m_firstActivate) {
        m_firstActivate = false;
        ScaleForFont(*this);
        FirstActivate();
    }
    QDialog::showEvent(event);
}

void TInfoDialog::SetClientSize(int width, int height)
{
    // setFixedSize makes the minimum and maximum sizes equal, so the user cannot resize the
    // dialog.
    setFixedSize(width, height);
}

TPagedInfoDialog::TPagedInfoDialog(QWidget* parent) : TInfoDialog(parent)
{
    // The tab widget has no layout; FitToPages gives it its geometry once the pages are filled.
    m_pc = new QTabWidget(this);
    m_pc->setObjectName(QStringLiteral("PC"));
    const QString hint = QStringLiteral("Ctrl+Tab and Ctrl+Shift+Tab, or the arrow keys on the tabs, turn the pages.");
    // The tab widget and its tab bar both get the name and hint, so assistive tools announce them
    // whichever of the two holds the focus.
    for (QWidget* pages : {static_cast<QWidget*>(m_pc), static_cast<QWidget*>(m_pc->tabBar())}) {
        pages->setAccessibleName(QStringLiteral("Pages"));
        pages->setToolTip(hint);
    }
    StylePageControl(*m_pc, ConvDataModule().UICtrl());
}

void TPagedInfoDialog::FirstActivate()
{
    m_pc->setCurrentIndex(0);
}

QWidget* TPagedInfoDialog::AddPage(const QString& name, const QString& caption, const QString& hint)
{
    // The page is created without a parent; addTab reparents it to the tab widget, which then owns
    // it.
    auto* page = new QWidget;
    page->setObjectName(name);
    const int index = m_pc->addTab(page, caption);
    m_pc->setTabToolTip(index, hint);
    return page;
}

void TPagedInfoDialog::FitToPages(int margin, int minWidth)
{
    // Only direct children of each page are measured, so a widget nested inside a container counts
    // through the container's own geometry.
    int right = 0;
    int bottom = 0;
    for (int index = 0; index < m_pc->count(); ++index)
        for (const QWidget* child :
             m_pc->widget(index)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Qt's right() is x + width - 1, hence the +1: a label at x 10 and 100 wide ends at
            // right() 109, giving an extent of 110.
            right = std::max(right, child->geometry().right() + 1);
            bottom = std::max(bottom, child->geometry().bottom() + 1);
        }
    // For example, labels reaching 300 with margin 12 and minWidth 400 give max(400, 312) = 400.
    const int width = std::max(minWidth, right + margin);
    // The height adds the tab bar's preferred height to the deepest page extent and the margin.
    const int height = m_pc->tabBar()->sizeHint().height() + bottom + margin;
    // The tab widget fills the dialog from its top-left corner, and the dialog is fixed to exactly
    // that size.
    m_pc->setGeometry(0, 0, width, height);
    SetClientSize(width, height);
}

TQelkitLabel* AddInfoLabel(QWidget* parent, QPoint at, const QString& caption, const QString& hint)
{
    auto* label = new TQelkitLabel(caption, parent);
    label->move(at);
    label->setAccessibleName(PlainCaption(caption));
    // Without a hint no tool tip is set at all, rather than an empty one.
    if (!hint.isEmpty())
        label->setToolTip(hint);
    return label;
}

TQelUrlLabel* AddLink(QWidget* parent, QPoint at, const QString& caption, const QString& url, const QString& hint)
{
    auto* link = new TQelUrlLabel(parent);
    link->SetCaption(caption);
    link->SetURL(url);
    link->SetURLType(TQelUrlType::urlCustom);
    link->SetHotTrack(true);
    link->move(at);
    link->setAccessibleName(PlainCaption(caption));
    // The accessible description keeps the bare hint; only the tool tip gets the note about Space.
    link->setAccessibleDescription(hint);
    link->setToolTip(hint + QStringLiteral(" (Space opens it.)"));
    return link;
}

TQelUrlLabel* AddShippedTextLink(QWidget* parent, QPoint at, const QString& caption, const QString& fileName,
                                 const QString& hint)
{
    // applicationDirPath has no trailing separator, and the candidate helpers append file names
    // directly, so one is added.
    const QString exePath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString found = FindShippedText(exePath, fileName);
    // The link is built even when nothing was found, from an empty path, and is then disabled
    // below.
    TQelUrlLabel* link = AddLink(parent, at, caption, QUrl::fromLocalFile(found).toString(), hint);
    if (found.isEmpty()) {
        link->setEnabled(false);
        // The tool tip is replaced, so the hint and the Space note give way to the list of paths
        // that were tried.
        link->setToolTip(fileName + QStringLiteral(" was not found. Looked at: ")
                         + ShippedTextCandidates(exePath, fileName).join(QStringLiteral(", ")));
    }
    return link;
}

}  // namespace pelbrook

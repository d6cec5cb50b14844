// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QFont>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QStyleOptionTab;

namespace pelbrook {

// A row of tabs that wraps onto as many rows as its width needs; tabs keep their natural
// width (rows are not stretched). The user changes the tab with the mouse or the arrow
// keys, which runs OnChange; setting the index by program runs nothing. Assistive tools
// see a page tab list with one named page tab per caption, the selected one marked.
class TCategoryTabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TCategoryTabStrip(QWidget* parent = nullptr);

    void SetTabs(const QStringList& captions);
    int Count() const { return static_cast<int>(m_captions.size()); }
    QString Caption(int index) const { return m_captions.value(index); }

    // -1 while no tab is selected.
    int TabIndex() const { return m_index; }
    void SetTabIndex(int index);

    // The next or previous tab, wrapping round, as if the user had picked it.
    void SelectNeighbour(bool forward);
    // The tab of this index, as if the user had clicked it.
    void Choose(int index) { pick(index); }

    int RowCount() const { return m_rowCount; }
    int RowCountFor(int width) const { return layoutTabs(width, nullptr); }
    QRect TabRect(int index) const { return m_rects.value(index); }
    int HotIndex() const { return m_hot; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QSize tabSize(int index) const;
    int captionAdvance(int index) const;
    void initTabOption(QStyleOptionTab& option, int index) const;
    // The tab rectangles for a width; gives the number of rows.
    int layoutTabs(int width, QVector<QRect>* rects) const;
    void relayout();
    int tabAt(const QPoint& point) const;
    void pick(int index);
    // Tells assistive tools which tab is selected now, and that it has the focus when the strip has.
    void announceSelection(int previous);
    void setHot(int index);

    QStringList m_captions;
    // The captions' widths, and what they were measured in.
    struct Advances {
        struct Subject {
            QFont font;
            int dpi = 0;
            bool operator==(const Subject&) const = default;
        };
        Subject subject;
        QList<int> widths;
    };
    mutable Advances m_advances;
    QVector<QRect> m_rects;
    int m_rowCount = 0;
    int m_index = -1;
    int m_hot = -1;
};

}  // namespace pelbrook

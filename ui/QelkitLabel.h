// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"
#include "look/QelkitColorSets.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

namespace pelbrook {

enum class TQelLabelAttachType : std::uint8_t { elaLeft, elaTop, elaRight, elaBottom };
enum class TQelLabelAttachAlignH : std::uint8_t { elhLeft, elhCenter, elhRight };
enum class TQelLabelAttachAlignV : std::uint8_t { elvTop, elvCenter, elvBottom };

struct TQelLabelAttachment {
    TQelLabelAttachType type = TQelLabelAttachType::elaLeft;
    TQelLabelAttachAlignH alignH = TQelLabelAttachAlignH::elhLeft;
    TQelLabelAttachAlignV alignV = TQelLabelAttachAlignV::elvTop;
    int marginH = 2;
    int marginV = 2;
};

// Where a label of the given size sits next to a control occupying `control`.
QPoint attachedLabelPosition(const QRect& control, const QSize& label, const TQelLabelAttachment& attachment);

// A caption as it reads, without its accelerator marks: "&Decimals" -> Decimals, "A&&B" -> A&B.
QString PlainCaption(const QString& caption);

// A text label that can keep itself next to a control, with raised or sunken text and hot tracking.
// Ampersands in the caption mark the accelerator, which focuses the attached control (the part
// of it that takes the focus, for a composite field). The label is sized so that the whole
// ink of its caption shows, also where glyphs reach past their advance.
class TQelCustomLabel : public QLabel {
    Q_OBJECT

public:
    using TQelNotifyEvent = std::function<void(QObject* sender)>;

    explicit TQelCustomLabel(QWidget* parent = nullptr);
    TQelCustomLabel(const QString& caption, QWidget* parent = nullptr);
    ~TQelCustomLabel() override;

    // The caption; the label sizes itself to it unless it wraps words.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    TQelLabelStyle LabelStyle() const { return m_labelStyle; }
    void SetLabelStyle(TQelLabelStyle style);
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value) { m_hotTrack = value; }
    bool HotUnderline() const { return m_hotUnderline; }
    void SetHotUnderline(bool value) { m_hotUnderline = value; }
    TQelColor HotColor() const { return m_hotColor; }
    void SetHotColor(TQelColor color) { m_hotColor = color; }

    QWidget* AttachToControl() const { return m_attached; }
    void SetAttachToControl(QWidget* control);
    TQelLabelAttachType AttachType() const { return m_attachment.type; }
    void SetAttachType(TQelLabelAttachType type);
    // Changing an alignment resets the matching margin to 0.
    TQelLabelAttachAlignH AttachAlignH() const { return m_attachment.alignH; }
    void SetAttachAlignH(TQelLabelAttachAlignH align);
    TQelLabelAttachAlignV AttachAlignV() const { return m_attachment.alignV; }
    void SetAttachAlignV(TQelLabelAttachAlignV align);
    int AttachMarginH() const { return m_attachment.marginH; }
    void SetAttachMarginH(int margin);
    int AttachMarginV() const { return m_attachment.marginV; }
    void SetAttachMarginV(int margin);

    // A label that is not transparent fills its area with its background colour first.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

    int Right() const { return x() + width(); }
    void SetRight(int right) { move(right - width(), y()); }
    int Bottom() const { return y() + height(); }
    void SetBottom(int bottom) { move(x(), bottom - height()); }

    // The colour the caption is drawn in.
    QColor fontColor() const { return palette().color(QPalette::WindowText); }
    void setFontColor(const QColor& colour);

    // Places the label next to its attached control; nothing while none is attached.
    void Reposition();

    TQelNotifyEvent OnMouseEnter;
    TQelNotifyEvent OnMouseExit;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption's layout box in whole pixels, and how far its ink passes each edge of it.
    struct CaptionBox {
        QSize size;
        QMargins overhang;
    };

    // What a caption's measurement depends on, and what it gave.
    struct Measured {
        struct Subject {
            QString caption;
            QFont font;
            bool mnemonic;
            int dpi;
            bool operator==(const Subject&) const = default;
        };
        CaptionBox box;
        Subject subject;
    };

    void fitToCaption();
    QString measuredCaption() const;
    CaptionBox captionBox() const;
    CaptionBox measure(const Measured::Subject& subject) const;
    void setUnderlined(bool underlined);
    void nameFocusTaker();
    void mouseEntered();
    void mouseLeft();
    int textFlags() const;

    TQelLabelStyle m_labelStyle = TQelLabelStyle::elsNormal;
    bool m_hotTrack = false;
    bool m_hotUnderline = true;
    TQelColor m_hotColor = clHighlight;
    TQelLabelAttachment m_attachment;
    QPointer<QWidget> m_attached;
    bool m_repositioning = false;

    // What hot tracking changed, to give back when the mouse leaves.
    struct HotSave {
        QColor colour;
        bool underlined;
    };
    std::optional<HotSave> m_hotSave;
    mutable std::optional<Measured> m_measured;
};

// The label every window uses to caption its fields.
class TQelkitLabel : public TQelCustomLabel {
    Q_OBJECT

public:
    using TQelCustomLabel::TQelCustomLabel;
};

}  // namespace pelbrook

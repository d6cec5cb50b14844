// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <optional>

namespace pelbrook {

namespace {

// The icon made, shared by the engine's clones, so it is made once.
struct Made {
    std::function<QIcon()> make;
    std::optional<QIcon> icon;

    const QIcon& get()
    {
        if (!icon)
            icon = make();
        return *icon;
    }
};

// Each call goes to the icon made, through the calls of QIcon that hand it on unchanged:
// a pixmap at ratio 1 is the made engine's own pixmap, and one at a larger ratio its scaled
// pixmap of the same device size.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<Made> made) : m_made(std::move(made)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_made->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_made->get().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_made->get().pixmap(size / scale, scale, mode, state);
    }

    // The size of the pixmap the icon gives for `size`, which is what its engine measures.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_made->get().availableSizes(mode, state);
    }

    bool isNull() override { return m_made->get().isNull(); }

    QIconEngine* clone() const override { return new DeferredIconEngine(m_made); }

private:
    std::shared_ptr<Made> m_made;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::make_shared<Made>(Made{std::move(make), std::nullopt})));
}

}  // namespace pelbrook

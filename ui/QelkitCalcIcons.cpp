// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcIcons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Resources of a static library are registered by hand; this must stand outside any namespace.
static void registerCalcIcons()
{
    Q_INIT_RESOURCE(CalcIcons);
}

namespace pelbrook {

namespace {

// A drawn picture: which one, in which colour, at how many device pixels.
struct DrawnKey {
    QString name;
    QRgb colour;
    QSize size;

    friend bool operator==(const DrawnKey&, const DrawnKey&) = default;
};

size_t qHash(const DrawnKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.colour, key.size.width(), key.size.height());
}

// Every picture is drawn once a run for each colour and size: a window makes its icons anew
// each time it opens, and a button asks for its picture at every paint, so the lookup must be
// cheap. The few colours and sizes a run sees bound the drawings kept; they go with the
// application object, as pixmaps may not outlive it.
QHash<DrawnKey, QPixmap>& drawnPictures()
{
    static QHash<DrawnKey, QPixmap>* const drawn = [] {
        auto* pictures = new QHash<DrawnKey, QPixmap>;
        qAddPostRoutine([] { drawnPictures().clear(); });
        return pictures;
    }();
    return *drawn;
}

// The pictures say "currentColor"; each mode gets the text with its colour put in.
class TintedSvgEngine final : public QIconEngine {
public:
    TintedSvgEngine(QString name, QByteArray svg, const QPalette& palette)
        : m_name(std::move(name)), m_svg(std::move(svg)),
          m_normal(palette.color(QPalette::Active, QPalette::ButtonText)),
          m_disabled(palette.color(QPalette::Disabled, QPalette::ButtonText))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer renderer(tinted(mode));
        renderer.render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap& picture = drawnPictures()[DrawnKey{m_name, colour(mode).rgba(), size}];
        if (picture.isNull())
            picture = drawn(size, mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new TintedSvgEngine(*this); }
    QString key() const override { return QStringLiteral("pelbrook-tinted-svg"); }

private:
    QPixmap drawn(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return picture;
    }

    const QColor& colour(QIcon::Mode mode) const { return mode == QIcon::Disabled ? m_disabled : m_normal; }

    QByteArray tinted(QIcon::Mode mode) const
    {
        QByteArray text = m_svg;
        return text.replace("currentColor", colour(mode).name().toLatin1());
    }

    QString m_name;
    QByteArray m_svg;
    QColor m_normal;
    QColor m_disabled;
};

}  // namespace

QIcon calcIcon(const QString& name, const QPalette& palette)
{
    static const bool registered = (registerCalcIcons(), true);
    Q_UNUSED(registered);
    static QHash<QString, QByteArray> texts;  // read once each
    auto text = texts.find(name);
    if (text == texts.end()) {
        QFile file(QStringLiteral(":/calc/icons/%1.svg").arg(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text = texts.insert(name, file.readAll());
    }
    return QIcon(new TintedSvgEngine(name, *text, palette));
}

}  // namespace pelbrook

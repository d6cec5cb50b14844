// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "ui/QelkitLabel.h"

#include <QString>

#include <cstdint>

namespace pelbrook {

enum class TQelUrlType : std::uint8_t {
    urlHTTP,
    urlMailTo,
    urlFTP,
    urlHTTPS,
    urlNews,
    urlNNTP,
    urlTelnet,
    urlGopher,
    urlWAIS,
    urlFile,
    urlProspero,
    urlSkypeCall,
    urlCallTo,
    urlCustom,
    urlCustomPrefix
};

// The link as it is handed to the shell: completed with the scheme its kind asks for.
QString CompleteLink(const QString& url, TQelUrlType type, const QString& customPrefix);

// A label that opens a web address, a mail address or another link with the shell's default action.
// It is a tab stop, so the keyboard reaches it too: Enter or Space opens the link.
class TQelUrlLabel : public TQelCustomLabel {
    Q_OBJECT

public:
    explicit TQelUrlLabel(QWidget* parent = nullptr);

    QString URL() const { return m_url; }
    void SetURL(const QString& url) { m_url = url; }
    TQelUrlType URLType() const { return m_urlType; }
    void SetURLType(TQelUrlType type) { m_urlType = type; }
    // True: a single click opens the link; false: a double click does.
    bool SingleClick() const { return m_singleClick; }
    void SetSingleClick(bool value) { m_singleClick = value; }
    QString CustomPrefix() const { return m_customPrefix; }
    void SetCustomPrefix(const QString& prefix) { m_customPrefix = prefix; }

    // Opens the completed link; true when the shell reports success.
    bool OpenLink();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_url;
    TQelUrlType m_urlType = TQelUrlType::urlHTTP;
    bool m_singleClick = true;
    QString m_customPrefix;
};

}  // namespace pelbrook

// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/SigFigForm.h"

#include "conversion/PelbrookTexts.h"
#include "ui/QelkitEdit.h"
#include "ui/QelkitUrlLabel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelbrook {

// The controls get fixed places first, because FormCreate reads those places to size the dialog
// and the memo.
TSigFigForm::TSigFigForm(QWidget* parent) : TInfoDialog(parent)
{
    setWindowTitle(QStringLiteral("About Significant Figures"));
    QFont font = this->font();
    // Set before the children are made, so the memo and the button start from this 8-point font,
    // and the button's bold copy is 8-point too.
    font.setPointSize(8);
    setFont(font);

    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setTabChangesFocus(true);
    m_memo1->setGeometry(5, 5, 301, 306);
    m_memo1->setAccessibleName(QStringLiteral("About significant figures"));
    m_memo1->setToolTip(QStringLiteral("How many figures of a result can be trusted."));

    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("OkBtn"));
    m_okBtn->setGeometry(231, 316, 75, 43);
    QFont bold = m_okBtn->font();
    bold.setBold(true);
    m_okBtn->setFont(bold);
    // As the default button it is pressed by Enter anywhere in the dialog.
    m_okBtn->setDefault(true);
    m_okBtn->setToolTip(QStringLiteral("Closes this note (Enter or Escape)."));
    connect(m_okBtn, &QPushButton::clicked, this, &TSigFigForm::OkBtnClick);

    // The guide link shares the button's top at the left; its Bottom places the Readme link 4
    // pixels below it.
    TQelUrlLabel* guide = AddLink(this, QPoint(5, 316), QStringLiteral("NIST Guide to the SI"), SiGuideUrl,
                                  QStringLiteral("Opens NIST Special Publication 811, the Guide for the Use of the "
                                                 "International System of Units, on the web."));
    AddShippedTextLink(this, QPoint(5, guide->Bottom() + 4), QStringLiteral("Pelbrook Readme"),
                       QStringLiteral("Readme.txt"), QStringLiteral("Opens Pelbrook's Readme in the text viewer."));
    // Runs last, once every control exists and has its place.
    FormCreate();
}

void TSigFigForm::FormCreate()
{
    const SigFigTexts& texts = Texts().sigFig;
    m_okBtn->setText(QString::fromUtf8(texts.okBtnCaption));
    m_okBtn->setAccessibleName(m_okBtn->text());

    // Filled unwrapped, one line per paragraph and one empty line after each.
    m_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each paragraph is followed by an empty entry, so paragraphs A and B join as "A\n\nB\n".
    QStringList lines;
    for (std::string_view paragraph : texts.paragraphs)
        lines << QString::fromUtf8(paragraph) << QString();
    m_memo1->setPlainText(lines.join(QLatin1Char('\n')));

    // The memo's left margin is also the margin on the right and at the bottom.
    const int margin = m_memo1->x();
    // With the memo at x 5 and the button at 231,316 sized 75 by 43, the client area is 311 by 364
    // and the memo 301 wide.
    const int clientWidth = m_okBtn->x() + m_okBtn->width() + margin;
    const int clientHeight = m_okBtn->y() + m_okBtn->height() + margin;
    SetClientSize(clientWidth, clientHeight);
    m_memo1->resize(clientWidth - 2 * margin, m_memo1->height());
    // Wrapping comes back on only after the resize, so lines break at the final width.
    m_memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // With click focus only, Tab passes over the read-only memo.
    m_memo1->setFocusPolicy(DefaultNoTabStopOnReadOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void ShowSigFigDialog()
{
    // The active window may be null, in which case the dialog has no parent; exec blocks until OK
    // accepts it.
    TSigFigForm dialog(QApplication::activeWindow());
    dialog.exec();
}

}  // namespace pelbrook

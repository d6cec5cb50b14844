// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AboutCalcsForm.h"

#include "app/SvgIcon.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitUrlLabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace pelbrook {

namespace {

// Every example's output is what the converter prints for it, which the tests check.
const std::vector<ConverterPage> Pages{
    {"OneValue",
     "One Value",
     "pelbrook-convert converts at the command line what the window converts: VALUE FROM TO. Units go by "
     "either English spelling in any case, by common symbols or by their enumerators; the value may be an "
     "expression.",
     {
         {{"3", "ft", "m"}, "", "0.9144\n"},
         {{"--decimals", "2", "100", "km/h", "mph"}, "", "62.14\n"},
         {{"-c", "Temperature", "20", "C", "F"}, "", "68\n"},
         {{"4+1/12", "ft", "in"}, "", "49\n"},
         {{"--us", "--decimals", "3", "1", "gallons (us)", "liters"}, "", "3.785\n"},
     }},
    {"Batches",
     "Batches",
     "Given \"-\" in place of the operands, pelbrook-convert reads lines of VALUE, FROM and TO separated by tabs "
     "from standard input and writes one result a line. A refused line says why and the others go on; the "
     "exit status is then 1.",
     {
         {{"-"},
          "1\tin\tmm\n-300\tC\tK\n5\tkg\tlb\n",
          "25.4\nerror: Temperature cannot be below -273.15 C\n11.023113109243879\n"},
     }},
    {"Expressions",
     "Expressions",
     "--eval prints the value of an expression, with the functions and constants of the calculator. Angles "
     "are in radians unless --degrees is given.",
     {
         {{"--eval", "2*sin(30)+1"}, "", "-0.97606324818572358\n"},
         {{"--degrees", "--eval", "2*sin(30)+1"}, "", "2\n"},
         {{"--eval", "sqrt(2)*10"}, "", "14.1421356237309505\n"},
     }},
    {"Details",
     "How It Converts",
     "--chain shows the steps a conversion is computed by, --exact the shortest text that reads back to the "
     "same 80-bit result, and --feet-inches a length in feet, inches and fractions of an inch.",
     {
         {{"--chain", "1", "mi", "km"}, "", "1.609344\nMiles → Kilometres: × 1760 × 36 × 0.0254 × 0.001\n"},
         {{"--exact", "1", "lb", "kg"}, "", "0.45359237\n"},
         {{"--feet-inches", "1.8", "m", "ft"}, "", "5.90551181102362205\n5′ 10 ⅞″ (+0.0089″)\n"},
     }},
};

// The page data holds UTF-8 text such as "→" and "′" in the outputs, so each string_view is
// decoded as UTF-8 and not as Latin-1.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text);
}

// Quoted for the shell where a blank or a shell character would split or change it.
QString shellWord(std::string_view arg)
{
    // Compiled once, on first use. A word made only of letters, digits and _ . / + = - passes as
    // it is. Any other word is wrapped in single quotes, and so is an empty one, since + needs at
    // least one character. For example, "4+1/12" and "km/h" stay bare, while "gallons (us)" and
    // "2*sin(30)+1" become 'gallons (us)' and '2*sin(30)+1'.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+=-]+$"));
    const QString word = fromUtf8(arg);
    return plain.match(word).hasMatch() ? word : QLatin1Char('\'') + word + QLatin1Char('\'');
}

// Each example becomes "$ ", its command line, a line break, then its output, which already ends
// in a line break. Joining the examples with one more line break leaves a blank line between them,
// and trimmed() drops the last output's final break. The Expressions page gives 3 commands, 3
// outputs and 2 blank lines, which makes 8 lines.
QString examplesText(const ConverterPage& content)
{
    QStringList lines;
    for (const ConverterExample& example : content.examples)
        lines << QStringLiteral("$ ") + ExampleCommandLine(example) + QLatin1Char('\n') + fromUtf8(example.output);
    return lines.join(QLatin1Char('\n')).trimmed();
}

}  // namespace

// A reference to the file's static table, valid for the whole run.
const std::vector<ConverterPage>& ConverterPages()
{
    return Pages;
}

// Input is shown as a printf argument with tabs and line breaks written as the escapes \t and \n,
// so the command stays on one line and printf turns them back. The Batches page reads: printf
// '1\tin\tmm\n-300\tC\tK\n5\tkg\tlb\n' | pelbrook-convert -. Each argument then follows after a
// blank, quoted by shellWord.
QString ExampleCommandLine(const ConverterExample& example)
{
    QString line;
    if (!example.input.empty())
        line = QStringLiteral("printf '")
            + fromUtf8(example.input)
                  .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
                  .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
            + QStringLiteral("' | ");
    line += QStringLiteral("pelbrook-convert");
    for (std::string_view arg : example.args)
        line += QLatin1Char(' ') + shellWord(arg);
    return line;
}

// One page is built per table entry, in table order. FormCreate runs last, once every page exists.
TAboutCalcsForm::TAboutCalcsForm(QWidget* parent) : TPagedInfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Pelbrook at the Command Line"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    for (const ConverterPage& content : Pages)
        buildPage(content);
    FormCreate();
}

// Widgets are placed at fixed positions: the 32-pixel icon at the left, and a text column 620 wide
// starting at x = 54. Each widget below the intro is placed from the bottom of the one before it,
// so the order of these steps matters.
void TAboutCalcsForm::buildPage(const ConverterPage& content)
{
    const QString caption = fromUtf8(content.caption);
    QWidget* page =
        AddPage(fromUtf8(content.name), caption, caption + QStringLiteral(": examples of pelbrook-convert"));
    auto* picture = new QLabel(page);
    picture->setGeometry(5, 5, 32, 32);
    picture->setPixmap(SvgIcon(QStringLiteral(":/icons/pelbrook.svg"), QSize(32, 32), devicePixelRatio()).pixmap(32));
    picture->setAccessibleName(QStringLiteral("Pelbrook's icon"));

    const int textWidth = 620;
    TQelkitLabel* intro = AddInfoLabel(page, QPoint(54, 5), fromUtf8(content.intro));
    intro->setWordWrap(true);
    // The height comes from heightForWidth at the final width, so the wrapped intro gets every
    // line it needs. The examples box below is placed from the intro's Bottom(), which depends on
    // this resize.
    intro->resize(textWidth, intro->heightForWidth(textWidth));

    auto* examples = new QPlainTextEdit(page);
    examples->setObjectName(QStringLiteral("Examples"));
    examples->setReadOnly(true);
    // The box is read-only, so Tab has nothing to type. Letting it move the focus keeps keyboard
    // users from being held in the box.
    examples->setTabChangesFocus(true);
    // Each command stays on one line exactly as it would be typed; long lines scroll sideways
    // instead of breaking.
    examples->setLineWrapMode(QPlainTextEdit::NoWrap);
    examples->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    examples->setPlainText(examplesText(content));
    examples->setAccessibleName(caption + QStringLiteral(" examples"));
    examples->setToolTip(QStringLiteral("Commands and what they print; select and copy them to try them."));
    // Each line of plain text is one block, so the height is lines × line spacing, plus the frame
    // and the document margin on both sides, plus 4 pixels. On the Expressions page, 8 lines need
    // no vertical scrolling.
    const int lines = examples->document()->blockCount();
    const int frame = 2 * examples->frameWidth() + 2 * static_cast<int>(examples->document()->documentMargin());
    examples->setGeometry(54, intro->Bottom() + 10, textWidth,
                          lines * examples->fontMetrics().lineSpacing() + frame + 4);

    // The gaps are 11 pixels below the examples box and 6 below this label, both measured from the
    // widget above.
    TQelkitLabel* more =
        AddInfoLabel(page, QPoint(54, examples->geometry().bottom() + 11),
                     QStringLiteral("Every option: pelbrook-convert --help, or the manual page: man pelbrook-convert"));
    AddShippedTextLink(page, QPoint(54, more->Bottom() + 6), QStringLiteral("The converter in Pelbrook's Readme"),
                       QStringLiteral("Readme.txt"), QStringLiteral("Opens Pelbrook's Readme in the text viewer."));
}

void TAboutCalcsForm::FormCreate()
{
    FitToPages(40, 720);
}

void ShowProductsDialog()
{
    // QApplication::activeWindow() is null when no window of the program is active; the dialog
    // then has no parent. The dialog lives on the stack, so it is destroyed when exec() returns.
    TAboutCalcsForm dialog(QApplication::activeWindow());
    dialog.exec();
}

}  // namespace pelbrook

// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/InfoDialog.h"

#include <string_view>
#include <vector>

namespace pelbrook {

// One use of the command-line converter as the dialog shows it: its arguments, what it
// reads from standard input (empty when nothing) and what it prints.
struct ConverterExample {
    std::vector<std::string_view> args;
    std::string_view input;
    std::string_view output;
};

// A page of the dialog: what one way of using the converter does, with examples.
struct ConverterPage {
    std::string_view name;
    std::string_view caption;
    std::string_view intro;
    std::vector<ConverterExample> examples;
};

// The pages, in order.
const std::vector<ConverterPage>& ConverterPages();

// An example as it is typed at a shell prompt, its input piped in by printf.
QString ExampleCommandLine(const ConverterExample& example);

// What the project offers besides the window: the command-line converter, pelbrook-convert,
// shown by examples of single values, batches, expressions and its views of a conversion.
class TAboutCalcsForm : public TPagedInfoDialog {
    Q_OBJECT

public:
    explicit TAboutCalcsForm(QWidget* parent);

private:
    void FormCreate();
    void buildPage(const ConverterPage& content);
};

// Shows the dialog modally over the active window, on its first page.
void ShowProductsDialog();

}  // namespace pelbrook

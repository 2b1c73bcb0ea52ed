// The Steps of the user guide name the controls the user presses by the captions the forms show:
// every bold text of a step (.STEP frmName) must stand on that form, so that the steps cannot
// drift from the forms.  And every menu chapter has its Steps.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/list_column_heading.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tolvane;
using tolvane::testsupport::FormTest;

const std::filesystem::path guideSources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";

// One numbered step of a chapter's Steps, with the bold texts of its lines.
struct GuideStep {
    std::string chapter; // "Variable Appraisals > Unrestricted"
    std::string file;    // variable.ms
    int line = 0;        // the line of its .STEP
    int number = 0;      // its number in the chapter's Steps
    std::string form;    // the object name of the form the step is done on
    std::vector<std::string> boldTexts;
};

// A caption as the user reads it: groff escapes that stand for characters replaced by them,
// the accelerator '&' removed, runs of blanks and line breaks one blank, no blanks at the ends.
std::string readable(std::string text) {
    static const std::vector<std::pair<std::string, std::string>> escapes = {
        {R"(\(lq)", "\""},     {R"(\(rq)", "\""}, {R"(\(aq)", "'"}, {R"(\(em)", "\u2014"},
        {R"(\(en)", "\u2013"}, {R"(\-)", "-"},    {R"(\&)", ""},    {R"(\|)", ""},
        {R"(\^)", ""},         {R"(\c)", ""},     {R"(\ )", " "},   {R"(\e)", "\\"}};
    for (const auto& [escape, character] : escapes) {
        for (std::size_t at = text.find(escape); at != std::string::npos;
             at = text.find(escape, at + character.size())) {
            text.replace(at, escape.size(), character);
        }
    }
    std::string result;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (blank) {
            if (!result.empty() && result.back() != ' ') {
                result += ' ';
            }
        } else if (c != '&') {
            result += c;
        }
    }
    while (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    return result;
}

// The runs set in bold in a step's text: from \fB to the next font change.
std::vector<std::string> boldRuns(const std::string& text) {
    std::vector<std::string> runs;
    for (std::size_t start = text.find(R"(\fB)"); start != std::string::npos;
         start = text.find(R"(\fB)", start)) {
        start += 3;
        const std::size_t end = text.find(R"(\f)", start);
        runs.push_back(readable(text.substr(start, end - start)));
        if (end == std::string::npos) {
            break;
        }
        start = end;
    }
    return runs;
}

// The first argument of a macro line (quoted or one word).
std::string firstArgument(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
        return {};
    }
    std::string rest = line.substr(space + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    if (rest.starts_with('"')) {
        return rest.substr(1, rest.find('"', 1) - 1);
    }
    return rest.substr(0, rest.find(' '));
}

// The path a .MENUITEM line names, its quoted captions joined by " > ".
std::string menuPath(const std::string& line) {
    std::string path;
    bool inside = false;
    std::string caption;
    for (const char c : line) {
        if (c == '"') {
            if (inside) {
                path += (path.empty() ? "" : " > ") + caption;
                caption.clear();
            }
            inside = !inside;
        } else if (inside) {
            caption += c;
        }
    }
    return path;
}

bool isMacro(const std::string& line, const std::string& name) {
    return line == name || line.starts_with(name + " ");
}

// A macro that ends the text of a step.
bool endsStep(const std::string& line) {
    for (const char* name :
         {".SECTION", ".MENUITEM", ".CHAPTER", ".STEPS", ".STEP", ".LP", ".PP", ".NH", ".SH"}) {
        if (isMacro(line, name)) {
            return true;
        }
    }
    return false;
}

struct ChapterSteps {
    std::string chapter;
    std::string file;
    bool hasSteps = false;
    int stepCount = 0;
};

struct GuideText {
    std::vector<GuideStep> steps;
    std::vector<ChapterSteps> chapters;
    std::set<std::string> picturedForms; // the forms of the .FORM pictures
};

// The form a .FORM line pictures: its second argument, or the picture's name when it has none.
std::string picturedForm(const std::string& line) {
    std::istringstream words(line);
    std::string macro;
    std::string picture;
    std::string form;
    words >> macro >> picture >> form;
    return form.empty() ? picture : form;
}

GuideText readGuide() {
    GuideText guide;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(guideSources)) {
        if (entry.path().extension() == ".ms") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        std::ifstream in(path);
        std::string line;
        std::string chapter;
        int lineNumber = 0;
        int stepNumber = 0;
        GuideStep* step = nullptr;
        std::string text;
        const auto finishStep = [&]() {
            if (step != nullptr) {
                step->boldTexts = boldRuns(text);
            }
            step = nullptr;
            text.clear();
        };
        while (std::getline(in, line)) {
            ++lineNumber;
            if (isMacro(line, ".MENUITEM")) {
                chapter = menuPath(line);
                guide.chapters.push_back({chapter, path.filename().string(), false, 0});
                stepNumber = 0;
            }
            if (isMacro(line, ".FORM")) {
                guide.picturedForms.insert(picturedForm(line));
            }
            if (isMacro(line, ".STEPS") && !guide.chapters.empty()) {
                guide.chapters.back().hasSteps = true;
                stepNumber = 0;
            }
            if (line.starts_with('.') && endsStep(line)) {
                finishStep();
            }
            if (isMacro(line, ".STEP")) {
                if (!guide.chapters.empty()) {
                    ++guide.chapters.back().stepCount;
                }
                guide.steps.push_back({chapter,
                                       path.filename().string(),
                                       lineNumber,
                                       ++stepNumber,
                                       firstArgument(line),
                                       {}});
                step = &guide.steps.back();
            } else if (step != nullptr && isMacro(line, ".B")) {
                text += R"(\fB)" + firstArgument(line) + R"(\fP )";
            } else if (step != nullptr && !line.starts_with('.')) {
                text += line + "\n";
            }
        }
        finishStep();
    }
    return guide;
}

std::string plain(const QString& text) {
    return readable(text.toStdString());
}

QString labelText(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
                   (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))
               ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
               : label.text();
}

// Every caption the form shows: buttons, option buttons and check boxes, labels, frame titles,
// its title, its menus and their items, tabs, and the headings of its grids and lists.
std::set<std::string> captionsOf(const QWidget& form) {
    std::set<std::string> captions{plain(form.windowTitle())};
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        captions.insert(plain(button->text()));
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        captions.insert(plain(labelText(*label)));
        if (const auto* heading = qobject_cast<const ui::ListColumnHeading*>(label)) {
            for (const QString& piece : heading->pieces()) {
                captions.insert(plain(piece));
            }
        }
    }
    for (const QGroupBox* frame : form.findChildren<QGroupBox*>()) {
        captions.insert(plain(frame->title()));
    }
    for (const QAction* action : form.findChildren<QAction*>()) {
        captions.insert(plain(action->text()));
    }
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        captions.insert(plain(menu->title()));
    }
    for (const QTabBar* tabs : form.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            captions.insert(plain(tabs->tabText(i)));
        }
    }
    for (const QTableWidget* grid : form.findChildren<QTableWidget*>()) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (const QTableWidgetItem* heading = grid->horizontalHeaderItem(column)) {
                captions.insert(plain(heading->text()));
            }
            if (grid->rowCount() > 0 && grid->item(0, column) != nullptr) {
                captions.insert(plain(grid->item(0, column)->text()));
            }
        }
    }
    captions.erase(std::string());
    return captions;
}

// A step names a caption whole, or the first sentences of a long one (a question that a
// label asks, then explains).
bool showsCaption(const std::set<std::string>& captions, const std::string& bold) {
    if (captions.contains(bold)) {
        return true;
    }
    if (bold.empty() || std::string_view(".?:!").find(bold.back()) == std::string_view::npos) {
        return false;
    }
    return std::ranges::any_of(
        captions, [&](const std::string& caption) { return caption.starts_with(bold + " "); });
}

std::string listed(const std::set<std::string>& captions) {
    std::string list;
    for (const std::string& caption : captions) {
        list += (list.empty() ? "\"" : ", \"") + caption + "\"";
    }
    return list;
}

TEST(GuideStepsReading, FindsTheBoldRunsOfAStepAsTheUserReadsThem) {
    const struct {
        std::string text;
        std::vector<std::string> bold;
    } cases[] = {
        {R"(Press \fBSpecify Input File\fP.)", {"Specify Input File"}},
        {"Choose \\fBOUTPUT\nTO\\fR and \\fBCONTINUE\\fP", {"OUTPUT TO", "CONTINUE"}},
        {R"(Type \fIthe name\fP, then \fB\(lqOK\(rq\fP)", {"\"OK\""}},
        {R"(\fBAudited\-Examined\fP then \fBE&xit\fP)", {"Audited-Examined", "Exit"}},
        {R"(No bold here, \f(CWfrmVarSRS\fP only)", {}},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(boldRuns(one.text), one.bold) << one.text;
    }
}

class GuideStepsTest : public FormTest {};

TEST(GuideStepsReading, TakesACaptionWholeOrItsFirstSentences) {
    const std::set<std::string> captions{"OK", "How many columns? Count them all.", "Sample Size"};
    EXPECT_TRUE(showsCaption(captions, "OK"));
    EXPECT_TRUE(showsCaption(captions, "How many columns?"));
    EXPECT_FALSE(showsCaption(captions, "How many"));
    EXPECT_FALSE(showsCaption(captions, "Sample"));
    EXPECT_FALSE(showsCaption(captions, "Sample Size:"));
}

// The guide's menu chapters: one per main-menu item that opens a method.
constexpr std::size_t kMenuChapters = 29;

TEST_F(GuideStepsTest, EveryBoldCaptionOfAStepStandsOnTheFormItNames) {
    const GuideText guide = readGuide();
    // A reader that found no steps, or steps without their bold captions, would check nothing:
    // every menu chapter has at least three steps, and most steps name a caption or two.
    ASSERT_GE(guide.steps.size(), 3 * kMenuChapters);
    std::size_t captionsChecked = 0;
    std::map<std::string, std::set<std::string>> formCaptions;
    for (const GuideStep& step : guide.steps) {
        const std::string where = step.chapter + ", step " + std::to_string(step.number) + " (" +
                                  step.file + ":" + std::to_string(step.line) + ")";
        auto known = formCaptions.find(step.form);
        if (known == formCaptions.end()) {
            ui::TolvaneForm* form = ui::forms::find(QString::fromStdString(step.form));
            if (form == nullptr) {
                ADD_FAILURE() << where << ": no form named \"" << step.form << "\"";
                continue;
            }
            known = formCaptions.emplace(step.form, captionsOf(*form)).first;
        }
        for (const std::string& bold : step.boldTexts) {
            ++captionsChecked;
            EXPECT_TRUE(showsCaption(known->second, bold))
                << where << ": form " << step.form << " shows no caption \"" << bold
                << "\"; its captions: " << listed(known->second);
        }
    }
    EXPECT_GE(captionsChecked, 2 * guide.steps.size()) << "bold captions checked";
}

TEST(GuideStepsReading, TakesThePicturedFormFromAFormLine) {
    EXPECT_EQ(picturedForm(".FORM frmVarSRS"), "frmVarSRS");
    EXPECT_EQ(picturedForm(".FORM frmVarSRS-data frmVarSRS"), "frmVarSRS");
    EXPECT_EQ(picturedForm(".FORM frmInputFileRHC23Stage-3 frmInputFileRHC23Stage"),
              "frmInputFileRHC23Stage");
}

// The user who follows a step sees the form it is done on: every form a step names has its
// picture somewhere in the guide (a dialog met in several chapters is pictured once).
TEST(GuideSteps, EveryFormAStepIsDoneOnIsPictured) {
    const GuideText guide = readGuide();
    ASSERT_GE(guide.picturedForms.size(), 2 * kMenuChapters);
    for (const GuideStep& step : guide.steps) {
        EXPECT_TRUE(guide.picturedForms.contains(step.form))
            << step.chapter << ", step " << step.number << " (" << step.file << ":" << step.line
            << "): the form " << step.form << " has no picture in the guide";
    }
}

TEST(GuideSteps, EveryMenuChapterHasItsSteps) {
    const GuideText guide = readGuide();
    ASSERT_EQ(guide.chapters.size(), kMenuChapters);
    for (const ChapterSteps& chapter : guide.chapters) {
        EXPECT_TRUE(chapter.hasSteps)
            << "chapter \"" << chapter.chapter << "\" (" << chapter.file << ") has no Steps";
        // Choosing the menu item, filling its form and reading its results are three steps.
        EXPECT_GE(chapter.stepCount, 3)
            << "chapter \"" << chapter.chapter << "\" (" << chapter.file << ") has too few steps";
    }
}

} // namespace

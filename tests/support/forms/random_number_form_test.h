// Form tests of the random-number forms: the boxes of a request typed as the user leaves them,
// the frames typed into the entry pages, a typed seed, the output files named through
// File Name(s), and CONTINUE up to the summary the run shows.
#pragma once

#include "platform/ui/form.h"
#include "support/forms/form_test.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tolvane::randomnumbers::forms {
class frmRHCsample;
} // namespace tolvane::randomnumbers::forms

namespace tolvane::testsupport {

class RandomNumberFormTest : public FormTest {
protected:
    QLineEdit& box(QWidget& form, const QString& name) { return control<QLineEdit>(form, name); }
    // A file in the test's folder.
    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // A form that no menu item opens, shown from the form registry.
    ui::TolvaneForm& openFromRegistry(const char* formName);

    // The audit name and the quantities of sequential numbers and spares, each box left.
    void enterRequest(QWidget& form, const QString& auditName, const char* sequential,
                      const char* spares);
    // Each number's range of a set: txtlow and txthigh, then txtlow2 and txthigh2, and so on.
    void enterRanges(QWidget& form, const std::vector<std::pair<const char*, const char*>>& ranges);
    // Each frame's range (and its second range, when it has four entries) typed into the rows of
    // the frame entry pages, five a page.
    void enterFrames(ui::TolvaneForm& pages, const std::vector<std::vector<const char*>>& frames);
    // "Yes" to a seed of the user's, and the seed typed.
    void typeSeed(QWidget& form, const char* seed);

    // The output boxes ticked, in order.
    void tick(QWidget& form, std::initializer_list<const char*> boxes);
    // File Name(s): each of its file dialogs answered with a file of the test's folder, in order.
    void nameFiles(QWidget& form, std::initializer_list<const char*> files);
    // The review dialog (frmFileNames) queued: each named box (or label) shows its text; then OK.
    void expectReview(std::vector<std::pair<const char*, QString>> boxes);

    // CONTINUE with the database tables named `table`: the run ends with `newMessages` messages,
    // the last one `lastMessage`.
    void continueRun(QWidget& form, const QString& table, int newMessages,
                     const QString& lastMessage);
    // The summary form the run showed over the request form, with the audit name; null (and the
    // test failed) when none is shown.
    ui::TolvaneForm* shownSummary(const char* summaryName, QWidget& form, const QString& auditName);

    // The RHC selection: the kind of units and their count typed, and both seeds.
    void describeRhcRun(randomnumbers::forms::frmRHCsample& form, bool primary,
                        const QString& count, const QString& seed1, const QString& seed2);
    // The unit file of the RHC selection: its input form opened, the source chosen, the file.
    void chooseRhcInput(randomnumbers::forms::frmRHCsample& form, const char* option,
                        const QString& path);

    QTemporaryDir folder_;
};

} // namespace tolvane::testsupport

#include "reports/forms/output_device_choice.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "reports/output_device.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace tolvane::reports::forms {

namespace {

const QString kTextFileFilter = QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*");

QRadioButton* makeOption(QGroupBox& frame, const QString& name, const QString& caption,
                         const QString& toolTip) {
    auto* option = ui::namedControl<QRadioButton>(&frame, name, caption);
    option->setToolTip(toolTip);
    return option;
}

} // namespace

OutputToFrame createOutputToFrame(QWidget& parent, const OutputToFrameDesign& design) {
    OutputToFrame built;
    built.frame = ui::namedControl<QGroupBox>(&parent, design.frameName, design.frameCaption);
    built.frame->setToolTip(design.frameToolTip);
    built.optScreen =
        makeOption(*built.frame, design.screenName, design.screenCaption, design.screenToolTip);
    built.optPrinter =
        makeOption(*built.frame, design.printerName, design.printerCaption, design.printerToolTip);
    built.optDisk = makeOption(*built.frame, design.textFileName, design.textFileCaption,
                               design.textFileToolTip);
    built.optAll = makeOption(*built.frame, design.allName, design.allCaption, design.allToolTip);
    auto* layout = new QVBoxLayout(built.frame);
    // The options stand 120 twips inside the frame's left edge, as designed, which leaves the
    // longest caption ("Text File, Printer, and Screen") its room in the narrower frames.
    QMargins margins = layout->contentsMargins();
    margins.setLeft(ui::twipsToPixels(120));
    margins.setRight(ui::twipsToPixels(60));
    layout->setContentsMargins(margins);
    for (const OutputOption option : design.topToBottom) {
        switch (option) {
        case OutputOption::Screen:
            layout->addWidget(built.optScreen);
            break;
        case OutputOption::Printer:
            layout->addWidget(built.optPrinter);
            break;
        case OutputOption::TextFile:
            layout->addWidget(built.optDisk);
            break;
        case OutputOption::All:
            layout->addWidget(built.optAll);
            break;
        }
    }
    built.optScreen->setChecked(true);
    return built;
}

OutputDeviceChoice::OutputDeviceChoice(const OutputToFrame& frame, ui::CommonDialog& saveDialog,
                                       ui::CommonDialog& printerDialog,
                                       OutputDeviceChoiceBehaviour behaviour)
    : QObject(frame.frame), frame_(frame), saveDialog_(saveDialog), printerDialog_(printerDialog),
      behaviour_(std::move(behaviour)) {
    connectOption(frame_.optDisk, &OutputDeviceChoice::optDisk_Click);
    connectOption(frame_.optAll, &OutputDeviceChoice::optAll_Click);
    connectOption(frame_.optPrinter, &OutputDeviceChoice::optPrinter_Click);
    connectOption(frame_.optScreen, &OutputDeviceChoice::optScreen_Click);
}

void OutputDeviceChoice::connectOption(QAbstractButton* option,
                                       void (OutputDeviceChoice::*handler)()) {
    // Becoming chosen, by the user or from code, runs the handler.  A press on the option that
    // is already chosen changes nothing in Qt, so it is caught separately and runs it again.
    auto wasChosenAtPress = std::make_shared<bool>(false);
    connect(option, &QAbstractButton::toggled, this, [this, handler](bool chosen) {
        if (chosen) {
            (this->*handler)();
        }
    });
    connect(option, &QAbstractButton::pressed, this,
            [option, wasChosenAtPress] { *wasChosenAtPress = option->isChecked(); });
    connect(option, &QAbstractButton::clicked, this, [this, handler, wasChosenAtPress] {
        if (*wasChosenAtPress) {
            *wasChosenAtPress = false;
            (this->*handler)();
        }
    });
}

void OutputDeviceChoice::showSaveDialog() {
    saveDialog_.Filter = kTextFileFilter;
    saveDialog_.Flags = ui::CommonDialog::OverwritePrompt;
    if (behaviour_.emptyFileNameBeforeSave) {
        saveDialog_.FileName.clear();
    }
    saveDialog_.ShowSave();
}

void OutputDeviceChoice::optDisk_Click() {
    showSaveDialog();
    if (behaviour_.afterChoice) {
        behaviour_.afterChoice();
    }
}

void OutputDeviceChoice::optAll_Click() {
    showSaveDialog();
    printerDialog_.ShowPrinter();
    if (behaviour_.afterChoice) {
        behaviour_.afterChoice();
    }
}

void OutputDeviceChoice::optPrinter_Click() {
    printerDialog_.ShowPrinter();
    if (behaviour_.afterChoice) {
        behaviour_.afterChoice();
    }
}

void OutputDeviceChoice::optScreen_Click() {
    if (behaviour_.afterChoice) {
        behaviour_.afterChoice();
    }
}

state::OutputDeviceLetter OutputDeviceChoice::device() const {
    return outputDeviceFromOptions(frame_.optDisk->isChecked(), frame_.optAll->isChecked(),
                                   frame_.optPrinter->isChecked());
}

QString OutputDeviceChoice::reportFileName() const {
    return saveDialog_.FileName;
}

ReportRequest OutputDeviceChoice::reportRequest() const {
    ReportRequest request;
    request.device = device();
    request.textFilePath = reportFileName().toStdString();
    request.printer = &ui::currentPrinter();
    return request;
}

Status OutputDeviceChoice::checkReport() const {
    return checkReportRequest(reportRequest());
}

void OutputDeviceChoice::chooseScreenOnly() {
    const bool quiet = frame_.optScreen->blockSignals(true);
    frame_.optScreen->setChecked(true);
    frame_.optScreen->blockSignals(quiet);
}

void OutputDeviceChoice::clearChoice() {
    for (QRadioButton* option :
         {frame_.optScreen, frame_.optPrinter, frame_.optDisk, frame_.optAll}) {
        // Exclusive options cannot all be off; lift the exclusivity for the moment.
        const bool quiet = option->blockSignals(true);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        option->blockSignals(quiet);
    }
}

bool OutputDeviceChoice::anyChosen() const {
    return frame_.optScreen->isChecked() || frame_.optPrinter->isChecked() ||
           frame_.optDisk->isChecked() || frame_.optAll->isChecked();
}

} // namespace tolvane::reports::forms

/*
 * Records print calls as documents of pages; what is printed goes through openDocument(), which
 * starts a document when none is open.
 */
#include "platform/ui/capturing_printer.h"

namespace tolvane::ui {

CapturingPrinter::Document& CapturingPrinter::openDocument() {
    if (documents_.empty() || documents_.back().ended) {
        // Begins with one empty page, so printLine() always has a page to append to, in the font
        // last set.
        documents_.push_back(Document{{Page{}}, family_, pointSize_, false, {}});
    }
    return documents_.back();
}

void CapturingPrinter::setFont(const std::string& family, int pointSize) {
    family_ = family;
    pointSize_ = pointSize;
    // An open document takes the new font as a whole, lines already printed included.
    if (!documents_.empty() && !documents_.back().ended) {
        documents_.back().fontFamily = family;
        documents_.back().pointSize = pointSize;
    }
}

void CapturingPrinter::printLine(const std::string& text) {
    openDocument().pages.back().push_back(text);
}

void CapturingPrinter::newPage() {
    openDocument().pages.emplace_back();
}

void CapturingPrinter::endDocument() {
    // With no document open, this records one with a single empty page.
    openDocument().ended = true;
}

bool CapturingPrinter::printPicture(const platform::PrintedPicture& picture) {
    if (refusePictures_) {
        return false;
    }
    Document& document = openDocument();
    document.pictures.push_back(picture);
    // The picture closes the document it joined, so later printing starts another.
    document.ended = true;
    return true;
}

const std::vector<CapturingPrinter::Page>& CapturingPrinter::pages() const {
    static const std::vector<Page> none;
    return documents_.empty() ? none : documents_.back().pages;
}

} // namespace tolvane::ui

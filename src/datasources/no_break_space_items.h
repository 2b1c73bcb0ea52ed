// Whether a no-break space after a line's first number parts an item number from its amount
// ("7<no-break space>626.61" among lines "1 450.00") or groups the thousands of one amount
// ("12<no-break space>345.00" above "7<no-break space>500.00" and "450.25").  Told by the file's
// first data lines: where one of them parts its item number from its amount by a blank or a Tab,
// or such a space cannot group, it parts; where every such space can group and a line shows the
// file holds amounts alone (an amount alone, a sign before the first digits, a group that begins
// with a zero), it groups; where nothing tells and the first groups run on by one from line to
// line as item numbers do (1, 2, 3), the file is refused at the first such line.
#pragma once

#include "datasources/free_form_tokenizer.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

class NoBreakSpaceItemWatch {
public:
    enum class Verdict { Parts, Groups, Untold };

    // Notes a data line, read with such a space parting its label from what follows, and
    // whether that reading refused it (a space after the label may be inside the amount:
    // "1<no-break space>000<no-break space>000.75").
    void note(const TokenizedLine& line, std::size_t number, bool refused);
    Verdict verdict() const;
    // With Untold: "Line 1 holds "1<no-break space>250.00", in which ..."
    std::string sentence() const;

    // For a reader of amounts alone a line (a probe sample, a column file of one value), where
    // no number parts an item number from its amount: the line of the first such space that
    // could group thousands, where the lines leave untold whether it parts an item number from
    // its amount, or tell that it does with such a space after the first number of every line
    // (0: the spaces group, there are none, or some line holds none), and why it is refused
    // ("holds "1<no-break space>120.50", in which ...").
    std::size_t amountsAloneLine() const;
    std::string amountsAloneReason() const;

private:
    // Notes line `number` as the first that shows the spaces part, where none did before.
    void noteTold(std::size_t number, std::string_view written, bool byBlank);
    std::string untoldReason() const;

    std::size_t noted_ = 0;           // the data lines noted
    std::size_t spaceAfterLabel_ = 0; // those with a no-break space right after their label
    std::size_t spaced_ = 0;          // lines whose label a no-break space parts
    bool blankParted_ = false;        // a line parts its label by a blank or a Tab
    bool cannotGroup_ = false;        // such a space that cannot group thousands
    bool amountsTold_ = false;        // a line shows that the file holds amounts alone
    bool runOn_ = true;               // the first groups run on by one from line to line
    unsigned long lastGroup_ = 0;     // the first group of the last such line
    std::size_t firstLine_ = 0;       // the first such line
    std::string firstWritten_;        // its number as written
    // The first line that shows the spaces part (a space that cannot group, a blank after the
    // item number), and its number as written.
    std::size_t toldLine_ = 0;
    std::string toldWritten_;
    bool toldByBlank_ = false;
};

// The watch over the data lines among the first `lines` lines with digits of `window` (whole
// lines, the first of them line `firstLine`), each read as the free-form reader reads a data
// line while it learns the file's shape: a line that begins with no letter.
NoBreakSpaceItemWatch watchFirstLines(std::string_view window, std::size_t firstLine,
                                      std::size_t lines);

} // namespace tolvane::datasources

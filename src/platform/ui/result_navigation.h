// The page turning of the multi-group results forms: Next, Previous and Overall over groups
// 1 to N and the overall page 0, and the cycle of the value kinds on one page.  Each results
// form passes how it fills a page; the rules of moving are written once here.
#pragma once

#include <functional>

namespace tolvane::ui {

class ResultNavigation {
public:
    struct Pages {
        std::function<long()> lastGroup;     // N, read at every press
        std::function<void()> beforeMove;    // run by Next and Previous before their test
        std::function<void(long)> showGroup; // fills the page of group g (1..N)
        std::function<void()> showOverall;   // fills the overall page
    };

    // `shown` is the form's page index: 0 overall, 1..N a group.
    ResultNavigation(Pages pages, long& shown) : pages_(std::move(pages)), shown_(shown) {}

    // Next group; at the last group nothing changes.
    void next();
    // Previous group; from the overall page group 1; at group 1 nothing changes.
    void previous();
    // The overall page (filled again when it is shown already).
    void overall();

private:
    Pages pages_;
    long& shown_;
};

// "Additional Summary Info": the value kind steps 1 -> 2 -> 3 -> 1 and the page is refilled.
class ValueKindCycle {
public:
    ValueKindCycle(int& kind, std::function<void()> refill)
        : kind_(kind), refill_(std::move(refill)) {}

    void step();

private:
    int& kind_;
    std::function<void()> refill_;
};

} // namespace tolvane::ui

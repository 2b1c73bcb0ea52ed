// The word the stored table of exact limits gives each way a limit search can end; the recording
// tool writes it and the table test reads it back.
#pragma once

#include "stats/hypergeometric_limits.h"

namespace tolvane::stats {

inline const char* limitStatusText(LimitSearchStatus status) {
    switch (status) {
    case LimitSearchStatus::Complete:
        return "complete";
    case LimitSearchStatus::IterationLimit:
        return "iteration-limit";
    case LimitSearchStatus::UpperTopNotFound:
        return "upper-top";
    case LimitSearchStatus::UpperBottomNotFound:
        return "upper-bottom";
    case LimitSearchStatus::LowerTopNotFound:
        return "lower-top";
    case LimitSearchStatus::LowerBottomNotFound:
        return "lower-bottom";
    }
    return "?";
}

} // namespace tolvane::stats

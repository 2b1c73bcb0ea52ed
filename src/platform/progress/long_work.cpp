#include "platform/progress/long_work.h"

namespace tolvane::platform::progress {

namespace {
LongWorkObserver* observer = nullptr;
int depth = 0;
} // namespace

void setLongWorkObserver(LongWorkObserver* newObserver) {
    observer = newObserver;
}

LongWork::LongWork() {
    if (depth++ == 0 && observer != nullptr)
        observer->started();
}

LongWork::~LongWork() {
    if (--depth == 0 && observer != nullptr)
        observer->finished();
}

void LongWork::stillGoing() {
    if (depth > 0 && observer != nullptr)
        observer->stillGoing();
}

} // namespace tolvane::platform::progress

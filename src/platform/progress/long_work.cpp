/*
 * Keeps a program-wide count of nested pieces of work, so that the observer hears of the outermost
 * alone and a cancel lasts until that piece ends.
 */
#include "platform/progress/long_work.h"

namespace tolvane::platform::progress {

namespace {
LongWorkObserver* observer = nullptr;
int depth = 0;
// Live pieces that offer cancel: a plain piece nested in a read leaves this at 1, so cancel stays
// offered.
int offeringCancel = 0;
bool cancelAsked = false;
} // namespace

void setLongWorkObserver(LongWorkObserver* newObserver) {
    observer = newObserver;
}

LongWork::LongWork(Cancel cancel) : offers_(cancel == Cancel::Offered) {
    if (depth++ == 0) {
        // Cleared before started(), so a cancel made during that call holds.
        cancelAsked = false;
        if (observer != nullptr)
            observer->started();
    }
    if (offers_)
        ++offeringCancel;
}

LongWork::~LongWork() {
    if (offers_)
        --offeringCancel;
    if (--depth == 0) {
        // The next work starts afresh, whatever the user asked of this one.
        cancelAsked = false;
        if (observer != nullptr)
            observer->finished();
    }
}

void LongWork::stillGoing() {
    if (depth > 0 && observer != nullptr)
        observer->stillGoing();
}

bool LongWork::cancelOffered() {
    return offeringCancel > 0;
}

void LongWork::cancel() {
    // Ignored while idle, so cancelled() stays false between works.
    if (depth > 0)
        cancelAsked = true;
}

bool LongWork::cancelled() {
    return cancelAsked;
}

} // namespace tolvane::platform::progress

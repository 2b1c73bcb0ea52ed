// Work that may take more than a moment (reading a large or hostile file), told to whoever
// shows it: the window layer shows the busy pointer once the work has lasted a second and keeps
// its windows painted meanwhile.  The platform layers only mark the work; they show nothing.
#pragma once

namespace tolvane::platform::progress {

// What the window layer does about long work.  Calls come on the thread that does the work.
class LongWorkObserver {
public:
    virtual ~LongWorkObserver() = default;
    virtual void started() = 0;    // the outermost piece of long work begins
    virtual void stillGoing() = 0; // called every few tens of milliseconds while it goes on
    virtual void finished() = 0;   // the outermost piece has ended
};

// Sets the observer (null: none, the default).  The caller keeps it alive while it is set.
void setLongWorkObserver(LongWorkObserver* observer);

// Marks work for its lifetime; pieces may nest, and only the outermost is told.
class LongWork {
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Tells the observer that the work goes on.
    static void stillGoing();
};

} // namespace tolvane::platform::progress

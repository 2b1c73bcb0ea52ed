// Work that may take more than a moment (reading a large or hostile file), told to whoever
// shows it: the window layer shows that the work goes on once it has lasted a second, keeps its
// windows painted meanwhile, and lets the user cancel the pieces that can stop with nothing
// done (a read).  The platform layers only mark the work; they show nothing.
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
    // Whether the piece stops when the user cancels: only one that then leaves nothing half
    // done (a read, which then ends with nothing read) says so.
    enum class Cancel { NotOffered, Offered };

    explicit LongWork(Cancel cancel = Cancel::NotOffered);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Tells the observer that the work goes on.
    static void stillGoing();

    // Whether a piece that stops on the user's cancel is under way now.
    static bool cancelOffered();
    // The observer's: the user asked to stop the work; it holds until the outermost piece ends.
    static void cancel();
    // Whether the user asked to stop the work under way.
    static bool cancelled();

private:
    bool offers_;
};

} // namespace tolvane::platform::progress

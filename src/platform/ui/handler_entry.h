// Where the program's own work starts when Qt hands it an event.  Every form handler is entered
// through runHandler: the handlers the forms connect to their controls (TolvaneForm::connect),
// the close box, F1, and the focus, mouse and key events of the controls.  A handler that runs
// out of memory (std::bad_alloc, std::length_error) ends there, inside the program's own code,
// with kOutOfMemoryMessage and the arrow pointer: the failure never unwinds through Qt's event
// code, which is built without exception cleanups.  The readers refuse a file they have no
// memory for with their own message; this ends whatever else a handler was doing (holding a
// sample, laying out a report).
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tolvane::ui {

// What the user is told when a handler ran out of memory.
inline constexpr const char* kOutOfMemoryMessage =
    "There was not enough memory to finish this work, so it was stopped.  Close other programs "
    "or choose a smaller file, and try again.";

// The arrow pointer and kOutOfMemoryMessage; what the handler held is released by then, and the
// message itself needs little.
void tellOutOfMemory();

// Runs one handler; false when it ran out of memory (and the user was told).
template <typename Work> bool runHandler(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    tellOutOfMemory();
    return false;
}

namespace detail {
template <typename Slot, typename Arguments, std::size_t... Leading>
constexpr bool takesLeading(std::index_sequence<Leading...>) {
    return std::is_invocable_v<Slot&, std::tuple_element_t<Leading, Arguments>...>;
}

template <typename Slot, typename Arguments, std::size_t... Leading>
void callLeading(Slot& slot, Arguments& arguments, std::index_sequence<Leading...>) {
    slot(std::get<Leading>(arguments)...);
}

// Calls the slot with as many of the signal's leading arguments as it takes, as Qt does.
template <std::size_t Count, typename Slot, typename Arguments>
void callWithLeading(Slot& slot, Arguments& arguments) {
    if constexpr (takesLeading<Slot, Arguments>(std::make_index_sequence<Count>())) {
        callLeading(slot, arguments, std::make_index_sequence<Count>());
    } else {
        static_assert(Count > 0, "the handler takes none of the signal's arguments");
        callWithLeading<Count - 1>(slot, arguments);
    }
}
} // namespace detail

// A handler for QObject::connect that runs `slot` through runHandler: a functor, or a member
// function of `receiver`.
template <typename Receiver, typename Slot> auto enteredHandler(Receiver* receiver, Slot slot) {
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        // The return type names the call, so that only the arguments it takes are counted.
        return enteredHandler(
            receiver,
            [receiver, slot](auto&&... arguments)
                -> decltype((receiver->*slot)(std::forward<decltype(arguments)>(arguments)...)) {
                return (receiver->*slot)(std::forward<decltype(arguments)>(arguments)...);
            });
    } else {
        return [slot = std::move(slot)](auto&&... arguments) mutable {
            runHandler([&] {
                auto given = std::forward_as_tuple(arguments...);
                detail::callWithLeading<sizeof...(arguments)>(slot, given);
            });
        };
    }
}

} // namespace tolvane::ui
